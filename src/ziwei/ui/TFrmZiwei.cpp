#include "ziwei/ui/TFrmZiwei.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "base/text.h"
#include "shell/main_state.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/notice.h"
#include "ui/printing.h"
#include "ui/saving.h"
#include "ui/widgets.h"
#include "ziwei/entry.h"
#include "ziwei/readings.h"

namespace hm {

namespace {

// The reading under the chart, laid out in the logical units of the square.
void paintReading(QPainter& p, const QString& text, const QRectF& box) {
  QFont f = ui::CjkFont(9);
  f.setPixelSize(15);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
}

}  // namespace

// ---------------------------------------------------------------- view ----

ZiweiChartView::ZiweiChartView(const ZiweiChart& chart, std::string person, QWidget* parent)
    : QWidget(parent), chart_(chart), person_(std::move(person)) {
  setObjectName(QStringLiteral("ZiweiChart"));
  setMinimumSize(480, 480);
  setCursor(Qt::PointingHandCursor);
}

QRectF ZiweiChartView::square() const {
  const double side = std::min(width(), height()) - 2;
  return QRectF((width() - side) / 2, (height() - side) / 2, side, side);
}

void ZiweiChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRectF sq = square();
  p.translate(sq.topLeft());
  p.scale(sq.width() / kChartSide, sq.height() / kChartSide);
  hits_ = PaintZiweiChart(p, chart_, person_, Today(), selected_);
}

const ChartHit* ZiweiChartView::HitAt(const QPointF& pos) const {
  const QRectF sq = square();
  const QPointF logical((pos.x() - sq.left()) * kChartSide / sq.width(),
                        (pos.y() - sq.top()) * kChartSide / sq.height());
  for (const ChartHit& h : hits_)
    if (h.rect.contains(logical)) return &h;
  return nullptr;
}

void ZiweiChartView::mousePressEvent(QMouseEvent* event) {
  if (const ChartHit* hit = HitAt(event->position())) {
    const ChartHit picked = *hit;
    selected_ = picked.branch;
    update();
    emit Picked(picked);
  }
}

// -------------------------------------------------------------- window ----

TFrmZiwei::TFrmZiwei(QWidget* parent, const ZiweiBirth& birth, const std::string& person)
    : SmallWindow(parent, "TFrmZiwei", QStringLiteral("紫微斗数"), QSize(620, 820)),
      chart_(ComputeZiweiChart(birth)),
      person_(person),
      soulReading_(SoulPalaceReading(chart_)) {
  view_ = new ZiweiChartView(chart_, person_, this);
  view_->setFixedSize(600, 600);
  RzMemo1 = new QTextBrowser(this);
  RzMemo1->setObjectName(QStringLiteral("RzMemo1"));
  RzMemo1->setFont(ui::CjkFont(11));
  RzMemo1->setPlainText(QString::fromStdString(soulReading_));

  auto* print = ui::MakeButton(QStringLiteral("打印..."), this, "RzBitBtn1");
  auto* pdf = ui::MakeButton(QStringLiteral("导出PDF..."), this, "RzBitBtn2");
  auto* png = ui::MakeButton(QStringLiteral("保存图片..."), this, "RzBitBtn3");
  auto* close = ui::MakeButton(QStringLiteral("关闭"), this, "RzBitBtn4");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {print, pdf, png, close}) buttons->addWidget(b);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->addWidget(view_, 0, Qt::AlignHCenter);
  layout->addWidget(RzMemo1, 1);
  layout->addLayout(buttons);

  connect(view_, &ZiweiChartView::Picked, this, &TFrmZiwei::showPick);
  connect(print, &QPushButton::clicked, this, &TFrmZiwei::RzBitBtn1Click);
  connect(pdf, &QPushButton::clicked, this, &TFrmZiwei::RzBitBtn2Click);
  connect(png, &QPushButton::clicked, this, &TFrmZiwei::RzBitBtn3Click);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TFrmZiwei::Open(QWidget* parent, MainState& state) {
  const ZiweiBirth birth = ZiweiBirthFromEntry(state.fields);
  const std::string person = Trim(state.fields.NameA) + Trim(state.fields.NameB);
  ui::ShowModal(new TFrmZiwei(parent, birth, person));
}

