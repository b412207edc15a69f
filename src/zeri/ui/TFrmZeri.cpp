#include "zeri/ui/TFrmZeri.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "divination/ui/TFormHuangdao.h"
#include "ui/dialogs.h"
#include "ui/guarded.h"
#include "ui/modeless.h"
#include "ui/notice.h"
#include "ui/pane_pdf.h"
#include "ui/pane_view.h"
#include "ui/printing.h"
#include "ui/saving.h"
#include "ui/widgets.h"
#include "zeri/good_days.h"

namespace hm {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QDateEdit* dateEdit(QWidget* parent, const char* name, const QDate& date) {
  auto* edit = ui::Named(new QDateEdit(date, parent), name);
  edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  edit->setCalendarPopup(true);
  return edit;
}

// The grid's date column holds the day itself, so that a double-click finds
// it whichever way the rows are sorted.
constexpr int kDateRole = Qt::UserRole + 1;

const char* const kColumns[] = {"日期", "星期", "农历", "建除", "黄道/黑道", "冲煞", "宜", "忌"};

}  // namespace

TFrmZeri::TFrmZeri(QWidget* parent, const ZeriActivity* activity, std::string animal)
    : SmallWindow(parent, "TFrmZeri", QStringLiteral("择吉日"), QSize(900, 560), Placement::OverParent),
      animal_(std::move(animal)) {
  auto* choose = ui::Named(new QGroupBox(QStringLiteral("择吉条件："), this), "ChooseBox");
  ActivityList = ui::Named(new QListWidget(choose), "ActivityList");
  for (const ZeriActivity& a : ZeriActivities()) ActivityList->addItem(qs(a.name) + QStringLiteral("吉日"));
  ActivityList->setFixedWidth(110);
  const ZeriActivity* selected = activity ? activity : &ZeriActivities().front();
  ActivityList->setCurrentRow(static_cast<int>(selected - ZeriActivities().data()));

  // Today to three months ahead, inside the almanac's years.
  const QDate first(kZeriFirstDay.year, kZeriFirstDay.month, kZeriFirstDay.day);
  const QDate last(kZeriLastDay.year, kZeriLastDay.month, kZeriLastDay.day);
  const Date today = Today();
  const QDate from = std::clamp(QDate(today.year, today.month, today.day), first, last);
  FromDate = dateEdit(choose, "FromDate", from);
  ToDate = dateEdit(choose, "ToDate", std::clamp(from.addMonths(3), first, last));

  AvoidClash = ui::Named(new QCheckBox(QStringLiteral("避开与本人生肖相冲的日子"), choose), "AvoidClash");
  AnimalLabel = ui::Named(new QLabel(choose), "AnimalLabel");
  if (animal_.empty()) {
    AvoidClash->setEnabled(false);
    AnimalLabel->setText(QStringLiteral("（登记栏的出生日期无效，无法确定生肖）"));
  } else {
    AnimalLabel->setText(QStringLiteral("（本人属%1）").arg(qs(animal_)));
  }
  FindButton = ui::MakeButton(QStringLiteral("查找"), choose, "FindButton");
  // Enter in the date fields searches.
  FindButton->setDefault(true);

  auto* dates = new QHBoxLayout;
  dates->addWidget(new QLabel(QStringLiteral("从"), choose));
  dates->addWidget(FromDate);
  dates->addWidget(new QLabel(QStringLiteral("至"), choose));
  dates->addWidget(ToDate);
  dates->addWidget(FindButton);
  dates->addStretch(1);
  auto* clash = new QHBoxLayout;
  clash->addWidget(AvoidClash);
  clash->addWidget(AnimalLabel);
  clash->addStretch(1);
  auto* hint =
      new QLabel(QStringLiteral("选定的事项见于当日之“宜”而不见于“忌”，即为吉日。双击一行可查看当日黄历。"), choose);
  hint->setWordWrap(true);
  auto* right = new QVBoxLayout;
  right->addLayout(dates);
  right->addLayout(clash);
  right->addWidget(hint);
  right->addStretch(1);
  auto* chooseLayout = new QHBoxLayout(choose);
  chooseLayout->addWidget(ActivityList);
  chooseLayout->addLayout(right, 1);
  choose->setFixedHeight(150);

  ResultGrid = ui::Named(new QTableWidget(0, static_cast<int>(std::size(kColumns)), this), "ResultGrid");
  QStringList headers;
  for (const char* c : kColumns) headers << QString::fromUtf8(c);
  ResultGrid->setHorizontalHeaderLabels(headers);
  ResultGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ResultGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  ResultGrid->verticalHeader()->setVisible(false);
  ResultGrid->horizontalHeader()->setStretchLastSection(true);

  CopyButton = ui::MakeButton(QStringLiteral("复制"), this, "CopyButton");
  SaveButton = ui::MakeButton(QStringLiteral("保存..."), this, "SaveButton");
  PrintButton = ui::MakeButton(QStringLiteral("打印..."), this, "PrintButton");
  CloseButton = ui::MakeButton(QStringLiteral("关闭"), this, "CloseButton");
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  for (auto* b : {CopyButton, SaveButton, PrintButton, CloseButton}) bar->addWidget(b);

  // Never shown: it lays the list out for the printer as the readings are.
  printView_ = new ui::PaneView(this, 9);
  printView_->hide();

  auto* all = new QVBoxLayout(this);
  all->addWidget(choose);
  all->addWidget(ResultGrid, 1);
  all->addLayout(bar);

  connect(FindButton, &QPushButton::clicked, this, &TFrmZeri::FindClick);
  // Another undertaking or the clash box searches again at once; the dates
  // wait for 查找, so that a half-typed date raises no notice.
  connect(ActivityList, &QListWidget::currentRowChanged, this, [this] {
    if (shown_) FindClick();
  });
  connect(AvoidClash, &QCheckBox::toggled, this, [this] {
    if (shown_) FindClick();
  });
  connect(ResultGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ResultGridDoubleClick(row); });
  connect(CopyButton, &QPushButton::clicked, this, &TFrmZeri::CopyClick);
  connect(SaveButton, &QPushButton::clicked, this, &TFrmZeri::SaveClick);
  connect(PrintButton, &QPushButton::clicked, this, &TFrmZeri::PrintClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
}

