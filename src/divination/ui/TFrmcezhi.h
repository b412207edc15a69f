// 测字算命: the window in which the user writes the three characters of the
// three-character divination; the main window writes the verse into its pane.
#pragma once

#include <array>
#include <string>

#include "ui/small_window.h"

class QLineEdit;
class QPushButton;

namespace hm {

class Pane;

class TFrmcezhi : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrmcezhi(QWidget* parent);

  // The three field texts as typed.
  std::array<std::string, 3> FieldTexts() const;

  // 诸葛测字, 测字论命, 诸葛神数: shows a fresh window modally; when it
  // closes, the divination of what 测算 handed over (nothing when it was
  // closed any other way) is written into the pane.
  static void dxBarButton12Click(QWidget* parent, Pane& pane);

 private:
  void RzBitBtn1Click();  // 测算: closes with OK
  void RzBitBtn2Click();  // 清除
  void RzBitBtn3Click();  // 关闭: closes with cancel

  QLineEdit* RzEdit1;
  QLineEdit* RzEdit2;
  QLineEdit* RzEdit3;
  QPushButton* RzBitBtn1;
};

}  // namespace hm
