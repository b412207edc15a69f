#include "divination/ui/TFormHuangdao.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

#include "divination/almanac.h"
#include "shell/main_state.h"
#include "ui/guarded.h"
#include "ui/modeless.h"
#include "ui/widgets.h"
#include "ui/window_commands.h"

namespace hm {

namespace {

// An editable date box: the items are suggestions, any text may be typed.
QComboBox* dateBox(QWidget* parent, const char* name, int first, int last, int width, int digits) {
  auto* box = ui::Named(new QComboBox(parent), name);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  for (int n = first; n <= last; ++n) box->addItem(QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
  box->setFixedWidth(width);
  return box;
}

QPlainTextEdit* memo(QWidget* parent, const char* name) {
  auto* m = ui::Named(new QPlainTextEdit(parent), name);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return m;
}

}  // namespace

TFormHuangdao::TFormHuangdao(QWidget* parent)
    : SmallWindow(parent, "TFormHuangdao", QStringLiteral("黄道吉日"), QSize(640, 560), Placement::OverParent) {
  auto* choose = ui::Named(new QGroupBox(QStringLiteral("选择黄历："), this), "RzGroupBox1");
  SYear = dateBox(choose, "SYear", 2008, 2019, 80, 4);
  SMonth = dateBox(choose, "SMonth", 1, 12, 56, 2);
  Sday = dateBox(choose, "Sday", 1, 31, 56, 2);
  RzBitBtn1 = ui::Named(new QPushButton(QStringLiteral("测算"), choose), "RzBitBtn1");
  RzBitBtn2 = ui::Named(new QPushButton(QStringLiteral("关闭"), choose), "RzBitBtn2");
  Label1 = ui::Named(new QLabel(choose), "Label1");

  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(SYear);
  dateRow->addWidget(new QLabel(QStringLiteral("年"), choose));
  dateRow->addWidget(SMonth);
  dateRow->addWidget(new QLabel(QStringLiteral("月"), choose));
  dateRow->addWidget(Sday);
  dateRow->addWidget(new QLabel(QStringLiteral("日"), choose));
  dateRow->addStretch(1);
  dateRow->addWidget(RzBitBtn1);
  dateRow->addWidget(RzBitBtn2);
  auto* overviewRow = new QHBoxLayout;
  overviewRow->addWidget(new QLabel(QStringLiteral("当日统览："), choose));
  overviewRow->addWidget(Label1, 1);
  auto* chooseLayout = new QVBoxLayout(choose);
  chooseLayout->addLayout(dateRow);
  chooseLayout->addLayout(overviewRow);

  auto* result = ui::Named(new QGroupBox(QStringLiteral("测算结果："), this), "RzGroupBox2");
  // The shown entry may be edited; the next 测算 replaces it.
  Memo1 = memo(result, "Memo1");
  (new QVBoxLayout(result))->addWidget(Memo1);

  // The glossary is folded away at first, so the day's entry, 宜 and 忌
  // included, is read without scrolling; unfolded it shares the height.
  auto* glossary = ui::Named(new QGroupBox(this), "RzGroupBox3");
  auto* fold = ui::Named(new QToolButton(this), "GlossaryToggle");
  fold->setText(QStringLiteral("黄历名词解释"));
  fold->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  fold->setArrowType(Qt::RightArrow);
  fold->setCheckable(true);
  fold->setAutoRaise(true);
  Memo2 = memo(glossary, "Memo2");
  Memo2->setReadOnly(true);
  QStringList lines;
  for (std::string_view line : AlmanacGlossary())
    lines << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  Memo2->setPlainText(lines.join(QLatin1Char('\n')));
  (new QVBoxLayout(glossary))->addWidget(Memo2);

  glossary->setVisible(false);
  connect(fold, &QToolButton::toggled, glossary, [glossary, fold](bool open) {
    fold->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    glossary->setVisible(open);
  });

  auto* all = new QVBoxLayout(this);
  all->addWidget(choose);
  all->addWidget(result, 3);
  all->addWidget(fold, 0, Qt::AlignLeft);
  all->addWidget(glossary, 2);

  connect(RzBitBtn1, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn1Click);
  connect(RzBitBtn2, &QPushButton::clicked, this, &TFormHuangdao::RzBitBtn2Click);
}

void TFormHuangdao::showEvent(QShowEvent* event) {
  SmallWindow::showEvent(event);
  if (!shown_ && !event->spontaneous()) {
    shown_ = true;
    FormShow();
  }
}

// The window opens on today's date (or the day it was asked to open on) and
// shows its entry at once.
void TFormHuangdao::FormShow() {
  const AlmanacDateBoxes today = AlmanacBoxesOf(openOn_.value_or(Today()));
  SYear->setEditText(QString::fromStdString(today.year));
  SMonth->setEditText(QString::fromStdString(today.month));
  Sday->setEditText(QString::fromStdString(today.day));
  RzBitBtn1Click();
}

void TFormHuangdao::RzBitBtn1Click() {
  const std::string year = SYear->currentText().toStdString();
  const std::string month = SMonth->currentText().toStdString();
  const std::string day = Sday->currentText().toStdString();
  // Notices and a store that cannot be read are shown; a date without an
  // entry leaves the label and the result as they were.
  ui::RunGuarded(this, [&] {
    const auto entry = LookUpAlmanac(year, month, day);
    if (!entry) return;
    Label1->setText(QString::fromStdString(entry->label));
    QStringList text;
    for (const std::string& line : entry->lines) text << QString::fromStdString(line);
    Memo1->setPlainText(text.join(QLatin1Char('\n')));
  });
}

void TFormHuangdao::RzBitBtn2Click() {
  close();
}

namespace {

// 黄道吉日 and 本日吉日: a new window each time; those open stay open.
void dxBarButton291Click(QWidget* parent, MainState&) {
  ui::ShowModeless(new TFormHuangdao(parent), parent);
}

}  // namespace

void RegisterAlmanacWindows(WindowRegistry& r) {
  r.Add(QStringLiteral("黄道吉日"), dxBarButton291Click);
}

}  // namespace hm
