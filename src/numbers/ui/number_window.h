// The window shared by the three number readings: an entry field that takes
// digits only, the buttons 测算 and 关闭, and the result group 测算结果 with
// the number, 状态, 吉凶 and 具体表现.
#pragma once

#include <functional>
#include <string_view>

#include "numbers/number_readings.h"
#include "ui/small_window.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace hm {

class NumberWindow : public ui::SmallWindow {
  Q_OBJECT

 public:
  using Reading = std::function<NumberReading(std::string_view fieldText)>;

  struct Texts {
    QString fieldLabel;     // before the entry field: "输入号码："
    QString numberCaption;  // first caption of the result group: "手机号码是："
    QString hint;           // under the entry field; none when empty
    QString note;           // under the result group; none when empty
  };

  NumberWindow(QWidget* parent, const char* objectName, const QString& caption, QSize clientSize, const Texts& texts,
               int maxLength, Reading reading);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key filter of the field: true when the key is used up here.
  bool edtmunKeyPress(const QKeyEvent* key);
  void RzButton1Click();  // 测算
  void RzButton2Click();  // 关闭

  Reading reading_;

  QLineEdit* edtmun;
  QPushButton* RzButton1;
  QPushButton* RzButton2;
  QGroupBox* RzGroupBox1;
  QLabel* LabNumber;
  QLabel* LabState;
  QLabel* LabVerdict;
  QLabel* LabDetail;
};

}  // namespace hm
