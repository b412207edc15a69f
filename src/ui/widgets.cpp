#include "ui/widgets.h"

namespace hm::ui {

QPushButton* MakeButton(const QString& caption, QWidget* parent, const char* name) {
  auto* b = Named(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

QLabel* MakeResultLabel(QWidget* parent, const char* name) {
  auto* l = Named(new QLabel(parent), name);
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace hm::ui
