#include "paipan/ui/TFrmPaipan.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringListModel>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/errors.h"
#include "base/text.h"
#include "bazi/birth_entry.h"
#include "calendar/lunar.h"
#include "paipan/birthplace.h"
#include "paipan/chart_text.h"
#include "shell/main_state.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/modeless.h"
#include "ui/notice.h"
#include "ui/printing.h"
#include "ui/saving.h"
#include "ui/widgets.h"

namespace hm {

using namespace paipan;

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr std::size_t kOfferedPlaces = 12;

bool readInt(const std::string& text, int& value) {
  return TryToInt(Trim(text), value);
}

// A birthplace written as degrees of longitude (east positive).
bool readLongitude(const QString& text, double& value) {
  bool ok = false;
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value) && value >= -180.0 && value <= 180.0;
}

}  // namespace

PaipanEntry PaipanEntryFromFields(const EntryFields& f) {
  PaipanEntry e;
  e.name = Trim(f.NameA) + Trim(f.NameB);
  e.male = Trim(f.Sex) == "男";
  e.lunar = f.ComDateIndex == 1;
  int v = 0;
  if (readInt(f.SYear, v) && v >= kFirstYear && v <= kLastYear) e.year = v;
  if (readInt(f.SMonth, v) && v >= 1 && v <= 12) e.month = v;
  if (readInt(f.Sday, v) && v >= 1 && v <= 31) e.day = v;
  // The hour item "午 12": its clock hour, at minute 0.
  const std::string hour = Trim(f.Shour);
  const auto& items = HourItems();
  if (std::find(items.begin(), items.end(), hour) != items.end()) e.hour = ToInt(hour.substr(hour.find(' ') + 1));
  return e;
}

// ---------------------------------------------------------------- view ----

PaipanChartView::PaipanChartView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaipanChart"));
  setMinimumSize(480, 505);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PaipanChartView::SetChart(const PaipanChart* chart, const PaipanPaintOptions& options) {
  chart_ = chart;
  options_ = options;
  painted_ = false;
  update();
}

QRectF PaipanChartView::sheet() const {
  const double scale = std::min(width() / kPaipanWidth, height() / kPaipanHeight);
  const double w = kPaipanWidth * scale, h = kPaipanHeight * scale;
  return QRectF((width() - w) / 2, (height() - h) / 2, w, h);
}

QPointF PaipanChartView::WidgetPoint(const QPointF& p) const {
  const QRectF s = sheet();
  return QPointF(s.left() + p.x() * s.width() / kPaipanWidth, s.top() + p.y() * s.height() / kPaipanHeight);
}

void PaipanChartView::paintSheet(QPainter& p) {
  const QRectF s = sheet();
  p.translate(s.topLeft());
  p.scale(s.width() / kPaipanWidth, s.height() / kPaipanHeight);
  cells_ = chart_ ? PaintPaipanChart(p, *chart_, options_) : std::vector<PaipanCell>{};
  painted_ = true;
}

const std::vector<PaipanCell>& PaipanChartView::Cells() {
  if (!painted_) {
    // Painted into a scratch picture at the widget's size: the cells are
    // those of the screen.
    QImage scratch(std::max(1, width()), std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    paintSheet(p);
  }
  return cells_;
}

void PaipanChartView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  paintSheet(p);
}

int PaipanChartView::LuckAt(const QPointF& pos) {
  const QRectF s = sheet();
  const QPointF logical((pos.x() - s.left()) * kPaipanWidth / s.width(),
                        (pos.y() - s.top()) * kPaipanHeight / s.height());
  for (const PaipanCell& c : Cells())
    if (c.kind == PaipanCellKind::Luck && c.rect.contains(logical)) return c.column;
  return -1;
}

void PaipanChartView::mousePressEvent(QMouseEvent* event) {
  const int k = LuckAt(event->position());
  if (k >= 0) emit LuckPicked(k);
}

// -------------------------------------------------------------- window ----

