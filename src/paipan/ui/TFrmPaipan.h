// 八字排盘: the window of the practitioner's Four Pillars chart. An entry
// panel (date solar or lunar, time to the minute, sex, name, birthplace
// with completion from the gazetteer, true solar time, the late-子
// convention) beside the painted chart; a click on a luck pillar lists its
// flow years. The chart is copied as the text `hengmu-cli chart` prints,
// saved as a picture, exported as an A4 PDF and printed.
#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "base/dates.h"
#include "paipan/chart.h"
#include "paipan/ui/chart_painter.h"

class QCheckBox;
class QComboBox;
class QCompleter;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStringListModel;
class QTimeEdit;

namespace hm {

class MainState;
struct EntryFields;

// What the entry panel holds.
struct PaipanEntry {
  std::string name;
  bool male = true;
  bool lunar = false;
  bool leapMonth = false;  // lunar dates only
  int year = 1980, month = 1, day = 1;
  int hour = 0, minute = 0;
  std::string place;  // a gazetteer name, a label from the completion list, a longitude, or empty
  bool trueSolar = false;
  paipan::ZiConvention zi = paipan::ZiConvention::SameDay;
};

// The entry strip of the main window as the panel's first entry: its
// date (solar or lunar), the hour item's hour at minute 0, sex and name.
// A field that does not read keeps the panel's default.
PaipanEntry PaipanEntryFromFields(const EntryFields& fields);

// The painted sheet, scaled to the widget with its proportions kept, so it
// is drawn at the screen's own resolution.
class PaipanChartView : public QWidget {
  Q_OBJECT

 public:
  explicit PaipanChartView(QWidget* parent);

  void SetChart(const paipan::PaipanChart* chart, const PaipanPaintOptions& options);
  const PaipanPaintOptions& Options() const { return options_; }
  // The cells of the last painting (painting now if none was made yet).
  const std::vector<PaipanCell>& Cells();
  // The widget position of a point of the sheet, and the luck pillar a
  // click at a widget position picks (-1: none).
  QPointF WidgetPoint(const QPointF& sheet) const;
  int LuckAt(const QPointF& pos);

 signals:
  void LuckPicked(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRectF sheet() const;
  void paintSheet(QPainter& p);

  const paipan::PaipanChart* chart_ = nullptr;
  PaipanPaintOptions options_;
  std::vector<PaipanCell> cells_;
  bool painted_ = false;
};

class TFrmPaipan : public QDialog {
  Q_OBJECT

 public:
  TFrmPaipan(QWidget* parent, const PaipanEntry& entry);

  // Opens a window on the entry strip's person (八字排盘 on the 周易 page,
  // 四柱八字 on the 算命 page, 八字排盘... in the 算命 menu).
  static void Open(QWidget* parent, MainState& state);

  // The entry panel as it stands.
  PaipanEntry Entry() const;
  void SetEntry(const PaipanEntry& entry);
  // 排盘: draws the chart of the panel's entry. A date, time or place that
  // does not read is said in a notice and the chart drawn before stays.
  bool Draw();

  // The chart drawn, nullptr while none could be drawn.
  const paipan::PaipanChart* Chart() const { return chart_ ? &*chart_ : nullptr; }
  PaipanChartView* View() const { return view_; }
  // The day that decides the current luck pillar (today unless a test pins it).
  void SetToday(const Date& today);

  // The chart as `hengmu-cli chart` prints it.
  QString ChartText() const;
  // The sheet as a picture, `scale` device pixels per logical unit; with
  // the light palette, as printed.
  QImage RenderImage(double scale) const;
  // Writes the printed page as an A4 PDF; an empty text on success, else why.
  QString ExportPdf(const QString& path) const;
  // Writes the picture at print resolution as PNG; an empty text on success.
  QString SavePicture(const QString& path) const;
  // The places the completion list offers for a text typed in the
  // birthplace field.
  QStringList PlaceSuggestions() const;

  // Device pixels per logical unit of a saved picture: about 300 dots per
  // inch across the width of a printed A4 page.
  static constexpr double kPictureScale = 2.5;

 private:
  void buildPanel();
  void placeEdited(const QString& text);
  void showLuck(int index);
  // The entry as the chart's input; throws Notice for a date that does not
  // exist or a place that is not found.
  paipan::PaipanInput readInput() const;
  PaipanPaintOptions paintOptions(bool screen) const;
  void printPage(QPrinter* printer) const;
  void copyClicked();
  void pictureClicked();
  void pdfClicked();
  void printClicked();

  std::optional<paipan::PaipanChart> chart_;
  std::string person_;
  Date today_;
  bool todayPinned_ = false;
  int selectedLuck_ = -1;
  QHash<QString, paipan::Place> offered_;  // the completion list's labels and their places

  QLineEdit* name_;
  QComboBox* sex_;
  QComboBox* calendar_;
  QCheckBox* leap_;
  QSpinBox* year_;
  QSpinBox* month_;
  QSpinBox* day_;
  QTimeEdit* time_;
  QLineEdit* place_;
  QCompleter* completer_;
  QStringListModel* suggestions_;
  QCheckBox* trueSolar_;
  QComboBox* zi_;
  QPushButton* draw_;
  PaipanChartView* view_;
};

}  // namespace hm
