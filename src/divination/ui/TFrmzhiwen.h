// 指纹算命: the fingerprint window. The user types the code of five fingers
// and 测算 shows its reading in the result label.
#pragma once

#include "ui/small_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace hm {

class TFrmzhiwen : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrmzhiwen(QWidget* parent);

 private:
  void RzBitBtn1Click();  // 测算
  void RzBitBtn2Click();  // 清除
  void RzBitBtn3Click();  // 关闭

  QLineEdit* RzEditOX;
  QPushButton* RzBitBtn1;
  QLabel* RzLabel2;
};

}  // namespace hm