TFrmPaipan::TFrmPaipan(QWidget* parent, const PaipanEntry& entry) : QDialog(parent), today_(Today()) {
  setObjectName(QStringLiteral("TFrmPaipan"));
  setWindowTitle(QStringLiteral("八字排盘"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setFont(ui::CjkFont(9));
  setSizeGripEnabled(true);
  buildPanel();
  SetEntry(entry);
  // Large enough for the sheet at about nine tenths of its size, within
  // the screen.
  QSize size(1180, 940);
  if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() - QSize(40, 60));
  resize(size);
  Draw();
  // The gazetteer is read once the window is up, so completion is at hand
  // by the time the birthplace is typed.
  QTimer::singleShot(0, this, [] { LoadGazetteer(); });
}

void TFrmPaipan::buildPanel() {
  name_ = ui::Named(new QLineEdit(this), "PaipanName");
  sex_ = ui::Named(new QComboBox(this), "PaipanSex");
  sex_->addItems({QStringLiteral("男"), QStringLiteral("女")});
  calendar_ = ui::Named(new QComboBox(this), "PaipanCalendar");
  calendar_->addItems({QStringLiteral("公历"), QStringLiteral("农历")});
  leap_ = ui::Named(new QCheckBox(QStringLiteral("闰月"), this), "PaipanLeap");
  year_ = ui::Named(new QSpinBox(this), "PaipanYear");
  year_->setRange(kFirstYear, kLastYear);
  year_->setSuffix(QStringLiteral(" 年"));
  month_ = ui::Named(new QSpinBox(this), "PaipanMonth");
  month_->setRange(1, 12);
  month_->setSuffix(QStringLiteral(" 月"));
  day_ = ui::Named(new QSpinBox(this), "PaipanDay");
  day_->setRange(1, 31);
  day_->setSuffix(QStringLiteral(" 日"));
  time_ = ui::Named(new QTimeEdit(this), "PaipanTime");
  time_->setDisplayFormat(QStringLiteral("HH:mm"));
  place_ = ui::Named(new QLineEdit(this), "PaipanPlace");
  place_->setPlaceholderText(QStringLiteral("地名、拼音或经度"));
  place_->setClearButtonEnabled(true);
  suggestions_ = new QStringListModel(this);
  completer_ = new QCompleter(suggestions_, this);
  // The list is the gazetteer's answer (pinyin and English names too), not
  // a filter of the text typed.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setMaxVisibleItems(static_cast<int>(kOfferedPlaces));
  place_->setCompleter(completer_);
  trueSolar_ = ui::Named(new QCheckBox(QStringLiteral("按真太阳时排盘"), this), "PaipanTrueSolar");
  zi_ = ui::Named(new QComboBox(this), "PaipanZi");
  zi_->addItems({QStringLiteral("23 时起换日"), QStringLiteral("23 时后仍为当日")});

  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  form->setVerticalSpacing(8);
  form->addRow(QStringLiteral("姓名"), name_);
  form->addRow(QStringLiteral("性别"), sex_);
  auto* calendarRow = new QHBoxLayout;
  calendarRow->addWidget(calendar_, 1);
  calendarRow->addWidget(leap_);
  form->addRow(QStringLiteral("历法"), calendarRow);
  form->addRow(QStringLiteral("年"), year_);
  auto* monthDay = new QHBoxLayout;
  monthDay->addWidget(month_);
  monthDay->addWidget(day_);
  form->addRow(QStringLiteral("月日"), monthDay);
  form->addRow(QStringLiteral("时间"), time_);
  form->addRow(QStringLiteral("出生地"), place_);
  form->addRow(QString(), trueSolar_);
  form->addRow(QStringLiteral("晚子时"), zi_);

  auto* entryBox = new QGroupBox(QStringLiteral("出生资料"), this);
  entryBox->setLayout(form);

  draw_ = ui::MakeButton(QStringLiteral("排盘"), this, "PaipanDraw");
  draw_->setDefault(true);  // Enter in any field draws again
  draw_->setMinimumHeight(34);
  auto* copy = ui::MakeButton(QStringLiteral("复制"), this, "PaipanCopy");
  auto* picture = ui::MakeButton(QStringLiteral("保存图片..."), this, "PaipanPicture");
  auto* pdf = ui::MakeButton(QStringLiteral("导出PDF..."), this, "PaipanPdf");
  auto* print = ui::MakeButton(QStringLiteral("打印..."), this, "PaipanPrint");
  auto* close = ui::MakeButton(QStringLiteral("关闭"), this, "PaipanClose");
  auto* outputs = new QGridLayout;
  outputs->addWidget(copy, 0, 0);
  outputs->addWidget(picture, 0, 1);
  outputs->addWidget(pdf, 1, 0);
  outputs->addWidget(print, 1, 1);

  auto* hint = ui::MakeResultLabel(this, "PaipanHint");
  hint->setText(
      QStringLiteral("出生地可输入中文名、拼音或英文名，从列表中选取；"
                     "不填则按北京时间、东经120°排盘。点选大运可看其十年流年。"));
  hint->setStyleSheet(QStringLiteral("color: palette(mid);"));

  auto* panel = new QVBoxLayout;
  panel->addWidget(entryBox);
  panel->addWidget(draw_);
  panel->addSpacing(6);
  panel->addLayout(outputs);
  panel->addWidget(hint);
  panel->addStretch(1);
  panel->addWidget(close);
  auto* panelWidget = new QWidget(this);
  panelWidget->setLayout(panel);
  panelWidget->setFixedWidth(250);
  panel->setContentsMargins(0, 0, 0, 0);

  view_ = new PaipanChartView(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(12);
  layout->addWidget(panelWidget);
  layout->addWidget(view_, 1);

  connect(calendar_, &QComboBox::currentIndexChanged, this, [this](int i) { leap_->setEnabled(i == 1); });
  connect(place_, &QLineEdit::textEdited, this, &TFrmPaipan::placeEdited);
  connect(draw_, &QPushButton::clicked, this, [this] { Draw(); });
  connect(view_, &PaipanChartView::LuckPicked, this, &TFrmPaipan::showLuck);
  connect(copy, &QPushButton::clicked, this, &TFrmPaipan::copyClicked);
  connect(picture, &QPushButton::clicked, this, &TFrmPaipan::pictureClicked);
  connect(pdf, &QPushButton::clicked, this, &TFrmPaipan::pdfClicked);
  connect(print, &QPushButton::clicked, this, &TFrmPaipan::printClicked);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TFrmPaipan::Open(QWidget* parent, MainState& state) {
  ui::ShowModeless(new TFrmPaipan(parent, PaipanEntryFromFields(state.fields)), parent);
}

PaipanEntry TFrmPaipan::Entry() const {
  PaipanEntry e;
  e.name = name_->text().trimmed().toStdString();
  e.male = sex_->currentIndex() == 0;
  e.lunar = calendar_->currentIndex() == 1;
  e.leapMonth = e.lunar && leap_->isChecked();
  e.year = year_->value();
  e.month = month_->value();
  e.day = day_->value();
  e.hour = time_->time().hour();
  e.minute = time_->time().minute();
  e.place = place_->text().trimmed().toStdString();
  e.trueSolar = trueSolar_->isChecked();
  e.zi = zi_->currentIndex() == 0 ? ZiConvention::NextDay : ZiConvention::SameDay;
  return e;
}

void TFrmPaipan::SetEntry(const PaipanEntry& e) {
  name_->setText(ui::Q(e.name));
  sex_->setCurrentIndex(e.male ? 0 : 1);
  calendar_->setCurrentIndex(e.lunar ? 1 : 0);
  leap_->setChecked(e.leapMonth);
  leap_->setEnabled(e.lunar);
  year_->setValue(e.year);
  month_->setValue(e.month);
  day_->setValue(e.day);
  time_->setTime(QTime(e.hour, e.minute));
  place_->setText(ui::Q(e.place));
  trueSolar_->setChecked(e.trueSolar);
  zi_->setCurrentIndex(e.zi == ZiConvention::NextDay ? 0 : 1);
}

void TFrmPaipan::placeEdited(const QString& text) {
  QStringList labels;
  offered_.clear();
  if (!text.trimmed().isEmpty()) {
    for (const Place& p : FindPlaces(text.trimmed().toStdString(), kOfferedPlaces)) {
      const QString label = ui::Q(p.Label());
      if (offered_.contains(label)) continue;
      offered_.insert(label, p);
      labels << label;
    }
  }
  suggestions_->setStringList(labels);
  if (!labels.isEmpty()) completer_->complete();
}

QStringList TFrmPaipan::PlaceSuggestions() const {
  return suggestions_->stringList();
}

PaipanInput TFrmPaipan::readInput() const {
  const PaipanEntry e = Entry();
  PaipanInput in;
  in.male = e.male;
  in.trueSolar = e.trueSolar;
  in.zi = e.zi;
  Date solar{e.year, e.month, e.day};
  if (e.lunar) {
    const LunarDate lunar{e.year, e.month, e.day, e.leapMonth};
    if (!IsValidLunarDate(lunar)) throw Notice("农历日期不存在，请检查年月日与闰月！");
    solar = LunarToSolar(lunar);
  } else if (!IsValidDate(solar)) {
    throw Notice("出生日期无效，请检查年月日！");
  }
  in.clock = {solar.year, solar.month, solar.day, e.hour, e.minute, 0};
  const QString place = ui::Q(e.place);
  double longitude = 0;
  if (place.isEmpty()) {
    in.longitude = kBeijingMeridian;
  } else if (auto it = offered_.find(place); it != offered_.end()) {
    in.place = it.value();
  } else if (readLongitude(place, longitude)) {
    in.longitude = longitude;
  } else {
    in.place = ResolvePlace(e.place);
  }
  return in;
}

bool TFrmPaipan::Draw() {
  try {
    chart_ = ComputePaipan(readInput());
  } catch (const Notice& n) {
    ui::ShowNotice(this, ui::Q(n.what()));
    return false;
  }
  person_ = name_->text().trimmed().toStdString();
  selectedLuck_ = -1;
  view_->SetChart(&*chart_, paintOptions(true));
  return true;
}

void TFrmPaipan::SetToday(const Date& today) {
  today_ = today;
  todayPinned_ = true;
  if (chart_) view_->SetChart(&*chart_, paintOptions(true));
}

PaipanPaintOptions TFrmPaipan::paintOptions(bool screen) const {
  PaipanPaintOptions o;
  o.person = ui::Q(person_);
  o.today = todayPinned_ ? today_ : Today();
  o.selectedLuck = selectedLuck_;
  // On screen the sheet follows a dark desktop theme; on paper and in
  // pictures it is always the light one.
  if (screen && palette().color(QPalette::Window).lightness() < 128) o.palette = PaipanPalette::Dark();
  // Paper and pictures take the page's own white under the sheet.
  if (!screen) o.palette.paper = Qt::white;
  return o;
}

void TFrmPaipan::showLuck(int index) {
  if (!chart_) return;
  selectedLuck_ = index;
  view_->SetChart(&*chart_, paintOptions(true));
}

QString TFrmPaipan::ChartText() const {
  if (!chart_) return {};
  std::string text;
  for (const std::string& line : PaipanLines(*chart_)) text += line + "\n";
  return ui::Q(text);
}

QImage TFrmPaipan::RenderImage(double scale) const {
  QImage image(static_cast<int>(std::lround(kPaipanWidth * scale)),
               static_cast<int>(std::lround(kPaipanHeight * scale)), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  if (!chart_) return image;
  QPainter p(&image);
  p.scale(scale, scale);
  PaintPaipanChart(p, *chart_, paintOptions(false));
  return image;
}

void TFrmPaipan::printPage(QPrinter* printer) const {
  if (!chart_) return;
  QPainter p;
  if (!p.begin(printer)) return;
  const QRectF page = printer->pageRect(QPrinter::DevicePixel);
  // The sheet fills the width of the page (or its height, were it taller).
  const double scale = std::min(page.width() / kPaipanWidth, page.height() / kPaipanHeight);
  p.translate((page.width() - kPaipanWidth * scale) / 2, 0);
  p.scale(scale, scale);
  PaintPaipanChart(p, *chart_, paintOptions(false));
  p.end();
}

QString TFrmPaipan::ExportPdf(const QString& path) const {
  return ui::ExportA4Pdf(path, QStringLiteral("八字排盘"), ui::DefaultPageMarginsMm(), [this](QPrinter* printer) {
    printPage(printer);
    return true;
  });
}

QString TFrmPaipan::SavePicture(const QString& path) const {
  return ui::SaveImageAtomically(path, RenderImage(kPictureScale));
}

void TFrmPaipan::copyClicked() {
  QApplication::clipboard()->setText(ChartText());
}

void TFrmPaipan::pictureClicked() {
  ui::AskAndSave(this, ui::ExportKind::Picture, QStringLiteral("八字排盘"),
                 [this](const QString& path) { return SavePicture(path); });
}

void TFrmPaipan::pdfClicked() {
  ui::AskAndSave(this, ui::ExportKind::Pdf, QStringLiteral("八字排盘"),
                 [this](const QString& path) { return ExportPdf(path); });
}

void TFrmPaipan::printClicked() {
  QPrinter printer(QPrinter::HighResolution);
  ui::SetUpA4Page(printer, QStringLiteral("八字排盘"));
  ui::ShowPrintPreview(
      this, &printer, [this](QPrinter* p) { printPage(p); }, [this] { pdfClicked(); });
}

}  // namespace hm
