#include "ui/pane_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "base/pane.h"
#include "ui/fonts.h"

namespace hm::ui {

PaneView::PaneView(QWidget* parent, int points) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setLineWrapMode(QTextEdit::WidgetWidth);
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
    // The reports align their columns with blanks in a fixed-width face; a
    // break inside such a line would tear a table apart at large sizes.
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      if (!IsColumnLine(block.text())) continue;
      QTextBlockFormat format = block.blockFormat();
      format.setNonBreakableLines(true);
      cursor.setPosition(block.position());
      cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
  }
  if (pane.ScrollRequests() != scrollRequestsBefore) {
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
  }
}

bool PaneView::IsColumnLine(const QString& line) {
  const QString items = line.trimmed();
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (items[i] == QLatin1Char(' ') && items[i + 1] == QLatin1Char(' ')) return true;
  return false;
}

void PaneView::SetPointSize(int points) {
  // The print layout takes the view's font, so printing follows the choice.
  setFont(ReportFont(points));
}

std::unique_ptr<QTextDocument> PaneView::PrintDocument(QPrinter* printer) const {
  // An unpaginated document gets a margin of 2 cm on top of the page
  // margins when printed; a clone laid out on the printer's printable area
  // with no margin of its own keeps to the page layout the user chose.
  std::unique_ptr<QTextDocument> doc(document()->clone());
  doc->setDefaultFont(font());
  doc->documentLayout()->setPaintDevice(printer);
  doc->setDocumentMargin(0);
  doc->setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
  return doc;
}

void PaneView::Print(QPrinter* printer) {
  PrintDocument(printer)->print(printer);
}

}  // namespace hm::ui
