// The omen window: seven read-only pages of omen tables with their tab row
// hidden, so a window shows only the page its menu entry chose, and the
// legend of the hours under them.
#pragma once

#include "ui/small_window.h"

class QLabel;
class QTabWidget;

namespace hm {

class TFormOnther : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFormOnther(QWidget* parent = nullptr);

  // The page shown, 0..6.
  int CurrentPage() const;
  void SelectPage(int page);

 private:
  QTabWidget* RzPageControl1;
  QLabel* RzLabel1;
};

// Creates an omen window with its caption and page and shows it beside the
// main window.
void OpenOmen(QWidget* mainWindow, const QString& caption, int page);

}  // namespace hm
