// Paints the practitioner's Four Pillars chart on a sheet of kPaipanWidth x
// kPaipanHeight logical units that the caller scales to the screen, the
// printed page or a picture: the four pillars coloured by element with
// everything read beside them, the relations among the branches as links,
// the five elements as bars, the luck pillars along a life line and the
// flow years of one of them. Every text it draws is also returned as a
// cell, so the window and its tests can ask what stands where.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "base/dates.h"
#include "paipan/chart.h"

class QPainter;

namespace hm {

inline constexpr double kPaipanWidth = 960.0;
inline constexpr double kPaipanHeight = 1022.0;

// The colours of a sheet. The light sheet is the printed one; the dark one
// follows a dark desktop theme. The element colours differ in brightness
// as well as hue, and every stem and branch also carries its element's
// name, so a greyscale print keeps them apart.
struct PaipanPalette {
  QColor paper, ink, muted, rule, band, highlight, highlightRule, selected;
  QColor elements[5];  // 木 火 土 金 水
  static PaipanPalette Light();
  static PaipanPalette Dark();
};

// What is drawn where. `kind` says which part of the chart the text belongs
// to; `column` is the pillar (0 年 .. 3 时), the luck pillar (0 .. 9), the
// flow year (0 .. 9) or the element (0 木 .. 4 水); `row` orders several
// cells of one kind in one column (the hidden stems).
enum class PaipanCellKind {
  Title,
  StemGod,
  Stem,
  Branch,
  HiddenStem,
  HiddenGod,
  NaYin,
  LifeStage,
  Empty,
  Palace,  // column 0 命宫, 1 身宫, 2 胎元, 3 胎息
  Relation,
  Note,
  Luck,  // the whole box of a luck pillar: a click on it picks it
  FlowYear,
  ElementBar,
  Season,
};

struct PaipanCell {
  PaipanCellKind kind;
  int column = 0;
  int row = 0;
  QRectF rect;          // in the sheet's logical units: the text's own extent, a luck pillar's box
  QString text;         // what is written there
  bool marked = false;  // the current luck pillar, the day master's element
};

struct PaipanPaintOptions {
  QString person;         // the name written in the heading, may be empty
  Date today;             // decides the current luck pillar and flow year
  int selectedLuck = -1;  // the luck pillar whose flow years are listed; -1: the current one
  PaipanPalette palette = PaipanPalette::Light();
};

// Paints the chart into (0, 0, kPaipanWidth, kPaipanHeight) of the
// painter's current transform and returns the cells drawn.
std::vector<PaipanCell> PaintPaipanChart(QPainter& painter, const paipan::PaipanChart& chart,
                                         const PaipanPaintOptions& options);

// The luck pillar whose flow years the sheet lists: the selected one, else
// the one running in today's year, else the first.
int ListedLuck(const paipan::PaipanChart& chart, const PaipanPaintOptions& options);

}  // namespace hm
