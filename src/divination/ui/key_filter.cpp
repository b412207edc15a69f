#include "divination/ui/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace hm::ui {

KeyFilter::KeyFilter(QLineEdit* edit, Rule allowed) : QObject(edit), allowed_(std::move(allowed)) {
  edit->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Tab moves the focus; it is no typed character.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab && !text.isEmpty()) {
      if (!allowed_(text.toUcs4().value(0))) return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace hm::ui
