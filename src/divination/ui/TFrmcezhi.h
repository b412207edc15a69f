// 测字算命: the window in which the user writes the three characters of the
// three-character divination; the main window writes the verse into its pane.
#pragma once

#include <array>
#include <string>

#include "ui/small_window.h"

class QKeyEvent;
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

  // 诸葛测字, 测字论命, 诸葛神数: shows a fresh window modally; when 测算
  // closes it, the divination of the three characters is written into the
  // pane. Closed any other way, the pane keeps what it showed.
  static void dxBarButton12Click(QWidget* parent, Pane& pane);

 protected:
  // Enter in the first two fields moves on to the next one; in the third
  // it runs 测算, the default button.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RzBitBtn1Click();  // 测算: closes with OK, unless all fields are empty
  void RzBitBtn2Click();  // 清除
  void RzBitBtn3Click();  // 关闭: closes with cancel

  QLineEdit* RzEdit1;
  QLineEdit* RzEdit2;
  QLineEdit* RzEdit3;
  QPushButton* RzBitBtn1;
};

}  // namespace hm
