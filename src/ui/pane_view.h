// The view of a result pane: a read-only fixed-width text area that shows
// the lines of a core Pane, returns to the first line when the pane asks for
// it, follows a chosen font size and prints in that font. The main window and
// the reading windows with a pane of their own share it.
//
// How a line meets the view's width: prose wraps. A table (two or more
// lines in a row laid out in columns) is never broken, and a scroll bar
// shows what lies beyond the edge. A single line in columns, such as the
// header of a report, is broken between its items when it is wider than
// the view; a separator (a rule of dashes, ─ or ═) is shortened to the
// width. Both only change what is shown: the pane's lines, saved and
// compared, stay as the reading wrote them.
#pragma once

#include <QString>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFontMetricsF;
class QPrinter;
class QTextDocument;

namespace hm {
class Pane;
}

namespace hm::ui {

class PaneView : public QTextEdit {
  Q_OBJECT

 public:
  PaneView(QWidget* parent, int points);

  // Shows the pane's lines (the text is replaced only when they changed, so
  // the reader's place is kept) and returns to the first line when the pane
  // asked for it since scrollRequestsBefore. Visibility is the window's.
  void ShowPane(const Pane& pane, int scrollRequestsBefore);
  // The report face at this size; printing follows it.
  void SetPointSize(int points);
  // Prints the lines in the view's current font inside the page layout's
  // margins.
  void Print(QPrinter* printer);
  // The document Print lays out on the printer's pages: the view's lines
  // and font, no margin of its own, pages as large as the printable area.
  std::unique_ptr<QTextDocument> PrintDocument(QPrinter* printer) const;

  // True for a line laid out in columns: a run of two or more blanks
  // stands between two items.
  static bool IsColumnLine(const QString& line);
  // True for a separator: a rule drawn with one repeated character (at
  // least eight in a row), which makes up most of the line; a title may
  // stand in it ("--【血型论命】------").
  static bool IsSeparatorLine(const QString& line);

  // One line as laid out: its text, and whether it must stay on one row.
  struct ShownLine {
    QString text;
    bool keepWhole = false;
  };
  // The lines laid out for `available` pixels of width, `width` measuring a
  // text in the view's face; an available width of zero or less fits
  // everything.
  static std::vector<ShownLine> FitLines(const std::vector<QString>& lines, qreal available,
                                         const std::function<qreal(const QString&)>& width);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Lays the pane's lines out again for the view's width and font; the
  // reader's place is kept. `force` renders even when nothing changed.
  void render(bool force);
  std::vector<ShownLine> fittedLines(const QFontMetricsF& metrics, qreal available) const;

  std::vector<std::string> shownLines_;
  std::vector<ShownLine> rendered_;
};

}  // namespace hm::ui
