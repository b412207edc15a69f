// The three number windows: 手机号码测算 reads the last four digits of a
// mobile number in the content store, QQ号码测试 and 任意号码分析 read the
// whole number in the eighty-one number table.
#pragma once

#include "numbers/ui/number_window.h"

namespace hm {

class TFrm_SJcs : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrm_SJcs(QWidget* parent);
};

class TFrmQQhm : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrmQQhm(QWidget* parent);
};

class TFrm_onther : public NumberWindow {
  Q_OBJECT

 public:
  explicit TFrm_onther(QWidget* parent);
};

}  // namespace hm
