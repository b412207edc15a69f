// 黄道吉日: the almanac window. It opens on today's date with that day's
// entry and looks up any date the user picks or types.
#pragma once

#include <optional>

#include "base/dates.h"
#include "ui/small_window.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hm {

class WindowRegistry;

class TFormHuangdao : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFormHuangdao(QWidget* parent = nullptr);
  // The day the window shows when it first opens (today unless set before
  // it is shown): the 择吉日 list opens the almanac on a day it found.
  void OpenOn(const Date& day) { openOn_ = day; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void RzBitBtn1Click();  // 测算
  void RzBitBtn2Click();  // 关闭

  QComboBox* SYear;
  QComboBox* SMonth;
  QComboBox* Sday;
  QPushButton* RzBitBtn1;
  QPushButton* RzBitBtn2;
  QLabel* Label1;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  bool shown_ = false;
  std::optional<Date> openOn_;
};

// 黄道吉日 (and the input strip's 本日吉日): a fresh almanac window each time.
void RegisterAlmanacWindows(WindowRegistry& r);

}  // namespace hm
