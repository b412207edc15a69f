#include "numbers/ui/TFrmWangming.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "numbers/net_name.h"
#include "ui/gbk_limit.h"
#include "ui/guarded.h"
#include "ui/widgets.h"

namespace hm {

namespace {

QLabel* resultLine(QWidget* parent, const char* name) {
  auto* label = ui::Named(new QLabel(parent), name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

TFrmWangming::TFrmWangming(QWidget* parent)
    : SmallWindow(parent, "TFrmWangming", QStringLiteral("网名与性格"), QSize(420, 260)) {
  edtmun = ui::Named(new QLineEdit(this), "edtmun");
  ui::LimitGbkBytes(edtmun, static_cast<int>(kNetNameFieldBytes));
  RzButton1 = ui::MakeButton(QStringLiteral("测算"), this, "RzButton1");
  RzButton2 = ui::MakeButton(QStringLiteral("关闭"), this, "RzButton2");
  RzGroupBox1 = ui::Named(new QGroupBox(QStringLiteral("测算结果"), this), "RzGroupBox1");
  lblName = resultLine(RzGroupBox1, "lblName");
  lblPersonality = resultLine(RzGroupBox1, "lblPersonality");

  auto* field = new QHBoxLayout;
  field->addWidget(new QLabel(QStringLiteral("输入网名："), this));
  field->addWidget(edtmun, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(RzButton1);
  buttons->addWidget(RzButton2);
  auto* result = new QVBoxLayout(RzGroupBox1);
  result->addWidget(lblName);
  result->addWidget(lblPersonality);
  result->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(field);
  all->addLayout(buttons);
  all->addWidget(RzGroupBox1, 1);

  connect(edtmun, &QLineEdit::returnPressed, this, &TFrmWangming::edtmunKeyPress);
  connect(RzButton1, &QPushButton::clicked, this, &TFrmWangming::RzButton1Click);
  connect(RzButton2, &QPushButton::clicked, this, &TFrmWangming::RzButton2Click);
}

void TFrmWangming::edtmunKeyPress() {
  RzButton1Click();
}

void TFrmWangming::RzButton1Click() {
  const std::string nickname = edtmun->text().toStdString();
  ui::RunGuarded(this, [&] {
    const NetNameLines lines = ReadNetName(nickname);
    lblName->setText(QString::fromStdString(lines.name));
    lblPersonality->setText(QString::fromStdString(lines.personality));
  });
}

void TFrmWangming::RzButton2Click() {
  close();
}

}  // namespace hm
