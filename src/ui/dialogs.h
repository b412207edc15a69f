// Modal dialogs and shell actions shared by the windows, each with a test
// hook so that window tests never block on a dialog or start a browser.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace hm::ui {

// The open-file dialog (no filter), opening in `dir` (empty: the current
// folder). Returns the chosen path, or an empty text when the user cancels.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir = QString());
// Test hook: the next AskOpenFileName returns this path at once (an empty
// text stands for Cancel).
void SetNextOpenFileName(const QString& path);

// The save-file dialog, proposing `proposed` (folder and file name), with a
// filter such as "文本文件 (*.txt)". Returns the chosen path, or an empty
// text when the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter);
// Test hooks: the next AskSaveFileName returns this path at once (an empty
// text stands for Cancel); the path the last AskSaveFileName proposed.
void SetNextSaveFileName(const QString& path);
QString LastProposedSaveFileName();

// What a chart window exports: a PNG picture or an A4 PDF.
enum class ExportKind { Picture, Pdf };
// Saves an export the user asked for: proposes `baseName` with the kind's
// suffix in the documents folder, adds the suffix to the chosen path where it
// lacks it, writes through `save` (which returns the reason of a failure, or
// an empty text) and shows "无法保存图片：path" / "无法导出PDF：path" with that
// reason in an error box.
void AskAndSave(QWidget* parent, ExportKind kind, const QString& baseName,
                const std::function<QString(const QString&)>& save);

// How the page-setup dialog was left.
enum class PageSetupChoice { Cancel, Ok, Preview, Print };
// The page-setup dialog for `printer`, with buttons that leave it for the
// preview or for printing.
PageSetupChoice AskPageSetup(QWidget* parent, QPrinter* printer);
// The print dialog; true when the user chose to print.
bool AskPrint(QWidget* parent, QPrinter* printer);
// The modal print preview; `paint` prints the document onto the printer.
// With `exportPdf`, the preview's tool bar offers 导出PDF..., which runs it.
void ShowPrintPreview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint,
                      const std::function<void()>& exportPdf = {});
// Test hooks: the next AskPageSetup / AskPrint answers without a dialog; the
// preview calls `paint` once without showing itself while the hook is on.
void SetNextPageSetupChoice(PageSetupChoice choice);
void SetNextPrintAnswer(bool print);
void SetPreviewSkipped(bool skipped);

// Shows a window created for one command as a modal window, deleted when it
// closes. Under the test hook it is shown modeless and the call returns at
// once; the window's object name is recorded.
void ShowModal(QDialog* window);
void SetModalNonBlocking(bool on);
QStringList& ModalWindowsShown();

// Hands an address (web page, mail) to the desktop. When the desktop cannot
// open it, a message box shows the address instead. Under the test hook the
// addresses are only recorded, and the desktop opens them unless told not to.
void OpenUrl(const QUrl& url);
void RecordOpenedUrls(bool on);
QStringList& OpenedUrls();
void SetRecordedUrlsOpen(bool open);

}  // namespace hm::ui
