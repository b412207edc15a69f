// The main window's ways of keeping a reading: 保存记录... writes the pane as
// UTF-8 text (what Linux editors expect; 打开记录... reads it back as well
// as the GBK records of old), 导出PDF... writes it as an A4 PDF.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

#include "app/ui/TFrmmain.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "ui/pane_pdf.h"
#include "ui/pane_view.h"
#include "ui/saving.h"

namespace hm {

namespace {

// A name part may not carry a folder separator into the file name.
QString fileNamePart(QString text) {
  text.replace(QLatin1Char('/'), QLatin1Char('_'));
  return text.trimmed();
}

// The chosen path, with the extension added when the user typed none.
QString withSuffix(const QString& path, const QString& suffix) {
  return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

bool TFrmmain::HasReading() const {
  const auto& lines = state_.pane.Lines();
  return state_.pane.Visible() &&
         std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); });
}

void TFrmmain::updateRecordActions() {
  const bool reading = HasReading();
  for (const char* name : {"SaveRecordAction", "ExportPdfAction"})
    if (auto* action = findChild<QAction*>(QLatin1String(name))) action->setEnabled(reading);
}

QString TFrmmain::proposedRecordName() const {
  if (!openedRecordName_.isEmpty()) return fileNamePart(openedRecordName_);
  const QString person = fileNamePart(readingPerson_);
  const QString reading = readingCaption_.isEmpty() ? QStringLiteral("测算记录") : fileNamePart(readingCaption_);
  return person.isEmpty() ? reading : person + QLatin1Char('-') + reading;
}

void TFrmmain::SaveRecordClick() {
  if (!HasReading()) return;
  const QString folder = saveDir_.isEmpty() ? ui::DocumentsDir() : saveDir_;
  QString path = ui::AskSaveFileName(this, QStringLiteral("保存记录"),
                                     folder + QLatin1Char('/') + proposedRecordName() + QStringLiteral(".txt"),
                                     QStringLiteral("文本文件 (*.txt);;所有文件 (*)"));
  if (path.isEmpty()) return;
  path = withSuffix(path, QStringLiteral("txt"));
  saveDir_ = QFileInfo(path).absolutePath();
  if (rememberSettings_) saveSettings();

  // Whole or not at all: a full disk or a cut-off write never leaves half a
  // record behind.
  const QString why = ui::SaveTextAtomically(path, state_.pane.Text());
  if (!why.isEmpty())
    ui::ShowErrorBox(this, QStringLiteral("无法保存记录：%1\n%2").arg(QDir::toNativeSeparators(path), why));
}

void TFrmmain::ExportPdfClick() {
  if (!HasReading()) return;
  const QString folder = exportDir_.isEmpty() ? ui::DocumentsDir() : exportDir_;
  QString path = ui::AskSaveFileName(this, QStringLiteral("导出PDF"),
                                     folder + QLatin1Char('/') + proposedRecordName() + QStringLiteral(".pdf"),
                                     QStringLiteral("PDF 文件 (*.pdf)"));
  if (path.isEmpty()) return;
  path = withSuffix(path, QStringLiteral("pdf"));
  exportDir_ = QFileInfo(path).absolutePath();
  if (rememberSettings_) saveSettings();

  // The margins the user chose in 打印设置..., on A4 paper.
  const QMarginsF margins = Printer()->pageLayout().margins(QPageLayout::Millimeter);
  const QString failure = ui::ExportPanePdf(*RzMemo1, margins, path);
  if (!failure.isEmpty())
    ui::ShowErrorBox(this, QStringLiteral("无法导出PDF：%1\n%2").arg(QDir::toNativeSeparators(path), failure));
}

}  // namespace hm
