#include "ui/modeless.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace hm::ui {

namespace {

constexpr int kGap = 8;
constexpr int kCascade = 24;

int openOfKind(const QWidget* window) {
  int n = 0;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w != window && w->isVisible() && w->objectName() == window->objectName()) ++n;
  return n;
}

}  // namespace

void ShowModeless(QWidget* window, QWidget* mainWindow) {
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->ensurePolished();
  const QSize size = window->frameGeometry().size();
  QScreen* screen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
  const QRect main = mainWindow ? mainWindow->frameGeometry() : area;

  QPoint at(main.right() + 1 + kGap, main.top());
  if (at.x() + size.width() - 1 > area.right()) at.setX(main.left() - kGap - size.width());
  if (at.x() < area.left()) at.setX(main.left() + (main.width() - size.width()) / 2);
  at += QPoint(kCascade, kCascade) * openOfKind(window);
  // Keep the whole window on the screen.
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  window->move(at);
  window->show();
}

}  // namespace hm::ui
