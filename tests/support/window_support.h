// Small helpers the window tests share: finding a window's parts by object
// name or caption, failing loudly when a part is missing.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace hm::testing {

// The child with this object name; a missing one ends the test program.
template <class W = QWidget>
W* child(const QWidget& w, const char* name) {
  auto* c = w.findChild<W*>(QString::fromLatin1(name));
  if (!c) qFatal("no widget %s", name);
  return c;
}

// The push button with this caption; a missing one ends the test program.
inline QPushButton* button(const QWidget& w, const QString& text) {
  for (auto* b : w.findChildren<QPushButton*>())
    if (b->text() == text) return b;
  qFatal("no button %s", qPrintable(text));
}

}  // namespace hm::testing
