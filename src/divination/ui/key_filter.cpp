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
    // Keys whose text is a control character (Escape, Enter, Tab,
    // Backspace, Ctrl+A) type nothing: they go on to the edit and the
    // window, so Escape still closes it.
    const char32_t typed = text.isEmpty() ? 0 : text.toUcs4().value(0);
    const bool control = typed < 0x20 || typed == 0x7f;
    if (!control && !allowed_(typed)) return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace hm::ui