QString TFrmZiwei::ReadingText() const {
  return RzMemo1->toPlainText();
}

// A star shows its nature, and its transformation's meaning when it has
// one; a palace shows what it governs.
void TFrmZiwei::showPick(const ChartHit& hit) {
  const ZiweiPalace& palace = chart_.palaces[static_cast<std::size_t>(hit.branch)];
  std::string text;
  if (hit.major >= 0) {
    text = "【" + MajorStarName(static_cast<MajorStar>(hit.major)) + "】" +
           MajorStarReading(static_cast<MajorStar>(hit.major));
    for (const PlacedStar& s : palace.major)
      if (s.star == hit.major && s.mutagen != Mutagen::None)
        text += "\n【化" + MutagenName(s.mutagen) + "】" + MutagenReading(s.mutagen);
  } else if (hit.minor >= 0) {
    // The minor stars have no reading of their own: a transformed one shows
    // its transformation, any other the palace it sits in.
    Mutagen mutagen = Mutagen::None;
    for (const PlacedStar& s : palace.minor)
      if (s.star == hit.minor) mutagen = s.mutagen;
    text = "【" + MinorStarName(static_cast<MinorStar>(hit.minor)) + "】";
    if (mutagen != Mutagen::None)
      text += "化" + MutagenName(mutagen) + "。" + MutagenReading(mutagen);
    else
      text += "在" + PalaceRoleName(palace.role) + "。" + PalaceReading(palace.role);
  } else {
    text = "【" + PalaceRoleName(palace.role) + "】" + PalaceReading(palace.role);
    if (palace.role == 0) text += "\n" + soulReading_;
  }
  RzMemo1->setPlainText(QString::fromStdString(text));
}

QImage TFrmZiwei::RenderImage(double scale) const {
  const double readingHeight = 220;
  QImage image(static_cast<int>(kChartSide * scale), static_cast<int>((kChartSide + readingHeight) * scale),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  p.scale(scale, scale);
  PaintZiweiChart(p, chart_, person_, Today(), -1);
  paintReading(p, QString::fromStdString(soulReading_),
               QRectF(12, kChartSide + 12, kChartSide - 24, readingHeight - 24));
  return image;
}

void TFrmZiwei::PrintPage(QPrinter* printer) const {
  QPainter p;
  if (!p.begin(printer)) return;
  const QRectF page = printer->pageRect(QPrinter::DevicePixel);
  // The square fills the width of the page; the reading follows under it.
  const double scale = page.width() / kChartSide;
  p.scale(scale, scale);
  PaintZiweiChart(p, chart_, person_, Today(), -1);
  paintReading(p, QString::fromStdString(soulReading_),
               QRectF(0, kChartSide + 16, kChartSide, page.height() / scale - kChartSide - 16));
  p.end();
}

QString TFrmZiwei::ExportPdf(const QString& path) const {
  return ui::ExportA4Pdf(path, QStringLiteral("紫微斗数"), ui::DefaultPageMarginsMm(), [this](QPrinter* printer) {
    PrintPage(printer);
    return true;
  });
}

void TFrmZiwei::RzBitBtn1Click() {
  QPrinter printer(QPrinter::HighResolution);
  ui::SetUpA4Page(printer, QStringLiteral("紫微斗数"));
  ui::ShowPrintPreview(
      this, &printer, [this](QPrinter* p) { PrintPage(p); }, [this] { RzBitBtn2Click(); });
}

void TFrmZiwei::RzBitBtn2Click() {
  ui::AskAndSave(this, ui::ExportKind::Pdf, QStringLiteral("紫微斗数"),
                 [this](const QString& path) { return ExportPdf(path); });
}

void TFrmZiwei::RzBitBtn3Click() {
  // Twice the screen's size, so the picture stays sharp when printed or zoomed.
  ui::AskAndSave(this, ui::ExportKind::Picture, QStringLiteral("紫微斗数"),
                 [this](const QString& path) { return ui::SaveImageAtomically(path, RenderImage(2.0)); });
}

}  // namespace hm
