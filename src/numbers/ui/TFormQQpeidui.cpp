#include "numbers/ui/TFormQQpeidui.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text.h"
#include "numbers/qq_pairing.h"
#include "ui/guarded.h"
#include "ui/notice.h"
#include "ui/widgets.h"

namespace hm {

namespace {

QLineEdit* numberField(QWidget* parent, const char* name) {
  auto* edit = ui::Named(new QLineEdit(parent), name);
  edit->setMaxLength(static_cast<int>(kQQFieldLength));
  // Characters reach the field only as key presses, so the key filter sees
  // every one of them.
  edit->setAttribute(Qt::WA_InputMethodEnabled, false);
  return edit;
}

}  // namespace

TFormQQpeidui::TFormQQpeidui(QWidget* parent)
    : SmallWindow(parent, "TFormQQpeidui", QStringLiteral("QQ号码缘分配对"), QSize(420, 320)) {
  QQ1 = numberField(this, "QQ1");
  QQ2 = numberField(this, "QQ2");
  RzButton1 = ui::MakeButton(QStringLiteral("测算"), this, "RzButton1");
  RzButton2 = ui::MakeButton(QStringLiteral("关闭"), this, "RzButton2");
  RzGroupBox1 = ui::Named(new QGroupBox(QStringLiteral("测算结果"), this), "RzGroupBox1");
  RzLabel3 = ui::Named(new QLabel(RzGroupBox1), "RzLabel3");
  RzLabel3->setTextFormat(Qt::PlainText);
  RzLabel3->setWordWrap(true);
  RzLabel3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* fields = new QGridLayout;
  fields->addWidget(new QLabel(QStringLiteral("我的QQ："), this), 0, 0);
  fields->addWidget(QQ1, 0, 1);
  fields->addWidget(new QLabel(QStringLiteral("对方QQ："), this), 1, 0);
  fields->addWidget(QQ2, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(RzButton1);
  buttons->addWidget(RzButton2);
  auto* result = new QVBoxLayout(RzGroupBox1);
  result->addWidget(RzLabel3, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(fields);
  all->addLayout(buttons);
  all->addWidget(RzGroupBox1, 1);

  QQ1->installEventFilter(this);
  QQ2->installEventFilter(this);
  // Enter in the first field moves on to the second.
  connect(QQ1, &QLineEdit::returnPressed, QQ2, [this] { QQ2->setFocus(); });
  connect(RzButton1, &QPushButton::clicked, this, &TFormQQpeidui::RzButton1Click);
  connect(RzButton2, &QPushButton::clicked, this, &TFormQQpeidui::RzButton2Click);
}

bool TFormQQpeidui::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == QQ1 || watched == QQ2) && event->type() == QEvent::KeyPress)
    return QQ1KeyPress(static_cast<QKeyEvent*>(event)->text());
  return SmallWindow::eventFilter(watched, event);
}

bool TFormQQpeidui::QQ1KeyPress(const QString& typed) {
  // Keys that type nothing (arrows, Delete) and control characters such as
  // the paste shortcut are not typed characters and pass.
  if (typed.size() != 1 || !typed[0].isPrint()) return false;
  return !(typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9'));
}

void TFormQQpeidui::RzButton1Click() {
  const std::string own = Trim(QQ1->text().toStdString());
  const std::string other = Trim(QQ2->text().toStdString());
  if (const auto problem = CheckQQEntry(own, other)) {
    ui::ShowNotice(this, QString::fromStdString(problem->notice));
    (problem->field == QQField::Own ? QQ1 : QQ2)->setFocus();
    return;
  }
  // A store failure is not this window's to handle: the error box reports it.
  ui::RunGuarded(this, [&] { RzLabel3->setText(QString::fromStdString(QQPairText(own, other))); });
}

void TFormQQpeidui::RzButton2Click() {
  close();
}

}  // namespace hm
