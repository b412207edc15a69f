// The page every print path of the program starts on: A4 portrait with
// 12.7 mm (half-inch) margins all round, the document named after the reading.
#pragma once

#include <QMarginsF>
#include <QString>

class QPrinter;

namespace hm::ui {

// The margins of a fresh page set-up, in millimetres.
QMarginsF DefaultPageMarginsMm();
// Puts the printer on A4 portrait with the given margins (millimetres) and
// names the document.
void SetUpA4Page(QPrinter& printer, const QString& docName, const QMarginsF& marginsMm = DefaultPageMarginsMm());

}  // namespace hm::ui