void TFrmZeri::showEvent(QShowEvent* event) {
  SmallWindow::showEvent(event);
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    // The window opens with the days of its undertaking already listed.
    FindClick();
  }
}

void TFrmZeri::FindClick() {
  const QListWidgetItem* item = ActivityList->currentItem();
  const std::string activity = item ? item->text().toStdString() : std::string();
  const std::string from = FromDate->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  const std::string to = ToDate->date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
  const std::string animal = AvoidClash->isChecked() ? animal_ : std::string();
  // A notice or an unreadable store is shown; the list keeps what it showed.
  ui::RunGuarded(this, [&] {
    const ZeriSearch search = CheckZeriSearch(activity, from, to, animal);
    const std::vector<GoodDay> days = GoodDays(search);

    report_.Clear();
    report_.Add(ZeriHeading(search));
    ResultGrid->setSortingEnabled(false);
    ResultGrid->clearSpans();
    ResultGrid->setRowCount(0);
    if (days.empty()) {
      const std::string none = NoGoodDayText(*search.activity);
      report_.Add(none);
      ResultGrid->setRowCount(1);
      ResultGrid->setItem(0, 0, new QTableWidgetItem(qs(none)));
      ResultGrid->setSpan(0, 0, 1, ResultGrid->columnCount());
      return;
    }
    ResultGrid->setRowCount(static_cast<int>(days.size()));
    for (int row = 0; row < static_cast<int>(days.size()); ++row) {
      const GoodDay& d = days[static_cast<std::size_t>(row)];
      report_.Add(GoodDayLine(d));
      const QString cells[] = {qs(FormatDate(d.date)),    qs(d.weekday), qs(d.lunar), qs(d.officer), qs(d.spirit),
                               qs(d.clash + " " + d.sha), qs(d.yi),      qs(d.ji)};
      for (int col = 0; col < static_cast<int>(std::size(cells)); ++col) {
        auto* cell = new QTableWidgetItem(cells[col]);
        if (col == 0) cell->setData(kDateRole, QDate(d.date.year, d.date.month, d.date.day));
        ResultGrid->setItem(row, col, cell);
      }
    }
    // The date column is written yyyy-MM-dd, so its text sorts by date.
    ResultGrid->setSortingEnabled(true);
    ResultGrid->sortItems(0, Qt::AscendingOrder);
    ResultGrid->resizeColumnsToContents();
    ResultGrid->setColumnWidth(6, std::min(ResultGrid->columnWidth(6), 260));
  });
}

void TFrmZeri::ResultGridDoubleClick(int row) {
  const QTableWidgetItem* cell = ResultGrid->item(row, 0);
  const QDate date = cell ? cell->data(kDateRole).toDate() : QDate();
  if (!date.isValid()) return;  // the line that says no day was found
  // The almanac opens beside the main window and outlives this list.
  QWidget* mainWindow = parentWidget() ? parentWidget() : this;
  auto* almanac = new TFormHuangdao(mainWindow);
  almanac->OpenOn(Date{date.year(), date.month(), date.day()});
  ui::ShowModeless(almanac, mainWindow);
}

void TFrmZeri::CopyClick() {
  if (report_.Lines().empty()) return;
  QApplication::clipboard()->setText(qs(report_.Text()));
}

void TFrmZeri::SaveClick() {
  if (report_.Lines().empty()) return;
  const QString proposed = ui::DocumentsDir() + QLatin1Char('/') +
                           QString::fromStdString(report_.Lines().front()).section(QLatin1Char(' '), 0, 0);
  QString path = ui::AskSaveFileName(this, QStringLiteral("保存"), proposed + QStringLiteral(".txt"),
                                     QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".txt");
  const QString why = ui::SaveTextAtomically(path, report_.Text());
  if (!why.isEmpty())
    ui::ShowErrorBox(this, QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(path), why));
}

QString TFrmZeri::PdfFolder() {
  return QDir::homePath();
}

void TFrmZeri::PrintClick() {
  if (report_.Lines().empty()) return;
  printView_->ShowPane(report_, 0);
  QPrinter printer(QPrinter::HighResolution);
  ui::SetUpA4Page(printer, QStringLiteral("择吉日"));
  // Without a printer installed the print dialog offers a PDF file.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir(PdfFolder()).filePath(QStringLiteral("择吉日.pdf")));
  }
  if (ui::AskPrint(this, &printer) && !ui::PrintPaneNumbered(*printView_, &printer))
    ui::ShowErrorBox(this, QStringLiteral("无法打印择吉日列表"));
}

}  // namespace hm
