// 金钱卦: the coin-divination window. Six throws (or the automatic draw)
// give a hexagram whose short line and reading it shows; the reading can be
// saved as a text file or printed.
#pragma once

#include <QDialog>
#include <array>

#include "divination/coin.h"

class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;

namespace hm {

namespace ui {
class PaneView;
}

class TFrmQigua : public QDialog {
  Q_OBJECT

 public:
  explicit TFrmQigua(QWidget* parent, CoinDraw draw = EntropyDraw());

  // Opens a fresh window modally, discarding one still open.
  static void Open(QWidget* parent);

  // The folder a PDF goes to when no printer is installed.
  static QString PdfFolder();

 private:
  QString recordName() const;
  void FormCreate();
  void RzBitBtn11Click();  // 重新起卦, and either radio button
  void ThrowCoin(int k);   // 投第1币 ... 投第6币
  void RzBitBtn1Click();   // 查看起卦
  void RzBitBtn2Click();   // 保存
  void RzBitBtn3Click();   // 打印
  void RzBitBtn4Click();   // 关闭
  void showCast();

  CoinCast cast_;
  QRadioButton* RzRadioButton1;  // 投币
  QRadioButton* RzRadioButton2;  // 电脑自动
  std::array<QLabel*, kCoinCount> coinImages_{};
  std::array<QLabel*, kCoinCount> coinCaptions_{};  // 未投, or the face it shows
  std::array<QPushButton*, kCoinCount> throwButtons_{};
  QLabel* Label9;
  ui::PaneView* RzMemo1;
};

}  // namespace hm
