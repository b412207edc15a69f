#include "ui/pane_view.h"

#include <QPrinter>
#include <QScrollBar>

#include "base/pane.h"
#include "ui/fonts.h"

namespace hm::ui {

PaneView::PaneView(QWidget* parent, int points) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setFont(ReportFont(points));
}

void PaneView::ShowPane(const Pane& pane, int scrollRequestsBefore) {
  if (pane.Lines() != shownLines_) {
    shownLines_ = pane.Lines();
    QString text;
    for (std::size_t i = 0; i < shownLines_.size(); ++i) {
      if (i) text += QLatin1Char('\n');
      text += QString::fromStdString(shownLines_[i]);
    }
    setPlainText(text);
  }
  if (pane.ScrollRequests() != scrollRequestsBefore) {
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
  }
}

void PaneView::SetPointSize(int points) {
  // The print layout takes the view's font, so printing follows the choice.
  setFont(ReportFont(points));
}

void PaneView::Print(QPrinter* printer) {
  print(printer);
}

}  // namespace hm::ui
