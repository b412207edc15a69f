#include "ui/pane_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "ui/fonts.h"
#include "ui/notice.h"
#include "ui/pane_view.h"
#include "ui/printing.h"
#include "ui/saving.h"

namespace hm::ui {

bool PrintPaneNumbered(const PaneView& view, QPrinter* printer) {
  const auto doc = view.PrintDocument(printer);
  QPainter painter;
  if (!painter.begin(printer)) return false;
  // The footer is one line of a small face under a gap of half a line.
  const QFont footerFont(ReportFont(8), printer);
  const QFontMetricsF footer(footerFont, printer);
  const QSizeF area = printer->pageRect(QPrinter::DevicePixel).size();
  const qreal footerHeight = footer.height() * 1.5;
  // A line laid out in columns is never broken; when the widest is wider
  // than the page (a large font size), the whole report is drawn smaller so
  // that nothing is cut off at the right edge.
  doc->setPageSize(QSizeF(area.width(), area.height() - footerHeight));
  const qreal widest = doc->idealWidth();
  const qreal scale = widest > area.width() ? area.width() / widest : 1.0;
  const QSizeF body(area.width() / scale, (area.height() - footerHeight) / scale);
  doc->setPageSize(body);
  const int pages = doc->pageCount();
  for (int page = 0; page < pages; ++page) {
    if (page > 0) printer->newPage();
    painter.save();
    painter.scale(scale, scale);
    const QRectF visible(0, page * body.height(), body.width(), body.height());
    painter.translate(0, -visible.top());
    // Line by line rather than through the document's own painting: a block
    // whose line was pushed onto the next page would otherwise also be
    // written, clipped out of sight but still in the PDF's text, at the foot
    // of this page.
    const QRectF lines = visible.adjusted(0, 0, 0, -0.5);
    painter.setPen(Qt::black);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      const QRectF box = doc->documentLayout()->blockBoundingRect(block);
      if (box.bottom() < visible.top() || box.top() > visible.bottom()) continue;
      block.layout()->draw(&painter, QPointF(), {}, lines);
    }
    painter.restore();
    painter.setFont(footerFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, area.height() - footerHeight, area.width(), footerHeight),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page + 1).arg(pages));
  }
  return painter.end();
}

QString ExportPanePdf(const PaneView& view, const QMarginsF& marginsMm, const QString& path) {
  return ExportA4Pdf(path, AppTitle(), marginsMm, [&](QPrinter* printer) { return PrintPaneNumbered(view, printer); });
}

}  // namespace hm::ui
