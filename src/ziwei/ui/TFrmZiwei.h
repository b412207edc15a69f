// 紫微斗数: the window of the Purple Star chart. It paints the chart of the
// person in the main window's entry strip as the traditional square, shows
// the 命宫 reading under it and the text of any palace or star clicked, and
// prints the chart, exports it as PDF and saves it as a PNG picture.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/small_window.h"
#include "ziwei/chart.h"
#include "ziwei/ui/chart_painter.h"

class QPrinter;
class QTextBrowser;

namespace hm {

class MainState;

// The painted chart. It scales the logical square to its size, so it is
// drawn at the screen's own resolution (crisp at any device pixel ratio).
class ZiweiChartView : public QWidget {
  Q_OBJECT

 public:
  ZiweiChartView(const ZiweiChart& chart, std::string person, QWidget* parent);

  int Selected() const { return selected_; }
  // What a click at this widget position picks; nullptr for none.
  const ChartHit* HitAt(const QPointF& pos) const;

 signals:
  void Picked(const ChartHit& hit);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRectF square() const;

  const ZiweiChart& chart_;
  std::string person_;
  int selected_ = -1;
  std::vector<ChartHit> hits_;
};

class TFrmZiwei : public ui::SmallWindow {
  Q_OBJECT

 public:
  TFrmZiwei(QWidget* parent, const ZiweiBirth& birth, const std::string& person = {});

  // Opens the chart of the entry strip's person (紫微斗数 on the 周易 page
  // and in the 周易 menu). Throws Notice or ConversionError as the entry does.
  static void Open(QWidget* parent, MainState& state);

  const ZiweiChart& Chart() const { return chart_; }
  QString ReadingText() const;
  ZiweiChartView* View() const { return view_; }

  // The chart and the 命宫 reading as a picture, `scale` device pixels per
  // logical unit of the square.
  QImage RenderImage(double scale) const;
  // Writes the printed page as an A4 PDF; an empty text on success, else why
  // it failed.
  QString ExportPdf(const QString& path) const;

 private:
  void showPick(const ChartHit& hit);
  void PrintPage(QPrinter* printer) const;
  void RzBitBtn1Click();  // 打印...
  void RzBitBtn2Click();  // 导出PDF...
  void RzBitBtn3Click();  // 保存图片...

  ZiweiChart chart_;
  std::string person_;
  std::string soulReading_;
  ZiweiChartView* view_;
  QTextBrowser* RzMemo1;
};

}  // namespace hm
