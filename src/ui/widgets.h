// Small makers for the widgets every reading window builds: named widgets
// (tests find them by object name), push buttons that never become the
// default of their window, and the word-wrapped label a reading's result is
// shown in.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <string>

namespace hm::ui {

// The core's UTF-8 text as the toolkit's string.
inline QString Q(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Gives the widget its object name and returns it, so a window can create,
// name and place a control in one expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A named push button. Auto-default is off: Enter in a field never presses
// a button the window did not choose as its default.
QPushButton* MakeButton(const QString& caption, QWidget* parent, const char* name);

// A named label for a reading's result: wraps at the label's width, keeps
// rich text out, and lets the user select and copy what it shows.
QLabel* MakeResultLabel(QWidget* parent, const char* name);

}  // namespace hm::ui
