#include "divination/ui/TFrmzhiwen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/errors.h"
#include "divination/fingerprint.h"
#include "divination/ui/key_filter.h"
#include "ui/widgets.h"

namespace hm {

namespace {

// The instruction band as one paragraph; the label wraps it to the window.
const char* const kInstruction =
    "据多年研究报告，人的性格是与生俱来的。令人奇怪的是，人的指纹也是终生不变的。"
    "经过多年的研究，终于通过指纹可以辅助研究人的性格。下面的程序可以使您对自己"
    "或他人的性格有一定的了解，在生活中泰然处之。测算方法：男左手，女右手。"
    "从拇指开始，斗（或叫箩）用O(不是零0），簸箕用X代表。输入5个指纹代码，然后"
    "按 测算 按钮，结果将显示在按钮下方。";

}  // namespace

TFrmzhiwen::TFrmzhiwen(QWidget* parent)
    : SmallWindow(parent, "TFrmzhiwen", QStringLiteral("指纹算命"), QSize(466, 221)) {
  auto* instruction =
      ui::Named(new QLabel(QStringLiteral("\u3000\u3000") + QString::fromUtf8(kInstruction), this), "RzLabel1");
  instruction->setTextFormat(Qt::PlainText);
  instruction->setWordWrap(true);

  RzEditOX = ui::Named(new QLineEdit(this), "RzEditOX");
  RzEditOX->setMaxLength(kFingerprintCodeLength);
  new ui::KeyFilter(RzEditOX, FingerprintKeyAllowed);
  RzBitBtn1 = ui::MakeButton(QStringLiteral("测算"), this, "RzBitBtn1");
  auto* RzBitBtn2 = ui::MakeButton(QStringLiteral("清除"), this, "RzBitBtn2");
  auto* RzBitBtn3 = ui::MakeButton(QStringLiteral("关闭"), this, "RzBitBtn3");
  RzLabel2 = ui::Named(new QLabel(this), "RzLabel2");
  RzLabel2->setTextFormat(Qt::PlainText);
  RzLabel2->setWordWrap(true);

  auto* field = new QHBoxLayout;
  field->addWidget(new QLabel(QStringLiteral("请输入您的指纹代码："), this));
  field->addWidget(RzEditOX, 1);
  field->addWidget(RzBitBtn1);
  field->addWidget(RzBitBtn2);
  field->addWidget(RzBitBtn3);
  auto* all = new QVBoxLayout(this);
  all->addWidget(instruction);
  all->addLayout(field);
  all->addWidget(RzLabel2);
  all->addStretch();
  // The window keeps its width but grows in height until the wrapped
  // instruction fits, whatever the font size and the screen's scale.
  setFixedHeight(qMax(height(), all->totalHeightForWidth(width())));

  // Enter moves on to 测算.
  connect(RzEditOX, &QLineEdit::returnPressed, RzBitBtn1, [this] { RzBitBtn1->setFocus(); });
  connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmzhiwen::RzBitBtn1Click);
  connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmzhiwen::RzBitBtn2Click);
  connect(RzBitBtn3, &QPushButton::clicked, this, &TFrmzhiwen::RzBitBtn3Click);
}

void TFrmzhiwen::RzBitBtn1Click() {
  // A store failure empties the label and ends the reading without a word.
  RzLabel2->setText(
      QString::fromStdString(EmptyOnStoreFailure([&] { return FingerprintResult(RzEditOX->text().toStdString()); })));
}

void TFrmzhiwen::RzBitBtn2Click() {
  RzEditOX->clear();
}

void TFrmzhiwen::RzBitBtn3Click() {
  close();
}

}  // namespace hm
