// 网名分析: the personality that a nickname's last letter reads.
#pragma once

#include "ui/small_window.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hm {

class TFrmWangming : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrmWangming(QWidget* parent);

 private:
  void edtmunKeyPress();  // Enter in the field: 测算
  void RzButton1Click();  // 测算
  void RzButton2Click();  // 关闭

  QLineEdit* edtmun;
  QPushButton* RzButton1;
  QPushButton* RzButton2;
  QGroupBox* RzGroupBox1;
  QLabel* lblName;         // 你的网名：...
  QLabel* lblPersonality;  // 你的性格：...
};

}  // namespace hm
