#include "ui/small_window.h"

#include <QShowEvent>

#include "ui/fonts.h"
#include "ui/pictures.h"

namespace hm::ui {

SmallWindow::SmallWindow(QWidget* parent, const char* objectName, const QString& caption, QSize clientSize,
                         Placement placement)
    : QDialog(parent), placement_(placement) {
  setObjectName(QString::fromLatin1(objectName));
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(clientSize);
  // The face every reading window writes in; its controls inherit it.
  setFont(CjkFont(9));
}

void SmallWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (placement_ == Placement::ScreenCentre && !event->spontaneous()) CentreOnScreen(this);
}

}  // namespace hm::ui
