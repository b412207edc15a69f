// 姓氏起源: the surname-origin window. The user types a surname or picks one
// of the stored surnames and reads where it comes from.
#pragma once

#include <QStringList>

#include "ui/small_window.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace hm {

class TFrmNameCome : public ui::SmallWindow {
  Q_OBJECT

 public:
  // Fills the list of surnames and puts `surname` into the field; throws
  // StoreError when the store cannot be read, so the command that opens the
  // window reports it.
  explicit TFrmNameCome(QWidget* parent = nullptr, const QString& surname = QString());

  // The stored surnames in the order a Chinese reader looks for them: by
  // their pinyin readings, not by character codes.
  static QStringList SortedForReaders(QStringList surnames);

 private:
  void FormCreate();
  void RzButton1Click();  // 开始搜索
  void RzButton2Click();  // 关闭

  QComboBox* RzComboBox1;
  QPushButton* RzButton1;
  QPushButton* RzButton2;
  QPlainTextEdit* RzMemo1;
};

}  // namespace hm
