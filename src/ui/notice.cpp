#include "ui/notice.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QThread>
#include <memory>

#include "base/store_check.h"

namespace hm::ui {

namespace {
bool g_recording = false;

void show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  if (g_recording) {
    RecordedMessageBoxes().append(caption + "|" + text);
    return;
  }
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  // A short text ("请投第3币！") makes a box narrower than its caption, and
  // the title bar cuts the caption off: the box is kept wide enough for the
  // caption beside the title bar's buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const int wanted = QFontMetrics(box.font()).horizontalAdvance(caption) * 3 / 2 + 120;
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  box.exec();
}
}  // namespace

QString AppTitle() {
  return QStringLiteral("衡木命理");
}

void ShowNotice(QWidget* parent, const QString& text) {
  show(parent, QMessageBox::Information, QStringLiteral("提示"), text);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  show(parent, QMessageBox::Critical, AppTitle(), text);
}

void ShowMessage(QWidget* parent, const QString& text) {
  show(parent, QMessageBox::NoIcon, AppTitle(), text);
}

void ShowWarning(QWidget* parent, const QString& text) {
  show(parent, QMessageBox::Warning, AppTitle(), text);
}

void WarnIfStoreDamaged(QWidget* parent) {
  const std::vector<std::string> problems = CheckContentStore();
  if (!problems.empty()) ShowWarning(parent, QString::fromStdString(StoreProblemText(problems)));
}

std::function<void()> WarnIfStoreDamagedInBackground(QWidget* parent) {
  auto problems = std::make_shared<std::vector<std::string>>();
  QThread* thread = QThread::create([problems] { *problems = CheckContentStoreDeeply(); });
  QPointer<QWidget> window(parent);
  QObject::connect(thread, &QThread::finished, thread, [thread, problems, window] {
    if (!problems->empty()) ShowWarning(window.data(), QString::fromStdString(StoreProblemText(*problems)));
    thread->deleteLater();
  });
  thread->start(QThread::LowPriority);
  QPointer<QThread> guard(thread);
  return [guard] {
    if (guard) guard->wait();
  };
}

void WarnOfStoreDamageMet(QWidget* parent) {
  const std::vector<std::string> damage = TakeStoreDamage();
  if (!damage.empty()) ShowWarning(parent, QString::fromStdString(StoreDamageText(damage)));
}

void ShowCaptioned(QWidget* parent, const QString& caption, const QString& text) {
  show(parent, QMessageBox::Information, caption, text);
}

void RecordMessageBoxes(bool on) {
  g_recording = on;
  RecordedMessageBoxes().clear();
}

QStringList& RecordedMessageBoxes() {
  static QStringList list;
  return list;
}

}  // namespace hm::ui
