#include "ui/printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace hm::ui {

QMarginsF DefaultPageMarginsMm() {
  const double margin = 12.7;
  return QMarginsF(margin, margin, margin, margin);
}

void SetUpA4Page(QPrinter& printer, const QString& docName, const QMarginsF& marginsMm) {
  printer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, marginsMm, QPageLayout::Millimeter));
  printer.setDocName(docName);
}

}  // namespace hm::ui
