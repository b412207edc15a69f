// The page every print path of the program starts on: A4 portrait with
// 12.7 mm (half-inch) margins all round, the document named after the reading.
#pragma once

#include <QMarginsF>
#include <QString>
#include <functional>

class QPrinter;

namespace hm::ui {

// The margins of a fresh page set-up, in millimetres.
QMarginsF DefaultPageMarginsMm();
// Puts the printer on A4 portrait with the given margins (millimetres) and
// names the document.
void SetUpA4Page(QPrinter& printer, const QString& docName, const QMarginsF& marginsMm = DefaultPageMarginsMm());

// Writes a PDF of A4 pages that `paint` draws on a printer set up as above.
// The printer writes its file as it goes, so it writes into a private folder
// and the finished file is put in place whole (SaveTextAtomically). `paint`
// returns false when it could not draw. Returns an empty text on success,
// else the reason of the failure.
QString ExportA4Pdf(const QString& path, const QString& docName, const QMarginsF& marginsMm,
                    const std::function<bool(QPrinter*)>& paint);

}  // namespace hm::ui
