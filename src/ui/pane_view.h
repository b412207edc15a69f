// The view of a result pane: a read-only fixed-width text area that shows
// the lines of a core Pane, returns to the first line when the pane asks for
// it, follows a chosen font size and prints in that font. The main window and
// the reading windows with a pane of their own share it. Prose wraps at the
// view's width; a line laid out in columns is never broken, and a scroll bar
// shows what lies beyond the edge.
#pragma once

#include <QTextEdit>
#include <memory>
#include <string>
#include <vector>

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

 private:
  std::vector<std::string> shownLines_;
};

}  // namespace hm::ui
