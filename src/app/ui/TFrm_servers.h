// 客户服务: the ways to reach the makers (business, telephone, QQ, mail).
#pragma once

#include "ui/small_window.h"

namespace hm {

class TFrm_servers : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrm_servers(QWidget* parent = nullptr);
};

}  // namespace hm
