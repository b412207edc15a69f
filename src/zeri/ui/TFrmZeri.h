// 择吉日: the window of the 吉日 page's 24 buttons. It lists the good days of
// an undertaking between two dates, can leave out the days that clash with
// the person's animal sign, and keeps the list as text (copy, save, print).
// A double-click on a day opens the almanac on it.
#pragma once

#include <string>

#include "base/pane.h"
#include "ui/small_window.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace hm {

namespace ui {
class PaneView;
}

class WindowRegistry;
struct ZeriActivity;

class TFrmZeri : public ui::SmallWindow {
  Q_OBJECT

 public:
  // activity: the undertaking selected at opening (nullptr: the first);
  // animal: the sign of the person in the entry strip, empty when the strip
  // holds no birth date that converts.
  TFrmZeri(QWidget* parent, const ZeriActivity* activity, std::string animal);

  // The lines that copy, save and print hand on: a heading, then the days.
  const Pane& Report() const { return report_; }

  // Test hook: the folder a PDF is offered in when no printer is installed.
  static QString PdfFolder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FindClick();
  void CopyClick();
  void SaveClick();
  void PrintClick();
  void ResultGridDoubleClick(int row);

  QListWidget* ActivityList;
  QDateEdit* FromDate;
  QDateEdit* ToDate;
  QCheckBox* AvoidClash;
  QLabel* AnimalLabel;
  QPushButton* FindButton;
  QTableWidget* ResultGrid;
  QPushButton* CopyButton;
  QPushButton* SaveButton;
  QPushButton* PrintButton;
  QPushButton* CloseButton;
  ui::PaneView* printView_;

  std::string animal_;
  Pane report_;
  bool shown_ = false;
};

// 开市吉日 .. 挂匾吉日 and 择吉日...: a fresh window each time, beside the main
// window.
void RegisterZeriWindows(WindowRegistry& r);

}  // namespace hm
