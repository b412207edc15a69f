#include "ui/printing.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include "ui/notice.h"
#include "ui/saving.h"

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

QString ExportA4Pdf(const QString& path, const QString& docName, const QMarginsF& marginsMm,
                    const std::function<bool(QPrinter*)>& paint) {
  QTemporaryDir scratch;
  if (!scratch.isValid()) return QStringLiteral("无法创建临时文件夹");
  const QString draft = scratch.filePath(QStringLiteral("export.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(draft);
    SetUpA4Page(printer, docName, marginsMm);
    printer.setCreator(AppTitle());
    if (!paint(&printer)) return QStringLiteral("无法生成PDF");
  }
  QFile in(draft);
  if (!in.open(QIODevice::ReadOnly)) return in.errorString();
  const QByteArray bytes = in.readAll();
  return SaveTextAtomically(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace hm::ui
