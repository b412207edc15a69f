#include "ui/pane_view.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "base/pane.h"
#include "ui/fonts.h"

namespace hm::ui {

namespace {

// The characters a separator is drawn with.
bool isRuleChar(QChar c) {
  static const QString kRule = QStringLiteral("-=_~*#.·—─━═＝－～＊");
  return kRule.contains(c);
}

// The items of a line in columns, each with the blanks before it (the first
// keeps the line's indent).
struct Item {
  QString gap;
  QString text;
};

std::vector<Item> splitItems(const QString& line) {
  std::vector<Item> items;
  qsizetype i = 0;
  const qsizetype n = line.size();
  QString indent;
  while (i < n && line[i] == QLatin1Char(' ')) indent += line[i++];
  Item current{QString(), indent};
  while (i < n) {
    qsizetype j = i;
    while (j < n && line[j] == QLatin1Char(' ')) ++j;
    const qsizetype blanks = j - i;
    if (blanks >= 2 && j < n) {
      items.push_back(current);
      current = Item{line.mid(i, blanks), QString()};
      i = j;
    } else if (blanks > 0) {
      current.text += line.mid(i, blanks);
      i = j;
    } else {
      current.text += line[i++];
    }
  }
  items.push_back(current);
  return items;
}

// The separator shortened from its longest runs of rule characters until it
// fits, keeping its title and its ends.
QString shortenRule(QString line, qreal available, const std::function<qreal(const QString&)>& width) {
  while (width(line) > available) {
    qsizetype bestStart = -1, bestLength = 0;
    for (qsizetype i = 0; i < line.size();) {
      qsizetype j = i;
      while (j < line.size() && line[j] == line[i] && isRuleChar(line[i])) ++j;
      if (j - i > bestLength) bestStart = i, bestLength = j - i;
      i = std::max(j, i + 1);
    }
    if (bestLength <= 1) break;
    line.remove(bestStart + bestLength / 2, 1);
  }
  return line;
}

}  // namespace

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
    render(true);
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

bool PaneView::IsSeparatorLine(const QString& line) {
  const QString text = line.trimmed();
  qsizetype ruled = 0, longest = 0;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype j = i;
    while (j < text.size() && text[j] == text[i] && isRuleChar(text[i])) ++j;
    ruled += j - i;
    longest = std::max(longest, j - i);
    i = std::max(j, i + 1);
  }
  return longest >= 8 && ruled * 2 > text.size();
}

std::vector<PaneView::ShownLine> PaneView::FitLines(const std::vector<QString>& lines, qreal available,
                                                    const std::function<qreal(const QString&)>& width) {
  const bool fitting = available > 0;
  std::vector<ShownLine> shown;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const bool columns = IsColumnLine(line);
    if (IsSeparatorLine(line)) {
      shown.push_back({fitting ? shortenRule(line, available, width) : line, true});
      continue;
    }
    if (!columns) {
      shown.push_back({line, false});
      continue;
    }
    // The rows of a table keep their columns under each other: they are
    // never broken, and the reader scrolls to what lies beyond the edge.
    const bool table = (i > 0 && IsColumnLine(lines[i - 1])) || (i + 1 < lines.size() && IsColumnLine(lines[i + 1]));
    if (table || !fitting || width(line) <= available) {
      shown.push_back({line, true});
      continue;
    }
    // A line of its own in columns is broken between its items; an item
    // wider than the view on its own wraps like prose.
    QString row;
    for (const Item& item : splitItems(line)) {
      if (row.isEmpty()) {
        row = item.text;
      } else if (width(row + item.gap + item.text) <= available) {
        row += item.gap + item.text;
      } else {
        shown.push_back({row, width(row) <= available});
        row = item.text;
      }
    }
    shown.push_back({row, width(row) <= available});
  }
  return shown;
}

std::vector<PaneView::ShownLine> PaneView::fittedLines(const QFontMetricsF& metrics, qreal available) const {
  std::vector<QString> lines;
  lines.reserve(shownLines_.size());
  for (const std::string& line : shownLines_) lines.push_back(QString::fromStdString(line));
  // A pixel to spare: a line exactly as wide as the text area still wraps.
  return FitLines(lines, available - 1, [&metrics](const QString& s) { return metrics.horizontalAdvance(s); });
}

namespace {

void fillDocument(QTextDocument* doc, const std::vector<PaneView::ShownLine>& lines) {
  QString text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) text += QLatin1Char('\n');
    text += lines[i].text;
  }
  doc->setPlainText(text);
  // The reports align their columns with blanks in a fixed-width face; a
  // break inside such a line would tear a table apart at large sizes.
  QTextCursor cursor(doc);
  cursor.beginEditBlock();
  std::size_t i = 0;
  for (QTextBlock block = doc->begin(); block.isValid() && i < lines.size(); block = block.next(), ++i) {
    if (!lines[i].keepWhole) continue;
    QTextBlockFormat format = block.blockFormat();
    format.setNonBreakableLines(true);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(format);
  }
  cursor.endEditBlock();
}

bool sameLines(const std::vector<PaneView::ShownLine>& a, const std::vector<PaneView::ShownLine>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.text == y.text && x.keepWhole == y.keepWhole; });
}

}  // namespace

void PaneView::render(bool force) {
  // Until the view is on screen its width means nothing; the lines are
  // fitted when it is shown.
  const qreal available = isVisible() ? viewport()->width() - 2 * document()->documentMargin() : 0.0;
  std::vector<ShownLine> lines = fittedLines(QFontMetricsF(font()), available);
  if (!force && sameLines(lines, rendered_)) return;
  rendered_ = std::move(lines);
  QScrollBar* bar = verticalScrollBar();
  const double place = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
  fillDocument(document(), rendered_);
  if (!force) {
    document()->documentLayout()->documentSize();  // lays the text out for the scroll range
    bar->setValue(int(place * bar->maximum() + 0.5));
  }
}

void PaneView::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  render(false);
}

void PaneView::showEvent(QShowEvent* event) {
  QTextEdit::showEvent(event);
  render(false);
}

void PaneView::SetPointSize(int points) {
  // The print layout takes the view's font, so printing follows the choice.
  setFont(ReportFont(points));
  render(false);
}

std::unique_ptr<QTextDocument> PaneView::PrintDocument(QPrinter* printer) const {
  // An unpaginated document gets a margin of 2 cm on top of the page
  // margins when printed; a document laid out on the printer's printable
  // area with no margin of its own keeps to the page layout the user chose.
  // Its lines are fitted to the page as the view's are to the view.
  auto doc = std::make_unique<QTextDocument>();
  doc->setDefaultFont(font());
  doc->documentLayout()->setPaintDevice(printer);
  doc->setDocumentMargin(0);
  const QSizeF page = printer->pageRect(QPrinter::DevicePixel).size();
  doc->setPageSize(page);
  fillDocument(doc.get(), fittedLines(QFontMetricsF(font(), printer), page.width()));
  return doc;
}

void PaneView::Print(QPrinter* printer) {
  PrintDocument(printer)->print(printer);
}

}  // namespace hm::ui
