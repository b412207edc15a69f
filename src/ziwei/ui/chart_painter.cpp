#include "ziwei/ui/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include "calendar/sexagenary.h"
#include "ui/fonts.h"
#include "ui/widgets.h"
#include "ziwei/chart_text.h"

namespace hm {

namespace {

constexpr double kCell = kChartSide / 4;
constexpr double kPad = 6;

QFont sized(double pixels, bool bold = false) {
  QFont f = ui::CjkFont(9, bold);
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

QColor mutagenColour(Mutagen m) {
  switch (m) {
    case Mutagen::Lu:
      return QColor(0x1E, 0x8C, 0x3A);
    case Mutagen::Quan:
      return QColor(0x7B, 0x3F, 0xA0);
    case Mutagen::Ke:
      return QColor(0x1F, 0x5F, 0xBF);
    case Mutagen::Ji:
      return QColor(0xC6, 0x28, 0x28);
    case Mutagen::None:
      break;
  }
  return Qt::black;
}

// The helpful minor stars are drawn in blue, the harsh ones (地空 地劫 火星
// 铃星 擎羊 陀罗) in grey.
bool harsh(MinorStar s) {
  return static_cast<int>(s) >= static_cast<int>(MinorStar::DiKong);
}

// A transformation mark: the character white on its colour.
double drawMutagen(QPainter& p, double x, double baseline, double size, Mutagen m) {
  const QRectF box(x, baseline - size * 0.9, size, size);
  p.fillRect(box, mutagenColour(m));
  p.setPen(Qt::white);
  p.setFont(sized(size * 0.8, true));
  p.drawText(box, Qt::AlignCenter, ui::Q(MutagenName(m)));
  return box.width();
}

void paintPalace(QPainter& p, const ZiweiChart& c, const ZiweiPalace& palace, const QRectF& cell, bool current,
                 bool picked, std::vector<ChartHit>& hits) {
  if (current) p.fillRect(cell, QColor(0xFF, 0xF4, 0xCC));
  if (picked) p.fillRect(cell.adjusted(1, 1, -1, -1), QColor(0xE3, 0xEE, 0xFF));
  p.setPen(QPen(QColor(0x80, 0x60, 0x40), 1.2));
  p.drawRect(cell);

  const QRectF inner = cell.adjusted(kPad, kPad, -kPad, -kPad);
  double y = inner.top();

  // Major stars, one to a line: name, brightness, transformation.
  const QFont majorFont = sized(19, true);
  const QFont gradeFont = sized(12);
  for (const PlacedStar& s : palace.major) {
    const QFontMetricsF m(majorFont);
    const double baseline = y + m.ascent();
    const QString name = ui::Q(MajorStarName(static_cast<MajorStar>(s.star)));
    p.setFont(majorFont);
    p.setPen(QColor(0xA0, 0x10, 0x10));
    p.drawText(QPointF(inner.left(), baseline), name);
    double x = inner.left() + m.horizontalAdvance(name) + 2;
    if (s.brightness != Brightness::None) {
      p.setFont(gradeFont);
      p.setPen(QColor(0x55, 0x55, 0x55));
      const QString grade = ui::Q(BrightnessName(s.brightness));
      p.drawText(QPointF(x, baseline), grade);
      x += QFontMetricsF(gradeFont).horizontalAdvance(grade) + 3;
    }
    if (s.mutagen != Mutagen::None) x += drawMutagen(p, x, baseline, 15, s.mutagen);
    hits.push_back({QRectF(inner.left(), y, x - inner.left(), m.height()), palace.branch, s.star, -1});
    y += m.height() + 2;
  }
  if (palace.major.empty()) y += 4;

  // Minor stars flow in rows under them.
  const QFont minorFont = sized(14);
  const QFontMetricsF mm(minorFont);
  double x = inner.left();
  y += 2;
  for (const PlacedStar& s : palace.minor) {
    const QString name = ui::Q(MinorStarName(static_cast<MinorStar>(s.star)));
    const double w = mm.horizontalAdvance(name) + (s.mutagen != Mutagen::None ? 14 : 0);
    if (x > inner.left() && x + w > inner.right()) {
      x = inner.left();
      y += mm.height();
    }
    p.setFont(minorFont);
    p.setPen(harsh(static_cast<MinorStar>(s.star)) ? QColor(0x60, 0x60, 0x60) : QColor(0x1A, 0x4A, 0x8A));
    const double baseline = y + mm.ascent();
    p.drawText(QPointF(x, baseline), name);
    double end = x + mm.horizontalAdvance(name);
    if (s.mutagen != Mutagen::None) end += drawMutagen(p, end + 1, baseline, 13, s.mutagen) + 1;
    hits.push_back({QRectF(x, y, end - x, mm.height()), palace.branch, -1, s.star});
    x = end + 8;
  }

  // The foot of the cell: palace name (身宫 marked), 大限, stem-branch.
  const QFont footFont = sized(15, true);
  const QFontMetricsF fm(footFont);
  const QRectF foot(inner.left(), inner.bottom() - fm.height(), inner.width(), fm.height());
  p.setFont(footFont);
  p.setPen(QColor(0x20, 0x20, 0x20));
  QString role = ui::Q(PalaceRoleName(palace.role));
  p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, role);
  if (palace.branch == c.bodyBranch) {
    const double x0 = foot.left() + fm.horizontalAdvance(role) + 3;
    const QRectF tag(x0, foot.top() + 1, fm.height() - 2, fm.height() - 2);
    p.setPen(QPen(QColor(0xA0, 0x10, 0x10), 1));
    p.drawRect(tag);
    p.setFont(sized(12, true));
    p.setPen(QColor(0xA0, 0x10, 0x10));
    p.drawText(tag, Qt::AlignCenter, QStringLiteral("身"));
  }
  p.setFont(sized(13));
  p.setPen(QColor(0x40, 0x40, 0x40));
  p.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter,
             QStringLiteral("%1-%2").arg(palace.decadeFrom).arg(palace.decadeTo));
  p.setFont(footFont);
  p.setPen(QColor(0x20, 0x20, 0x20));
  p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, ui::Q(StemName(palace.stem) + BranchName(palace.branch)));
}

}  // namespace

