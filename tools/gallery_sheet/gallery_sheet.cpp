// Draws every page of the picture gallery of a built content store into one
// PNG, each picture labelled "item-page", so a reviewer sees the whole
// gallery at once. Pages whose SVG Qt cannot read are marked in red and
// listed on stderr; the exit status is then 1.
//
//   hengmu-gallery-sheet [--data-dir DIR] [--out FILE] [--columns N] [--width W]
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "base/content.h"
#include "divination/gallery.h"
#include "divination/ui/svg_picture.h"
#include "ui/fonts.h"

namespace {

struct Tile {
  int item;
  int page;
  QByteArray svg;
};

int usage() {
  std::fputs("用法: hengmu-gallery-sheet [--data-dir DIR] [--out FILE] [--columns N] [--width W]\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A review tool: it needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::string dataDir = "build/bin", out = "gallery-sheet.png";
  int columns = 6, width = 300;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    if (a == "--data-dir")
      dataDir = argv[++i];
    else if (a == "--out")
      out = argv[++i];
    else if (a == "--columns")
      columns = std::max(1, std::atoi(argv[++i]));
    else if (a == "--width")
      width = std::max(60, std::atoi(argv[++i]));
    else
      return usage();
  }
  hm::SetContentDir(dataDir);

  std::vector<Tile> tiles;
  try {
    for (const hm::GalleryItem& g : hm::GalleryItems()) {
      const int count = hm::GalleryPageCount(g.number);
      for (int p = 1; p <= count; ++p)
        tiles.push_back({g.number, p, QByteArray::fromStdString(hm::GalleryPageOf(g.number, p).svg)});
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (tiles.empty()) {
    std::fputs("图库没有图片\n", stderr);
    return 1;
  }

  // Pictures are drawn 600 by 280; a tile keeps that shape under its label.
  const int pictureHeight = width * 280 / 600, label = 20, gap = 6;
  columns = std::min(columns, static_cast<int>(tiles.size()));
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  QImage sheet(columns * (width + gap) + gap, rows * (pictureHeight + label + gap) + gap, QImage::Format_RGB32);
  sheet.fill(QColor(226, 226, 226));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(hm::ui::CjkFont(10, true));
  int failures = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const QRect box(gap + col * (width + gap), gap + row * (pictureHeight + label + gap), width, pictureHeight + label);
    const QRect picture(box.left(), box.top() + label, width, pictureHeight);
    painter.fillRect(box, Qt::white);
    const bool ok = hm::ui::DrawSvg(painter, tiles[i].svg, picture);
    if (!ok) {
      ++failures;
      std::fprintf(stderr, "%d-%d: SVG 无法读取\n", tiles[i].item, tiles[i].page);
    }
    painter.setPen(ok ? QColor(0, 60, 116) : QColor(Qt::red));
    painter.drawText(QRect(box.left() + 4, box.top(), width - 8, label), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("%1-%2").arg(tiles[i].item).arg(tiles[i].page));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  painter.end();
  if (!sheet.save(QString::fromStdString(out))) {
    std::fprintf(stderr, "无法写入 %s\n", out.c_str());
    return 1;
  }
  std::fprintf(stdout, "%zu 页 -> %s\n", tiles.size(), out.c_str());
  return failures ? 1 : 0;
}
