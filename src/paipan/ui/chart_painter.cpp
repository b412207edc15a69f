#include "paipan/ui/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "calendar/lunar.h"
#include "calendar/sexagenary.h"
#include "paipan/traditions.h"
#include "ui/fonts.h"
#include "ui/widgets.h"

namespace hm {

using namespace paipan;

namespace {

// The sheet's grid, in logical units.
constexpr double kMargin = 28;
constexpr double kRight = kPaipanWidth - kMargin;
constexpr double kLabelLeft = kMargin;
constexpr double kColumnLeft = 100;
constexpr double kColumnWidth = 122;
constexpr double kPillarStep = 130;
constexpr double kPanelLeft = 640;
constexpr double kPanelWidth = kRight - kPanelLeft;

constexpr double kTableTop = 112;
constexpr double kTitleRow = 28, kTextRow = 28, kGlyphRow = 74, kHiddenRow = 84;

constexpr double kNotesTop = 606;
constexpr double kLuckTop = kNotesTop + 96;
constexpr double kLuckGap = 6;  // ten boxes across the sheet
constexpr double kLuckWidth = (kRight - kMargin - 9 * kLuckGap) / 10;
constexpr double kLuckHeight = 118;

const char* const kColumnNames[4] = {"年柱", "月柱", "日柱", "时柱"};
const char* const kPalaceNames[4] = {"命宫", "身宫", "胎元", "胎息"};

QFont sans(double pixels, bool bold = false) {
  QFont f = ui::CjkFont(9, bold);
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

QFont serif(double pixels, bool bold = false) {
  QFont f = ui::CjkSerifFont(9);
  f.setBold(bold);
  f.setPixelSize(static_cast<int>(pixels));
  return f;
}

double columnLeft(int i) {
  return kColumnLeft + i * kPillarStep;
}

double columnCentre(int i) {
  return columnLeft(i) + kColumnWidth / 2;
}

// 阳木, 阴火 ...: the polarity and element of a stem.
QString stemTag(int stem) {
  return QString::fromUtf8(IsYangStem(stem) ? "阳" : "阴") + ui::Q(ElementName(StemElement(stem)));
}

// A branch takes the polarity of its main-qi stem's position: 子寅辰午申戌
// are yang.
QString branchTag(int branch) {
  return QString::fromUtf8(branch % 2 == 0 ? "阳" : "阴") + ui::Q(ElementName(BranchElement(branch)));
}

class Sheet {
 public:
  Sheet(QPainter& p, const PaipanChart& c, const PaipanPaintOptions& o) : p_(p), c_(c), o_(o), pal_(o.palette) {}

  std::vector<PaipanCell> Paint() {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::TextAntialiasing, true);
    p_.fillRect(QRectF(0, 0, kPaipanWidth, kPaipanHeight), pal_.paper);
    heading();
    pillars();
    relations();
    palaces();
    elements();
    legend();
    notes();
    luck();
    flowYears();
    p_.restore();
    return std::move(cells_);
  }

 private:
  // Writes a text in a box and remembers it as a cell.
  void text(PaipanCellKind kind, int column, int row, const QRectF& box, const QString& s, const QFont& font,
            const QColor& colour, int flags = Qt::AlignCenter, bool marked = false) {
    p_.setFont(font);
    p_.setPen(colour);
    QRectF used;
    p_.drawText(box, flags, s, &used);
    cells_.push_back({kind, column, row, used, s, marked});
  }

  void rule(double y, double left = kMargin, double right = kRight) {
    p_.setPen(QPen(pal_.rule, 1));
    p_.drawLine(QPointF(left, y), QPointF(right, y));
  }

  QColor element(int e) const { return pal_.elements[e]; }

  // A pillar written in one line, stem and branch each in its element's colour.
  void pillarText(PaipanCellKind kind, int column, const QRectF& box, const Pillar& pillar, double size) {
    const QFont f = serif(size, true);
    const QFontMetricsF m(f);
    const QString stem = ui::Q(StemName(pillar.Stem)), branch = ui::Q(BranchName(pillar.Branch));
    const double w = m.horizontalAdvance(stem) + m.horizontalAdvance(branch);
    double x = box.center().x() - w / 2;
    const double baseline = box.center().y() + (m.ascent() - m.descent()) / 2;
    p_.setFont(f);
    p_.setPen(element(StemElement(pillar.Stem)));
    p_.drawText(QPointF(x, baseline), stem);
    x += m.horizontalAdvance(stem);
    p_.setPen(element(BranchElement(pillar.Branch)));
    p_.drawText(QPointF(x, baseline), branch);
    cells_.push_back({kind, column, 0, box, ui::Q(pillar.Text()), false});
  }

  void heading() {
    const QFont title = serif(30, true);
    text(PaipanCellKind::Title, 0, 0, QRectF(kMargin, 20, 170, 44), QStringLiteral("八字排盘"), title, pal_.ink,
         Qt::AlignLeft | Qt::AlignVCenter);
    QString who = o_.person.isEmpty() ? QString() : o_.person + QStringLiteral("  ");
    who += QString::fromUtf8(c_.input.male ? "乾造（男）" : "坤造（女）");
    text(PaipanCellKind::Title, 1, 0, QRectF(kMargin + 176, 26, 400, 36), who, sans(19, true), pal_.ink,
         Qt::AlignLeft | Qt::AlignVCenter);

    const ClockTime& in = c_.input.clock;
    QString birth = QStringLiteral("公历 ") + ui::Q(FormatClock(in));
    const LunarDate lunar = SolarToLunar(Date{in.year, in.month, in.day});
    if (lunar.Year != 0)
      birth += QStringLiteral("　农历 ") + ui::Q(PillarOfNumber(lunar.Year - 4).Text()) + QStringLiteral("年") +
               ui::Q(LunarMonthName(lunar.Month, lunar.IsLeap)) + ui::Q(LunarDayName(lunar.Day));
    QString where;
    char lon[32];
    std::snprintf(lon, sizeof lon, "%.2f°", std::abs(c_.clock.longitude));
    const QString degrees = QString::fromUtf8(c_.clock.longitude < 0 ? "西经" : "东经") + QString::fromUtf8(lon);
    where = c_.input.place ? ui::Q(c_.input.place->Label()) + QStringLiteral("　") + degrees : degrees;
    text(PaipanCellKind::Title, 2, 0, QRectF(kMargin, 66, kRight - kMargin, 24), birth + QStringLiteral("　　") + where,
         sans(15), pal_.muted, Qt::AlignLeft | Qt::AlignVCenter);
    rule(98);
  }

  void pillars() {
    double y = kTableTop;
    // Row labels and the light bands behind every other row.
    struct Row {
      const char* label;
      double height;
    };
    const std::array<Row, 8> rows = {{{"", kTitleRow},
                                      {"十神", kTextRow},
                                      {"天干", kGlyphRow},
                                      {"地支", kGlyphRow},
                                      {"藏干", kHiddenRow},
                                      {"纳音", kTextRow},
                                      {"地势", kTextRow},
                                      {"旬空", kTextRow}}};
    std::array<double, 8> top{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
      top[r] = y;
      if (r % 2 == 1 && rows[r].height == kTextRow)
        p_.fillRect(QRectF(kLabelLeft, y, columnLeft(3) + kColumnWidth - kLabelLeft, rows[r].height), pal_.band);
      if (*rows[r].label)
        text(PaipanCellKind::Title, 0, static_cast<int>(r),
             QRectF(kLabelLeft, y, kColumnLeft - kLabelLeft - 8, rows[r].height), QString::fromUtf8(rows[r].label),
             sans(14), pal_.muted, Qt::AlignLeft | Qt::AlignVCenter);
      y += rows[r].height;
    }
    tableBottom_ = y;

    for (int i = 0; i < 4; ++i) {
      const PillarColumn& col = c_.columns[i];
      const double x = columnLeft(i);
      const bool day = i == 2;
      text(PaipanCellKind::Title, i, 1, QRectF(x, top[0], kColumnWidth, kTitleRow), QString::fromUtf8(kColumnNames[i]),
           sans(15, true), day ? pal_.highlightRule : pal_.ink);
      text(PaipanCellKind::StemGod, i, 0, QRectF(x, top[1], kColumnWidth, kTextRow), ui::Q(col.stemGod), sans(15, day),
           day ? pal_.highlightRule : pal_.ink);
      glyph(PaipanCellKind::Stem, i, QRectF(x, top[2] + 3, kColumnWidth, kGlyphRow - 6),
            ui::Q(StemName(col.pillar.Stem)), StemElement(col.pillar.Stem), stemTag(col.pillar.Stem), day);
      glyph(PaipanCellKind::Branch, i, QRectF(x, top[3] + 3, kColumnWidth, kGlyphRow - 6),
            ui::Q(BranchName(col.pillar.Branch)), BranchElement(col.pillar.Branch), branchTag(col.pillar.Branch),
            false);

      // Hidden stems, main qi first, each with its ten god.
      const double line = kHiddenRow / 3;
      for (std::size_t k = 0; k < col.hidden.size(); ++k) {
        const double ly = top[4] + static_cast<double>(k) * line;
        const int s = col.hidden[k];
        // The stem and its god as one group under the middle of the column.
        const double left = x + (kColumnWidth - 60) / 2;
        text(PaipanCellKind::HiddenStem, i, static_cast<int>(k), QRectF(left, ly, 24, line), ui::Q(StemName(s)),
             serif(19, true), element(StemElement(s)));
        text(PaipanCellKind::HiddenGod, i, static_cast<int>(k), QRectF(left + 30, ly, 34, line),
             ui::Q(col.hiddenGods[k]), sans(14), k == 0 ? pal_.ink : pal_.muted, Qt::AlignLeft | Qt::AlignVCenter);
      }
      text(PaipanCellKind::NaYin, i, 0, QRectF(x, top[5], kColumnWidth, kTextRow), ui::Q(col.naYin), sans(14),
           pal_.ink);
      text(PaipanCellKind::LifeStage, i, 0, QRectF(x, top[6], kColumnWidth, kTextRow), ui::Q(col.lifeStage), sans(14),
           pal_.ink);
      text(PaipanCellKind::Empty, i, 0, QRectF(x, top[7], kColumnWidth, kTextRow), ui::Q(col.empty), sans(14),
           pal_.ink);
    }
    rule(top[2] - 1, kLabelLeft, columnLeft(3) + kColumnWidth);
    rule(top[4] + 1, kLabelLeft, columnLeft(3) + kColumnWidth);
    rule(tableBottom_, kLabelLeft, columnLeft(3) + kColumnWidth);
  }

  // A large stem or branch on a tinted tile of its element, the element
  // named small in the corner.
  void glyph(PaipanCellKind kind, int column, const QRectF& box, const QString& s, int e, const QString& tag,
             bool dayMaster) {
    const QRectF tile = box.adjusted(10, 0, -10, 0);
    QColor tint = element(e);
    tint.setAlphaF(0.10);
    QPainterPath path;
    path.addRoundedRect(tile, 10, 10);
    p_.fillPath(path, tint);
    if (dayMaster) {
      p_.setPen(QPen(pal_.highlightRule, 2));
      p_.drawPath(path);
    }
    text(kind, column, 0, tile.adjusted(0, -2, 0, 0), s, serif(46, true), element(e));
    p_.setFont(sans(11));
    p_.setPen(pal_.muted);
    p_.drawText(tile.adjusted(0, 0, -7, -4), Qt::AlignRight | Qt::AlignBottom, tag);
  }

  // 刑冲合害 as brackets under the branches, one level per overlap, the
  // kind and the two branches written on the bracket.
  void relations() {
    const double top = tableBottom_ + 10;
    const double level = 23;
    std::vector<BranchRelation> rels = c_.relations;
    std::stable_sort(rels.begin(), rels.end(), [](const BranchRelation& a, const BranchRelation& b) {
      return a.second - a.first < b.second - b.first;
    });
    // Short links first, each on the highest level where it meets no other.
    std::vector<std::vector<std::pair<int, int>>> levels;
    std::vector<double> ys;
    for (const BranchRelation& r : rels) {
      std::size_t l = 0;
      for (; l < levels.size(); ++l) {
        bool clash = false;
        for (const auto& [a, b] : levels[l])
          if (!(r.second <= a || r.first >= b)) clash = true;
        if (!clash) break;
      }
      if (l == levels.size()) levels.emplace_back();
      levels[l].push_back({r.first, r.second});
      ys.push_back(top + 13 + static_cast<double>(l) * level);
    }
    // The lines first, then the labels over them.
    for (std::size_t i = 0; i < rels.size(); ++i) {
      const double x1 = columnCentre(rels[i].first), x2 = columnCentre(rels[i].second), y = ys[i];
      const QColor colour = relationColour(rels[i].kind);
      p_.setPen(QPen(colour, 1.6));
      p_.drawLine(QPointF(x1, top), QPointF(x1, y));
      p_.drawLine(QPointF(x2, top), QPointF(x2, y));
      p_.drawLine(QPointF(x1, y), QPointF(x2, y));
      p_.setBrush(colour);
      p_.drawEllipse(QPointF(x1, top), 2.5, 2.5);
      p_.drawEllipse(QPointF(x2, top), 2.5, 2.5);
      p_.setBrush(Qt::NoBrush);
    }
    for (std::size_t i = 0; i < rels.size(); ++i) {
      const double x1 = columnCentre(rels[i].first), x2 = columnCentre(rels[i].second), y = ys[i];
      const QColor colour = relationColour(rels[i].kind);
      const QFont f = sans(13, true);
      const QString label = ui::Q(rels[i].text);
      const double w = QFontMetricsF(f).horizontalAdvance(label) + 14;
      const QRectF box((x1 + x2 - w) / 2, y - 10, w, 20);
      QPainterPath pill;
      pill.addRoundedRect(box, 10, 10);
      p_.fillPath(pill, pal_.paper);
      p_.setPen(QPen(colour, 1.2));
      p_.drawPath(pill);
      text(PaipanCellKind::Relation, rels[i].first, static_cast<int>(i), box, label, f, colour);
    }
    if (rels.empty())
      text(PaipanCellKind::Relation, 0, 0, QRectF(kLabelLeft, top + 4, columnLeft(3) + kColumnWidth - kLabelLeft, 22),
           QStringLiteral("四支之间无刑冲合害"), sans(13), pal_.muted, Qt::AlignHCenter | Qt::AlignVCenter);
  }

  QColor relationColour(const std::string& kind) const {
    if (kind == "合") return element(kWood);
    if (kind == "冲") return element(kFire);
    if (kind == "刑") return element(kWater);
    return element(kEarth);  // 害
  }

  // 命宫 身宫 胎元 胎息 in four tiles beside the pillars.
  void palaces() {
    const Pillar ps[4] = {c_.lifePalace, c_.bodyPalace, c_.conception, c_.breath};
    const double gap = 8, w = (kPanelWidth - 3 * gap) / 4, top = kTableTop, h = 100;
    for (int i = 0; i < 4; ++i) {
      const QRectF box(kPanelLeft + i * (w + gap), top, w, h);
      QPainterPath path;
      path.addRoundedRect(box, 8, 8);
      p_.fillPath(path, pal_.band);
      text(PaipanCellKind::Title, i, 2, QRectF(box.left(), box.top() + 8, w, 20), QString::fromUtf8(kPalaceNames[i]),
           sans(13), pal_.muted);
      pillarText(PaipanCellKind::Palace, i, QRectF(box.left(), box.top() + 30, w, 36), ps[i], 26);
      text(PaipanCellKind::Title, i, 3, QRectF(box.left(), box.top() + 70, w, 20), ui::Q(NaYin(ps[i])), sans(12),
           pal_.muted);
    }
  }

  // The five elements as bars, the day master's element marked, each with
  // its state in the season of the month branch.
  void elements() {
    const double top = kTableTop + 122;
    text(PaipanCellKind::Title, 0, 4, QRectF(kPanelLeft, top, kPanelWidth, 24), QStringLiteral("五行"), sans(16, true),
         pal_.ink, Qt::AlignLeft | Qt::AlignVCenter);
    text(PaipanCellKind::Title, 1, 4, QRectF(kPanelLeft, top, kPanelWidth, 24), QStringLiteral("藏干按本中余气计"),
         sans(12), pal_.muted, Qt::AlignRight | Qt::AlignVCenter);
    double most = 1;
    for (double v : c_.elements) most = std::max(most, v);
    const int monthBranch = c_.columns[1].pillar.Branch;
    const double row = 36, barLeft = kPanelLeft + 34, seasonWidth = 72, barMax = kPanelWidth - 34 - 44 - seasonWidth;
    for (int e = 0; e < kElements; ++e) {
      const double y = top + 34 + e * row;
      const bool dm = e == c_.dayElement;
      if (dm) {
        QPainterPath band;
        band.addRoundedRect(QRectF(kPanelLeft - 6, y - 3, kPanelWidth + 6, row - 2), 6, 6);
        p_.fillPath(band, pal_.highlight);
      }
      text(PaipanCellKind::Title, e, 5, QRectF(kPanelLeft, y, 28, row - 8), ui::Q(ElementName(e)), serif(20, true),
           element(e));
      const double len = std::max(2.0, barMax * c_.elements[e] / most);
      const QRectF bar(barLeft, y + 5, len, row - 18);
      QPainterPath path;
      path.addRoundedRect(bar, 4, 4);
      p_.fillPath(path, element(e));
      char value[16];
      std::snprintf(value, sizeof value, "%.1f", c_.elements[e]);
      cells_.push_back({PaipanCellKind::ElementBar, e, 0, bar, QString::fromUtf8(value), dm});
      p_.setFont(sans(13));
      p_.setPen(pal_.ink);
      p_.drawText(QRectF(bar.right() + 6, y, 40, row - 8), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(value));
      const QString state = ui::Q(SeasonState(e, monthBranch));
      text(PaipanCellKind::Season, e, 0, QRectF(kRight - seasonWidth, y, seasonWidth - 4, row - 8),
           dm ? QStringLiteral("日主·") + state : state, sans(13, dm), dm ? pal_.highlightRule : pal_.muted,
           Qt::AlignRight | Qt::AlignVCenter, dm);
    }
    const double y = top + 34 + 5 * row + 4;
    const QString line = QStringLiteral("日主") + ui::Q(StemName(c_.columns[2].pillar.Stem)) +
                         ui::Q(ElementName(c_.dayElement)) + QStringLiteral("，生于") + ui::Q(BranchName(monthBranch)) +
                         QStringLiteral("月，") + ui::Q(c_.seasonState);
    text(PaipanCellKind::Season, 5, 0, QRectF(kPanelLeft, y, kPanelWidth, 24), line, sans(14, true), pal_.ink,
         Qt::AlignLeft | Qt::AlignVCenter, true);
  }

  // What the colours stand for: the five elements, the kinds of link.
  void legend() {
    const double top = tableBottom_ + 24;
    p_.setPen(QPen(pal_.rule, 1));
    p_.drawLine(QPointF(kPanelLeft, top - 8), QPointF(kRight, top - 8));
    const QFont f = sans(13);
    const QFontMetricsF m(f);
    double x = kPanelLeft;
    for (int e = 0; e < kElements; ++e) {
      QPainterPath chip;
      chip.addRoundedRect(QRectF(x, top + 6, 12, 12), 3, 3);
      p_.fillPath(chip, element(e));
      text(PaipanCellKind::Title, e, 8, QRectF(x + 16, top, 30, 24), ui::Q(ElementName(e)), f, pal_.ink,
           Qt::AlignLeft | Qt::AlignVCenter);
      x += 16 + m.horizontalAdvance(ui::Q(ElementName(e))) + 20;
    }
    x = kPanelLeft;
    const char* const kinds[4] = {"合", "冲", "刑", "害"};
    for (int k = 0; k < 4; ++k) {
      p_.setPen(QPen(relationColour(kinds[k]), 2));
      p_.drawLine(QPointF(x, top + 42), QPointF(x + 18, top + 42));
      text(PaipanCellKind::Title, k, 9, QRectF(x + 22, top + 30, 30, 24), QString::fromUtf8(kinds[k]), f, pal_.ink,
           Qt::AlignLeft | Qt::AlignVCenter);
      x += 22 + m.horizontalAdvance(QString::fromUtf8(kinds[k])) + 20;
    }
  }

  // The corrections of the clock, the late-子 convention and the terms
  // around the birth.
  void notes() {
    const double top = kNotesTop;
    rule(top - 8);
    QString used = QStringLiteral("排盘时间 ") + ui::Q(FormatClock(c_.clock.timeUsed));
    QString corrections;
    for (const std::string& n : c_.clock.notes) corrections += (corrections.isEmpty() ? "" : "；") + ui::Q(n);
    used += QStringLiteral("　　校正：") + (corrections.isEmpty() ? QStringLiteral("无（北京时间）") : corrections);
    used += QStringLiteral("　　晚子时：") +
            QString::fromUtf8(c_.input.zi == ZiConvention::NextDay ? "23 时起换日" : "23 时后仍为当日");
    text(PaipanCellKind::Note, 0, 0, QRectF(kMargin, top, kRight - kMargin, 22), used, sans(14), pal_.ink,
         Qt::AlignLeft | Qt::AlignVCenter);
    const auto jie = [](const JieMoment& j) {
      return ui::Q(SolarTermName(j.index)) + QStringLiteral(" ") + ui::Q(FormatClock(ClockOf(j.utc, kBeijingOffset)));
    };
    text(PaipanCellKind::Note, 1, 0, QRectF(kMargin, top + 24, kRight - kMargin, 22),
         QStringLiteral("节气：") + jie(c_.previousJie) + QStringLiteral(" 之后，") + jie(c_.nextJie) +
             QStringLiteral(" 之前（北京时间）"),
         sans(14), pal_.ink, Qt::AlignLeft | Qt::AlignVCenter);
    rule(top + 54);
  }

  QRectF luckBox(int k) const {
    return QRectF(kMargin + k * (kLuckWidth + kLuckGap), kLuckTop, kLuckWidth, kLuckHeight);
  }

  void luck() {
    const int current = LuckIndexOfYear(c_, o_.today.year);
    listed_ = ListedLuck(c_, o_);
    const QString head = QStringLiteral("大运") + QString::fromUtf8(c_.forward ? "顺行" : "逆行") +
                         QStringLiteral("　出生后 %1 年 %2 个月 %3 天 %4 小时起运，%5 交运")
                             .arg(c_.start.years)
                             .arg(c_.start.months)
                             .arg(c_.start.days)
                             .arg(c_.start.hours)
                             .arg(ui::Q(FormatClock(c_.luckBegins)));
    text(PaipanCellKind::Title, 0, 6, QRectF(kMargin, kLuckTop - 36, kRight - kMargin, 26), head, sans(16, true),
         pal_.ink, Qt::AlignLeft | Qt::AlignVCenter);
    text(PaipanCellKind::Title, 1, 6, QRectF(kMargin, kLuckTop - 36, kRight - kMargin, 26),
         QStringLiteral("岁数为虚岁"), sans(12), pal_.muted, Qt::AlignRight | Qt::AlignVCenter);
    for (int k = 0; k < static_cast<int>(c_.luck.size()); ++k) {
      const LuckPillar& l = c_.luck[static_cast<std::size_t>(k)];
      const QRectF box = luckBox(k);
      QPainterPath path;
      path.addRoundedRect(box, 8, 8);
      const bool now = k == current;
      p_.fillPath(path, now ? pal_.highlight : pal_.band);
      if (now) {
        p_.setPen(QPen(pal_.highlightRule, 2.4));
        p_.drawPath(path);
      } else if (k == listed_) {
        p_.setPen(QPen(pal_.selected, 1.6));
        p_.drawPath(path);
      }
      cells_.push_back({PaipanCellKind::Luck, k, 0, box, ui::Q(l.pillar.Text()), now});
      p_.setFont(sans(12));
      p_.setPen(pal_.muted);
      p_.drawText(QRectF(box.left(), box.top() + 6, box.width(), 16), Qt::AlignCenter,
                  QStringLiteral("%1 岁").arg(l.startAge));
      p_.drawText(QRectF(box.left(), box.top() + 22, box.width(), 16), Qt::AlignCenter, QString::number(l.startYear));
      const QRectF glyphs(box.left(), box.top() + 40, box.width(), 44);
      const QFont f = serif(30, true);
      const QFontMetricsF m(f);
      const QString stem = ui::Q(StemName(l.pillar.Stem)), branch = ui::Q(BranchName(l.pillar.Branch));
      p_.setFont(f);
      p_.setPen(element(StemElement(l.pillar.Stem)));
      const double baseline = glyphs.center().y() + (m.ascent() - m.descent()) / 2;
      const double x = glyphs.center().x() - (m.horizontalAdvance(stem) + m.horizontalAdvance(branch)) / 2;
      p_.drawText(QPointF(x, baseline), stem);
      p_.setPen(element(BranchElement(l.pillar.Branch)));
      p_.drawText(QPointF(x + m.horizontalAdvance(stem), baseline), branch);
      p_.setFont(sans(12));
      p_.setPen(now ? pal_.highlightRule : pal_.muted);
      p_.drawText(QRectF(box.left(), box.bottom() - 28, box.width(), 20), Qt::AlignCenter,
                  now ? QStringLiteral("%1·当前").arg(ui::Q(l.stemGod)) : ui::Q(l.stemGod));
    }
    lifeLine(current);
  }

  // The line of life under the boxes: a tick where each luck pillar
  // begins, today marked on it.
  void lifeLine(int current) {
    const double y = kLuckTop + kLuckHeight + 16;
    p_.setPen(QPen(pal_.muted, 1.4));
    p_.drawLine(QPointF(kMargin, y), QPointF(kRight - 6, y));
    QPainterPath arrow;
    arrow.moveTo(kRight, y);
    arrow.lineTo(kRight - 9, y - 4.5);
    arrow.lineTo(kRight - 9, y + 4.5);
    arrow.closeSubpath();
    p_.fillPath(arrow, pal_.muted);
    for (int k = 0; k < static_cast<int>(c_.luck.size()); ++k) {
      const double x = luckBox(k).left();
      p_.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
    }
    if (current < 0) return;
    const LuckPillar& l = c_.luck[static_cast<std::size_t>(current)];
    const QRectF box = luckBox(current);
    const double share = (o_.today.year - l.startYear + (o_.today.month - 0.5) / 12.0) / 10.0;
    const double x = box.left() + box.width() * std::clamp(share, 0.0, 1.0);
    p_.setBrush(pal_.highlightRule);
    p_.setPen(Qt::NoPen);
    p_.drawEllipse(QPointF(x, y), 5, 5);
    p_.setBrush(Qt::NoBrush);
    p_.setFont(sans(12, true));
    p_.setPen(pal_.highlightRule);
    p_.drawText(QRectF(x - 30, y + 6, 60, 16), Qt::AlignCenter, QString::number(o_.today.year));
  }

  // The ten flow years of the listed luck pillar.
  void flowYears() {
    if (listed_ < 0 || listed_ >= static_cast<int>(c_.luck.size())) return;
    const LuckPillar& l = c_.luck[static_cast<std::size_t>(listed_)];
    const double top = kLuckTop + kLuckHeight + 48;
    text(PaipanCellKind::Title, 0, 7, QRectF(kMargin, top, kRight - kMargin, 24),
         QStringLiteral("流年　%1运（%2—%3）").arg(ui::Q(l.pillar.Text())).arg(l.startYear).arg(l.startYear + 9),
         sans(16, true), pal_.ink, Qt::AlignLeft | Qt::AlignVCenter);
    text(PaipanCellKind::Title, 1, 7, QRectF(kMargin, top, kRight - kMargin, 24), QStringLiteral("点选大运可看其流年"),
         sans(12), pal_.muted, Qt::AlignRight | Qt::AlignVCenter);
    for (int i = 0; i < static_cast<int>(l.years.size()); ++i) {
      const FlowYear& fy = l.years[static_cast<std::size_t>(i)];
      const QRectF box = luckBox(i).translated(0, top + 32 - kLuckTop);
      const QRectF cell(box.left(), box.top(), box.width(), 92);
      const bool now = fy.year == o_.today.year;
      QPainterPath path;
      path.addRoundedRect(cell, 8, 8);
      if (now) {
        p_.fillPath(path, pal_.highlight);
        p_.setPen(QPen(pal_.highlightRule, 2));
      } else {
        p_.setPen(QPen(pal_.rule, 1));
      }
      p_.drawPath(path);
      p_.setFont(sans(13, true));
      p_.setPen(pal_.ink);
      p_.drawText(QRectF(cell.left(), cell.top() + 6, cell.width(), 18), Qt::AlignCenter, QString::number(fy.year));
      pillarText(PaipanCellKind::FlowYear, i, QRectF(cell.left(), cell.top() + 26, cell.width(), 36), fy.pillar, 24);
      cells_.back().text = QStringLiteral("%1 %2 %3岁").arg(fy.year).arg(ui::Q(fy.pillar.Text())).arg(fy.age);
      cells_.back().rect = cell;
      cells_.back().marked = now;
      p_.setFont(sans(12));
      p_.setPen(pal_.muted);
      p_.drawText(QRectF(cell.left(), cell.bottom() - 26, cell.width(), 18), Qt::AlignCenter,
                  QStringLiteral("%1 岁").arg(fy.age));
    }
  }

  QPainter& p_;
  const PaipanChart& c_;
  const PaipanPaintOptions& o_;
  const PaipanPalette& pal_;
  std::vector<PaipanCell> cells_;
  double tableBottom_ = 0;
  int listed_ = -1;
};

}  // namespace

PaipanPalette PaipanPalette::Light() {
  PaipanPalette p;
  p.paper = QColor(0xFF, 0xFD, 0xF8);
  p.ink = QColor(0x2A, 0x25, 0x22);
  p.muted = QColor(0x76, 0x6C, 0x62);
  p.rule = QColor(0xD9, 0xCF, 0xC2);
  p.band = QColor(0xF5, 0xF0, 0xE6);
  p.highlight = QColor(0xFF, 0xEF, 0xC2);
  p.highlightRule = QColor(0xA8, 0x6E, 0x00);
  p.selected = QColor(0x3D, 0x6F, 0xB6);
  // Brightness rises from 水 to 金, so grey prints still tell them apart.
  p.elements[kWood] = QColor(0x2F, 0x8A, 0x3A);
  p.elements[kFire] = QColor(0xC0, 0x28, 0x1E);
  p.elements[kEarth] = QColor(0x9E, 0x6A, 0x1E);
  p.elements[kMetal] = QColor(0xB0, 0x86, 0x00);
  p.elements[kWater] = QColor(0x1A, 0x3F, 0x8F);
  return p;
}

PaipanPalette PaipanPalette::Dark() {
  PaipanPalette p;
  p.paper = QColor(0x1F, 0x21, 0x24);
  p.ink = QColor(0xEC, 0xE6, 0xDC);
  p.muted = QColor(0xA8, 0x9F, 0x93);
  p.rule = QColor(0x45, 0x48, 0x4E);
  p.band = QColor(0x2A, 0x2D, 0x31);
  p.highlight = QColor(0x44, 0x3A, 0x1E);
  p.highlightRule = QColor(0xE3, 0xB3, 0x4A);
  p.selected = QColor(0x86, 0xAE, 0xEE);
  p.elements[kWood] = QColor(0x72, 0xC6, 0x76);
  p.elements[kFire] = QColor(0xF2, 0x6D, 0x60);
  p.elements[kEarth] = QColor(0xD8, 0xA2, 0x5C);
  p.elements[kMetal] = QColor(0xEA, 0xC8, 0x4E);
  p.elements[kWater] = QColor(0x74, 0xA4, 0xF2);
  return p;
}

int ListedLuck(const PaipanChart& c, const PaipanPaintOptions& o) {
  if (o.selectedLuck >= 0 && o.selectedLuck < static_cast<int>(c.luck.size())) return o.selectedLuck;
  const int current = LuckIndexOfYear(c, o.today.year);
  return current >= 0 ? current : 0;
}

std::vector<PaipanCell> PaintPaipanChart(QPainter& painter, const PaipanChart& chart,
                                         const PaipanPaintOptions& options) {
  return Sheet(painter, chart, options).Paint();
}

}  // namespace hm
