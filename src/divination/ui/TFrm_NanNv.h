// 生男生女: the folk chart of a child's sex by the mother's nominal age and
// the lunar month of conception, in two parts, and a short article.
#pragma once

#include <QFont>
#include <QRect>
#include <QWidget>

#include "ui/small_window.h"

namespace hm {

// One part of the chart: a column per nominal age, a row per lunar month,
// 男 or 女 in every cell, drawn from the chart's table.
class ConceptionChartView : public QWidget {
  Q_OBJECT

 public:
  ConceptionChartView(int firstAge, int lastAge, const QString& title, QWidget* parent = nullptr);

  int FirstAge() const { return firstAge_; }
  int LastAge() const { return lastAge_; }
  QString Title() const { return title_; }
  // The text of the cell for a lunar month (1..12) and an age of this part.
  QString CellText(int month, int age) const;

  // Where the corner cell's two labels go: the age label in the triangle
  // above the diagonal (top right), the month label in the one below it
  // (bottom left), neither touching the diagonal or the cell's border; the
  // font is made smaller until both fit.
  struct CornerLayout {
    QFont font;
    QRect ageLabel;
    QRect monthLabel;
  };
  static CornerLayout LayOutCorner(const QRect& corner, const QFont& base);
  static QString CornerAgeLabel() { return QStringLiteral("怀孕年龄"); }
  static QString CornerMonthLabel() { return QStringLiteral("月份"); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int firstAge_;
  int lastAge_;
  QString title_;
};

class TFrm_NanNv : public ui::SmallWindow {
  Q_OBJECT

 public:
  explicit TFrm_NanNv(QWidget* parent = nullptr);
};

}  // namespace hm
