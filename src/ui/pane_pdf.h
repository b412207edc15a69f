// A result pane as a PDF file: the pane view's print layout (its lines, its
// font, columns kept whole) on A4 pages, each numbered in its footer.
#pragma once

#include <QMarginsF>
#include <QString>

class QPrinter;

namespace hm::ui {

class PaneView;

// Prints the view's lines on the printer's pages, leaving room at the foot
// of each page for its number, "N / M". A report whose widest column line is
// wider than the page is drawn smaller to fit. False when the printer cannot
// be painted on.
bool PrintPaneNumbered(const PaneView& view, QPrinter* printer);

// Writes the view's lines as an A4 portrait PDF with these margins (mm) to
// `path`. The file appears whole or not at all. Returns an empty text on
// success, else why it failed.
QString ExportPanePdf(const PaneView& view, const QMarginsF& marginsMm, const QString& path);

}  // namespace hm::ui
