#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>
#include <QUrl>
#include <optional>

#include "ui/notice.h"
#include "ui/saving.h"

namespace hm::ui {

namespace {
std::optional<QString> g_nextOpenFile;
std::optional<QString> g_nextSaveFile;
QString g_lastProposedSaveFile;
std::optional<PageSetupChoice> g_nextPageSetup;
std::optional<bool> g_nextPrint;
bool g_previewSkipped = false;
bool g_modalNonBlocking = false;
bool g_recordUrls = false;
bool g_recordedUrlsOpen = true;
}  // namespace

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir) {
  if (g_nextOpenFile) {
    QString path = *g_nextOpenFile;
    g_nextOpenFile.reset();
    return path;
  }
  return QFileDialog::getOpenFileName(parent, caption, dir);
}

void SetNextOpenFileName(const QString& path) {
  g_nextOpenFile = path;
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter) {
  g_lastProposedSaveFile = proposed;
  if (g_nextSaveFile) {
    QString path = *g_nextSaveFile;
    g_nextSaveFile.reset();
    return path;
  }
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

void SetNextSaveFileName(const QString& path) {
  g_nextSaveFile = path;
}

QString LastProposedSaveFileName() {
  return g_lastProposedSaveFile;
}

void AskAndSave(QWidget* parent, ExportKind kind, const QString& baseName,
                const std::function<QString(const QString&)>& save) {
  const bool pdf = kind == ExportKind::Pdf;
  const QString suffix = pdf ? QStringLiteral("pdf") : QStringLiteral("png");
  QString path = AskSaveFileName(parent, pdf ? QStringLiteral("导出PDF") : QStringLiteral("保存图片"),
                                 DocumentsDir() + QLatin1Char('/') + baseName + QLatin1Char('.') + suffix,
                                 pdf ? QStringLiteral("PDF 文件 (*.pdf)") : QStringLiteral("PNG 图片 (*.png)"));
  if (path.isEmpty()) return;
  path = WithSuffix(path, suffix);
  const QString why = save(path);
  if (!why.isEmpty())
    ShowErrorBox(parent, QStringLiteral("%1：%2\n%3")
                             .arg(pdf ? QStringLiteral("无法导出PDF") : QStringLiteral("无法保存图片"),
                                  QDir::toNativeSeparators(path), why));
}

PageSetupChoice AskPageSetup(QWidget* parent, QPrinter* printer) {
  if (g_nextPageSetup) {
    PageSetupChoice c = *g_nextPageSetup;
    g_nextPageSetup.reset();
    return c;
  }
  QPageSetupDialog dialog(printer, parent);
  dialog.setWindowTitle(QStringLiteral("打印设置"));
  PageSetupChoice choice = PageSetupChoice::Ok;
  // The dialog's own button row gets two more ways out: to the preview and
  // straight to printing. Both keep the page settings chosen so far.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    QPushButton* preview = buttons->addButton(QStringLiteral("预览(&V)..."), QDialogButtonBox::ActionRole);
    QPushButton* print = buttons->addButton(QStringLiteral("打印(&P)..."), QDialogButtonBox::ActionRole);
    QObject::connect(preview, &QPushButton::clicked, &dialog, [&] {
      choice = PageSetupChoice::Preview;
      dialog.accept();
    });
    QObject::connect(print, &QPushButton::clicked, &dialog, [&] {
      choice = PageSetupChoice::Print;
      dialog.accept();
    });
  }
  if (dialog.exec() != QDialog::Accepted) return PageSetupChoice::Cancel;
  return choice;
}

bool AskPrint(QWidget* parent, QPrinter* printer) {
  if (g_nextPrint) {
    bool answer = *g_nextPrint;
    g_nextPrint.reset();
    return answer;
  }
  QPrintDialog dialog(printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void ShowPrintPreview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint,
                      const std::function<void()>& exportPdf) {
  if (g_previewSkipped) {
    paint(printer);
    return;
  }
  QPrintPreviewDialog preview(printer, parent);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* p) { paint(p); });
  if (exportPdf)
    if (auto* bar = preview.findChild<QToolBar*>()) {
      bar->addSeparator();
      QAction* action = bar->addAction(QStringLiteral("导出PDF..."));
      action->setObjectName("PreviewExportPdf");
      QObject::connect(action, &QAction::triggered, &preview, [&] { exportPdf(); });
    }
  preview.exec();
}

void SetNextPageSetupChoice(PageSetupChoice choice) {
  g_nextPageSetup = choice;
}
void SetNextPrintAnswer(bool print) {
  g_nextPrint = print;
}
void SetPreviewSkipped(bool skipped) {
  g_previewSkipped = skipped;
}

void ShowModal(QDialog* window) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (g_modalNonBlocking) {
    ModalWindowsShown().append(window->objectName());
    window->show();
    return;
  }
  window->exec();
}

void SetModalNonBlocking(bool on) {
  g_modalNonBlocking = on;
  ModalWindowsShown().clear();
}

QStringList& ModalWindowsShown() {
  static QStringList list;
  return list;
}

void OpenUrl(const QUrl& url) {
  bool opened = true;
  if (g_recordUrls) {
    OpenedUrls().append(url.toString());
    opened = g_recordedUrlsOpen;
  } else {
    opened = QDesktopServices::openUrl(url);
  }
  if (opened) return;
  // Without a browser or mail program the user still learns where to go.
  const bool mail = url.scheme() == QLatin1String("mailto");
  const QString address = mail ? url.path() : url.toString();
  ShowMessage(QApplication::activeWindow(), (mail ? QStringLiteral("无法启动邮件程序，请发邮件至：\n")
                                                  : QStringLiteral("无法打开浏览器，请访问：\n")) +
                                                address);
}

void RecordOpenedUrls(bool on) {
  g_recordUrls = on;
  g_recordedUrlsOpen = true;
  OpenedUrls().clear();
}

void SetRecordedUrlsOpen(bool open) {
  g_recordedUrlsOpen = open;
}

QStringList& OpenedUrls() {
  static QStringList list;
  return list;
}

}  // namespace hm::ui
