// The article window: one article of the content store, read-only, its
// title as the caption.
#pragma once

#include <string>

#include "ui/small_window.h"

class QPlainTextEdit;

namespace hm {

class TFrmNote : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrmNote(QWidget* parent = nullptr);

  // Fills the window with the article of a code; throws StoreError.
  void LoadArticle(const std::string& code);

 private:
  QPlainTextEdit* RzMemo1;
};

// Creates the article window of a code and shows it beside the main window.
// A content-store failure ends the command silently and the window is not
// shown.
void OpenArticle(QWidget* mainWindow, const std::string& code);

}  // namespace hm
