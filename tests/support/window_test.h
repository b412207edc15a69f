// The frame every window test program runs in. Message boxes are recorded
// instead of shown; each test function starts on the program's content
// folder with nothing recorded, and ends with the clock running again, modal
// windows in the mode the program chose and the windows it named closed.
// A test class derives from it and names its content folder; a class that
// needs more set-up declares its own init() or cleanup() and calls these.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <string>
#include <utility>

#include "base/content.h"
#include "base/dates.h"
#include "ui/dialogs.h"
#include "ui/notice.h"

namespace hm::testing {

// Today pinned at nine in the morning.
inline void PinToday(int year, int month, int day) {
  PinClock(DateTime{Date{year, month, day}, 9, 0, 0, 0});
}

// Closes the visible top-level windows of these object names (all but the
// main window when the list is empty) and lets them delete themselves.
inline void CloseWindows(const QStringList& names = {}) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const bool named = names.isEmpty() ? w->isVisible() && w->objectName() != QStringLiteral("TFrmmain")
                                       : names.contains(w->objectName());
    if (named) w->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The entry of this caption in the menu of this title on the menu bar, or
// nullptr.
inline QAction* MenuEntry(const QMainWindow& w, const QString& menu, const QString& caption) {
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == menu && top->menu())
      for (QAction* a : top->menu()->actions())
        if (a->text() == caption) return a;
  return nullptr;
}

class WindowTest : public QObject {
  Q_OBJECT

 public:
  // contentDir: the folder each test function starts on. nonBlocking: modal
  // windows return at once (for programs that open them from commands).
  // closing: the windows closed after each test function, by object name.
  explicit WindowTest(std::string contentDir, bool nonBlocking = false, QStringList closing = {})
      : contentDir_(std::move(contentDir)), nonBlocking_(nonBlocking), closing_(std::move(closing)) {}

 protected slots:
  void initTestCase() {
    ui::RecordMessageBoxes(true);
    ui::SetModalNonBlocking(nonBlocking_);
  }

  void init() {
    SetContentDir(contentDir_);
    ui::RecordedMessageBoxes().clear();
    ui::ModalWindowsShown().clear();
  }

  void cleanup() {
    UnpinClock();
    ui::SetModalNonBlocking(nonBlocking_);
    if (!closing_.isEmpty()) CloseWindows(closing_);
  }

 private:
  std::string contentDir_;
  bool nonBlocking_;
  QStringList closing_;
};

}  // namespace hm::testing
