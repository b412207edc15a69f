// Paints the Purple Star chart as the traditional square: twelve palace
// cells round a centre block, in a logical box of kChartSide units that the
// caller scales to the screen, the printed page or an image.
#pragma once

#include <QRectF>
#include <string>
#include <vector>

#include "base/dates.h"
#include "ziwei/chart.h"

class QPainter;

namespace hm {

inline constexpr double kChartSide = 720.0;

// What a click on the chart can pick: a palace, or a star within it.
struct ChartHit {
  QRectF rect;  // in the logical box
  int branch = 0;
  int major = -1;  // MajorStar, or -1
  int minor = -1;  // MinorStar, or -1
};

// Paints the chart into the logical box (0, 0, kChartSide, kChartSide) of
// the painter's current transform. `selected`: the branch of the palace the
// user picked, -1 for none. Returns the places a click can pick, stars
// before palaces.
std::vector<ChartHit> PaintZiweiChart(QPainter& painter, const ZiweiChart& chart, const std::string& person,
                                      const Date& today, int selected);

}  // namespace hm