std::vector<ChartHit> PaintZiweiChart(QPainter& p, const ZiweiChart& c, const std::string& person, const Date& today,
                                      int selected) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.fillRect(QRectF(0, 0, kChartSide, kChartSide), Qt::white);

  const ZiweiPalace* current = c.DecadeOfAge(NominalAge(c.chartYear, today));
  std::vector<ChartHit> stars;
  std::vector<ChartHit> palaces;
  for (const ZiweiPalace& palace : c.palaces) {
    const GridCell g = GridCellOfBranch(palace.branch);
    const QRectF cell(g.column * kCell, g.row * kCell, kCell, kCell);
    paintPalace(p, c, palace, cell, current == &palace, selected == palace.branch, stars);
    palaces.push_back({cell, palace.branch, -1, -1});
  }

  // The centre block.
  const QRectF centre(kCell, kCell, 2 * kCell, 2 * kCell);
  p.setPen(QPen(QColor(0x80, 0x60, 0x40), 1.2));
  p.drawRect(centre);
  const std::vector<std::string> lines = ZiweiCentreLines(c, person, today);
  const QFont title = sized(26, true);
  const QFont body = sized(17);
  double y = centre.top() + 40;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QFont& f = i == 0 ? title : body;
    const QFontMetricsF m(f);
    p.setFont(f);
    p.setPen(i == 0 ? QColor(0x80, 0x10, 0x10) : QColor(0x20, 0x20, 0x20));
    p.drawText(QRectF(centre.left(), y, centre.width(), m.height()), Qt::AlignHCenter | Qt::AlignVCenter,
               ui::Q(lines[i]));
    y += m.height() + (i == 0 ? 18 : 8);
  }
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.6));
  p.drawRect(QRectF(0, 0, kChartSide, kChartSide));
  p.restore();

  stars.insert(stars.end(), palaces.begin(), palaces.end());
  return stars;
}

}  // namespace hm
