// 关于系统: the program's name and how to reach its makers.
#pragma once

#include "ui/small_window.h"

namespace hm {

class TAbout : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TAbout(QWidget* parent = nullptr);
};

}  // namespace hm
