#include "divination/ui/TFrmcezhi.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/errors.h"
#include "divination/ui/key_filter.h"
#include "divination/zhuge.h"
#include "ui/dialogs.h"
#include "ui/gbk_limit.h"
#include "ui/notice.h"
#include "ui/widgets.h"

namespace hm {

namespace {

// The introduction above the fields, one paragraph each; the panel wraps
// them to its width, so they read whole at any font size.
const char* const kIntroduction[] = {
    "诸葛神数相传是三国时代刘备的军师诸葛亮所作。",
    "根据历史记载，诸葛亮上懂天文，下晓地理，料事如神，用兵用人，皆恰到好处。",
    "诸葛亮每遇难题，必暗自用一种独到的占卜法。心要诚，手要净，焚香向天祷告，然后，在纸上写三个字。"
    "这三个字，即是天灵与人心灵交流，也就是说，你的心事已得上天了解，而上天会对你作出指示。"
    "所以万万不可存「玩一玩」的心态。",
    "诸葛神数，共三百八十四爻，谶语句法，长短不一，寓意深远，对占卜者的思路，有很大的启发作用，"
    "特别是那些正陷于彷徨迷惘中的人，更有一种拨开云雾，重见天日的豁然开朗感觉。"
    "因此这是可以作为判断吉凶，决定进退，是选择趋吉避凶的指南针。",
    "注意：输入简体中文还是繁体中文，笔画数均按繁体笔画数计算。",
};

QLineEdit* characterField(QWidget* parent, const char* name) {
  auto* e = ui::Named(new QLineEdit(parent), name);
  ui::LimitGbkBytes(e, kZhugeFieldBytes);
  new ui::KeyFilter(e, ZhugeKeyAllowed);
  e->setFixedWidth(48);
  e->setAlignment(Qt::AlignCenter);
  return e;
}

}  // namespace

TFrmcezhi::TFrmcezhi(QWidget* parent) : SmallWindow(parent, "TFrmcezhi", QStringLiteral("测字算命"), QSize(472, 262)) {
  QStringList intro;
  for (const char* paragraph : kIntroduction) intro << QStringLiteral("\u3000\u3000") + QString::fromUtf8(paragraph);
  auto* introduction = ui::Named(new QPlainTextEdit(intro.join(QLatin1Char('\n')), this), "RzPanel1");
  introduction->setReadOnly(true);
  introduction->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  introduction->setFocusPolicy(Qt::NoFocus);

  RzEdit1 = characterField(this, "RzEdit1");
  RzEdit2 = characterField(this, "RzEdit2");
  RzEdit3 = characterField(this, "RzEdit3");
  RzBitBtn1 = ui::MakeButton(QStringLiteral("测算"), this, "RzBitBtn1");
  auto* RzBitBtn2 = ui::MakeButton(QStringLiteral("清除"), this, "RzBitBtn2");
  auto* RzBitBtn3 = ui::MakeButton(QStringLiteral("关闭"), this, "RzBitBtn3");

  auto* fields = new QHBoxLayout;
  fields->addWidget(new QLabel(QStringLiteral("请输入你测试的三个字:"), this));
  fields->addWidget(RzEdit1);
  fields->addWidget(RzEdit2);
  fields->addWidget(RzEdit3);
  fields->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(RzBitBtn1);
  buttons->addWidget(RzBitBtn2);
  buttons->addWidget(RzBitBtn3);
  auto* all = new QVBoxLayout(this);
  all->addWidget(introduction, 1);
  all->addLayout(fields);
  all->addLayout(buttons);

  RzBitBtn1->setDefault(true);
  connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmcezhi::RzBitBtn1Click);
  connect(RzBitBtn2, &QPushButton::clicked, this, &TFrmcezhi::RzBitBtn2Click);
  connect(RzBitBtn3, &QPushButton::clicked, this, &TFrmcezhi::RzBitBtn3Click);
  RzEdit1->setFocus();
}

std::array<std::string, 3> TFrmcezhi::FieldTexts() const {
  return {RzEdit1->text().toStdString(), RzEdit2->text().toStdString(), RzEdit3->text().toStdString()};
}

void TFrmcezhi::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (focusWidget() == RzEdit1 || focusWidget() == RzEdit2)) {
    (focusWidget() == RzEdit1 ? RzEdit2 : RzEdit3)->setFocus();
    return;
  }
  SmallWindow::keyPressEvent(event);
}

void TFrmcezhi::RzBitBtn1Click() {
  const auto fields = FieldTexts();
  try {
    CheckZhugeFields(fields[0], fields[1], fields[2]);
  } catch (const Notice& notice) {
    ui::ShowNotice(this, QString::fromStdString(notice.what()));
    RzEdit1->setFocus();
    return;
  }
  accept();
}

void TFrmcezhi::RzBitBtn2Click() {
  RzEdit1->clear();
  RzEdit2->clear();
  RzEdit3->clear();
}

void TFrmcezhi::RzBitBtn3Click() {
  reject();
}

void TFrmcezhi::dxBarButton12Click(QWidget* parent, Pane& pane) {
  auto* window = new TFrmcezhi(parent);
  connect(window, &QDialog::finished, window, [window, &pane](int result) {
    if (result != QDialog::Accepted) return;
    const auto fields = window->FieldTexts();
    WriteZhugeDivination(fields[0], fields[1], fields[2], pane);
  });
  ui::ShowModal(window);
}

}  // namespace hm
