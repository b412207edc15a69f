// Message boxes shared by every window, with a test hook so window tests
// never block on a modal box.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace hm::ui {

// The application title, the caption of error boxes and plain messages.
QString AppTitle();

// A message box captioned "提示" with an information icon and an OK button.
void ShowNotice(QWidget* parent, const QString& text);
// The error box captioned with the application title (conversion errors,
// store failures that reach the user).
void ShowErrorBox(QWidget* parent, const QString& text);
// The plain message dialog captioned with the application title.
void ShowMessage(QWidget* parent, const QString& text);
// A warning box captioned with the application title (a damaged content
// store at start-up).
void ShowWarning(QWidget* parent, const QString& text);
// Checks the content store and shows one warning box when it is damaged.
void WarnIfStoreDamaged(QWidget* parent);
// The same with the deep check (every page, row count and text), run on a
// thread of its own so the window does not wait for it; the warning box
// comes when the check ends. The returned function waits for the check (at
// exit).
std::function<void()> WarnIfStoreDamagedInBackground(QWidget* parent);
// Shows one warning box for the damage the last action met in the store
// (store_check.h) and clears it; nothing when there was none.
void WarnOfStoreDamageMet(QWidget* parent);
// A message box with a caption of its own.
void ShowCaptioned(QWidget* parent, const QString& caption, const QString& text);

// Test hook: while recording, boxes are not shown; each becomes an entry
// "CAPTION|TEXT" in the list.
void RecordMessageBoxes(bool on);
QStringList& RecordedMessageBoxes();

}  // namespace hm::ui
