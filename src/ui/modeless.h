// Opening a modeless reading window: the main window stays usable, several
// such windows may be open at once, and each is destroyed when it closes.
#pragma once

class QWidget;

namespace hm::ui {

// Shows the window beside `mainWindow` (to its right where the screen has
// room, else to its left, else over it), a little lower and further in for
// every window of the same kind already open, so none hides another. The
// window is deleted when it closes.
void ShowModeless(QWidget* window, QWidget* mainWindow);

}  // namespace hm::ui
