// QQ缘分配对: the affinity of the user's QQ number and another person's,
// read from the pairing text of the sum of their digits.
#pragma once

#include "ui/small_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hm {

class TFormQQpeidui : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFormQQpeidui(QWidget* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Both fields: digits, Backspace and Enter pass; Enter reads nothing.
  // True when the key is dropped.
  static bool QQ1KeyPress(const QString& typed);
  void RzButton1Click();  // 测算
  void RzButton2Click();  // 关闭

  QLineEdit* QQ1;  // 我的QQ
  QLineEdit* QQ2;  // 对方QQ
  QPushButton* RzButton1;
  QPushButton* RzButton2;
  QGroupBox* RzGroupBox1;
  QLabel* RzLabel3;  // the pairing text
};

}  // namespace hm
