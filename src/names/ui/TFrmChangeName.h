// 取名宝典: the name-choosing window. It lists stroke counts of a given name
// that suit the surname, shows the characters of the chosen counts and tests
// a trial name typed into its own field.
#pragma once

#include <vector>

#include "base/pane.h"
#include "names/name_choosing.h"
#include "ui/small_window.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace hm {

namespace ui {
class PaneView;
}

class TFrmChangeName : public ui::SmallWindow {
  Q_OBJECT

 public:
  // surname: the main window's stored surname, shown read-only in the test
  // group and the base of every search.
  TFrmChangeName(QWidget* parent, const QString& surname);

  const std::vector<StrokeCandidate>& Candidates() const { return candidates_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void RzRadioButton1Click();  // either mode button
  void RzButton1Click();       // 取名
  void RzButton2Click();       // 关闭
  void RzButton3Click();       // 确认测算

  // Rebuilds the candidate list for the chosen mode on the surname field.
  void fillCandidates(EntryWording wording);
  int characters() const;

  std::vector<StrokeCandidate> candidates_;
  Pane result_;

  QRadioButton* RzRadioButton1;  // 一个字名
  QRadioButton* RzRadioButton2;  // 两个字名
  QComboBox* ComboBCode;
  QPushButton* RzButton1;
  QPushButton* RzButton2;
  QPlainTextEdit* NameOne;
  QPlainTextEdit* NameTwo;
  QGroupBox* RzGroupBox1;
  QLineEdit* RzEdit1;  // 姓
  QLineEdit* RzEdit2;  // 名
  QPushButton* RzButton3;
  QGroupBox* RzGroupBox2;
  ui::PaneView* RzMemo1;
};

}  // namespace hm
