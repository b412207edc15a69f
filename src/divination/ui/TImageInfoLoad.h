// The picture window of the face, mole, palm and feng-shui entries: up to
// fifteen pages of a picture with its text, turned with the bar along the
// bottom (page buttons 1 to 15, first and last, previous and next).
#pragma once

#include <QColor>
#include <array>

#include "ui/small_window.h"

class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace hm {

namespace ui {
class SvgPicture;
}

class TImageInfoLoad : public ui::SmallWindow {
  Q_OBJECT

 public:
  static constexpr int kPages = 15;

  explicit TImageInfoLoad(QWidget* parent = nullptr);

  // Takes the item and its caption and reads the item's pages from the
  // store (throws StoreError), then sets up the page buttons and shows page 1.
  void LoadItem(int item, const QString& caption);

  int Item() const { return item_; }
  int PageCount() const { return pageCount_; }
  int CurrentPage() const { return currentPage_; }
  // The frame colour of page button k (1..15).
  QColor PageButtonFrame(int k) const;

 private:
  void SetupPageButtons();
  void ShowGalleryPage(int n);

  void BtnBeginClick();    // first-page icon and 首页
  void BtnEndClick();      // last-page icon and 最末
  void RzBitBtn18Click();  // 上一页
  void RzBitBtn19Click();  // 下一页
  void ABtn1Click(int k);  // page button k
  void RzBitBtn1Click();   // 关闭

  QStackedWidget* RzPageControl1;
  std::array<ui::SvgPicture*, kPages> pictures_{};
  std::array<QPlainTextEdit*, kPages> texts_{};
  std::array<QPushButton*, kPages> pageButtons_{};
  std::array<QColor, kPages> frames_{};
  QPushButton* BtnBegin;
  QPushButton* BtnEnd;
  QPushButton* RzBitBtn16;  // 首页
  QPushButton* RzBitBtn18;  // 上一页
  QPushButton* RzBitBtn19;  // 下一页
  QPushButton* RzBitBtn17;  // 最末
  QPushButton* RzBitBtn1;   // 关闭

  int item_ = 0;
  int pageCount_ = 0;
  int currentPage_ = 1;
};

// Creates the picture window of an item with the menu entry's caption and
// shows it beside the main window. A content-store failure ends the command
// silently and the window is not shown.
void OpenGallery(QWidget* mainWindow, int item, const QString& caption);

}  // namespace hm
