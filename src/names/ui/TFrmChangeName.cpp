#include "names/ui/TFrmChangeName.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "names/name_trial.h"
#include "ui/fonts.h"
#include "ui/gbk_limit.h"
#include "ui/guarded.h"
#include "ui/pane_view.h"
#include "ui/widgets.h"

namespace hm {

namespace {

constexpr int kNameBytes = 4;

QPlainTextEdit* characterMemo(QWidget* parent, const char* name) {
  auto* memo = ui::Named(new QPlainTextEdit(parent), name);
  memo->setReadOnly(true);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setFont(ui::CjkFont(12));
  memo->setWordWrapMode(QTextOption::WrapAnywhere);
  return memo;
}

// The first character's memo is a column one character wide, so its line of
// characters reads from top to bottom.
void makeColumn(QPlainTextEdit* memo) {
  const int glyph = QFontMetrics(memo->font()).horizontalAdvance(QChar(0x5B57));
  const int margin = static_cast<int>(memo->document()->documentMargin());
  const int viewport = glyph + 2 * margin + glyph / 2;
  memo->setFixedWidth(viewport + 2 * memo->frameWidth() + memo->verticalScrollBar()->sizeHint().width());
}

QVBoxLayout* captioned(const QString& caption, QWidget* widget) {
  auto* box = new QVBoxLayout;
  box->setSpacing(2);
  box->addWidget(new QLabel(caption));
  box->addWidget(widget, 1);
  return box;
}

}  // namespace

TFrmChangeName::TFrmChangeName(QWidget* parent, const QString& surname)
    : SmallWindow(parent, "TFrmChangeName", QStringLiteral("取名宝典"), QSize(660, 440), Placement::OverParent) {
  RzRadioButton1 = ui::Named(new QRadioButton(QStringLiteral("一个字名"), this), "RzRadioButton1");
  RzRadioButton2 = ui::Named(new QRadioButton(QStringLiteral("两个字名"), this), "RzRadioButton2");
  RzRadioButton2->setChecked(true);
  ComboBCode = ui::Named(new QComboBox(this), "ComboBCode");
  RzButton1 = ui::Named(new QPushButton(QStringLiteral("取名"), this), "RzButton1");
  RzButton2 = ui::Named(new QPushButton(QStringLiteral("关闭"), this), "RzButton2");
  NameOne = characterMemo(this, "NameOne");
  makeColumn(NameOne);
  NameTwo = characterMemo(this, "NameTwo");

  RzGroupBox1 = ui::Named(new QGroupBox(QStringLiteral("新名字测试"), this), "RzGroupBox1");
  RzEdit1 = ui::Named(new QLineEdit(surname, RzGroupBox1), "RzEdit1");
  RzEdit1->setReadOnly(true);
  RzEdit2 = ui::Named(new QLineEdit(RzGroupBox1), "RzEdit2");
  ui::LimitGbkBytes(RzEdit2, kNameBytes);
  RzButton3 = ui::Named(new QPushButton(QStringLiteral("确认测算"), RzGroupBox1), "RzButton3");
  RzGroupBox2 = ui::Named(new QGroupBox(QStringLiteral("新名字测试结果"), this), "RzGroupBox2");
  RzMemo1 = ui::Named(new ui::PaneView(RzGroupBox2, 9), "RzMemo1");

  // Left: the search and the characters it finds.
  auto* modes = new QHBoxLayout;
  modes->addWidget(RzRadioButton1);
  modes->addWidget(RzRadioButton2);
  modes->addStretch();
  auto* list = new QHBoxLayout;
  list->addWidget(new QLabel(QStringLiteral("笔画方式")));
  list->addWidget(ComboBCode, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(RzButton1);
  buttons->addWidget(RzButton2);
  auto* memos = new QHBoxLayout;
  memos->addLayout(captioned(QStringLiteral("名第一字"), NameOne));
  memos->addLayout(captioned(QStringLiteral("名第两字"), NameTwo), 1);
  auto* left = new QVBoxLayout;
  left->addLayout(modes);
  left->addLayout(list);
  left->addLayout(buttons);
  left->addLayout(memos, 1);

  // Right: the trial name and its result.
  auto* test = new QGridLayout(RzGroupBox1);
  test->addWidget(new QLabel(QStringLiteral("姓")), 0, 0);
  test->addWidget(RzEdit1, 0, 1);
  test->addWidget(new QLabel(QStringLiteral("名")), 0, 2);
  test->addWidget(RzEdit2, 0, 3);
  test->addWidget(RzButton3, 0, 4);
  auto* result = new QVBoxLayout(RzGroupBox2);
  result->addWidget(RzMemo1);
  auto* right = new QVBoxLayout;
  right->addWidget(RzGroupBox1);
  right->addWidget(RzGroupBox2, 1);

  auto* all = new QHBoxLayout(this);
  all->addLayout(left, 1);
  all->addLayout(right, 1);

  connect(RzRadioButton1, &QRadioButton::clicked, this, &TFrmChangeName::RzRadioButton1Click);
  connect(RzRadioButton2, &QRadioButton::clicked, this, &TFrmChangeName::RzRadioButton1Click);
  connect(RzButton1, &QPushButton::clicked, this, &TFrmChangeName::RzButton1Click);
  connect(RzButton2, &QPushButton::clicked, this, &TFrmChangeName::RzButton2Click);
  connect(RzButton3, &QPushButton::clicked, this, &TFrmChangeName::RzButton3Click);
  // Enter in the trial name runs 确认测算; no button is pressed by Enter
  // elsewhere, so it cannot start a search by accident.
  for (auto* b : {RzButton1, RzButton2, RzButton3}) b->setAutoDefault(false);
  connect(RzEdit2, &QLineEdit::returnPressed, this, &TFrmChangeName::RzButton3Click);
}

void TFrmChangeName::showEvent(QShowEvent* event) {
  SmallWindow::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFrmChangeName::FormShow() {
  fillCandidates(EntryWording::Opening);
}

void TFrmChangeName::RzRadioButton1Click() {
  fillCandidates(EntryWording::AfterModeButton);
}

int TFrmChangeName::characters() const {
  return RzRadioButton1->isChecked() ? 1 : 2;
}

void TFrmChangeName::fillCandidates(EntryWording wording) {
  ComboBCode->clear();
  candidates_.clear();
  const int n = characters();
  const std::string surname = RzEdit1->text().toStdString();
  ui::RunGuarded(this, [&] { candidates_ = NameStrokeCandidates(n, surname); });
  for (const StrokeCandidate& c : candidates_)
    ComboBCode->addItem(QString::fromStdString(CandidateEntryText(c, n, wording)));
  ComboBCode->setCurrentIndex(candidates_.empty() ? -1 : 0);
}

void TFrmChangeName::RzButton1Click() {
  NameOne->clear();
  NameTwo->clear();
  const int index = ComboBCode->currentIndex();
  if (index < 0 || index >= static_cast<int>(candidates_.size())) return;
  const StrokeCandidate candidate = candidates_[static_cast<std::size_t>(index)];
  const bool twoCharacters = characters() == 2;
  ui::RunGuarded(this, [&] {
    if (auto first = CharactersOfStrokes(candidate.first)) NameOne->appendPlainText(QString::fromStdString(*first));
    if (!twoCharacters) return;
    if (auto second = CharactersOfStrokes(candidate.second)) NameTwo->appendPlainText(QString::fromStdString(*second));
  });
}

void TFrmChangeName::RzButton2Click() {
  close();
}

void TFrmChangeName::RzButton3Click() {
  const int scrollsBefore = result_.ScrollRequests();
  const std::string surname = RzEdit1->text().toStdString();
  const std::string given = RzEdit2->text().toStdString();
  ui::RunGuarded(this, [&] { WriteTrialNameTest(surname, given, result_); });
  RzMemo1->ShowPane(result_, scrollsBefore);
}

}  // namespace hm
