// Start-up of the desktop program: the application title, the main window
// and the event loop.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/ui/TFrmmain.h"
#include "app/ui/qt_texts.h"
#include "base/content.h"
#include "base/install_dirs.h"
#include "ui/notice.h"
#include "ui/pictures.h"

int main(int argc, char** argv) {
  // Without a display Qt would abort with a long platform-plugin message.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if ((!platform || !*platform) && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "衡木命理: 没有图形显示 (DISPLAY 未设置); 可使用命令行版 hengmu-cli, 见 hengmu-cli --help\n");
    return 1;
  }
  QApplication app(argc, argv);
  // The toolkit's own texts (dialog buttons, page sizes, numbers in its
  // widgets) follow the program's language, not the user's regional setting.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  QApplication::setApplicationName(hm::ui::AppTitle());
  // The desktop entry the windows belong to (their icon and name in the
  // task bar).
  QGuiApplication::setDesktopFileName(QStringLiteral("example.hengmu.Hengmu"));
  // No display name: the desktop would append it to every window's caption.
  // Beside the program in a build folder, in ../share/hengmu once installed.
  hm::SetContentDir(hm::FindContentDir(QCoreApplication::applicationDirPath().toStdString()));
  hm::SetBellHandler([] { QApplication::beep(); });
  hm::ui::EnsurePictures();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
  // The toolkit's own dialogs (file, page setup, print, colour) speak
  // Chinese on any system language when Qt's translations are installed.
  hm::UseChineseQtDialogs();

  hm::TFrmmain w;
  // The size and place of the last run, else the familiar size in the middle
  // of the screen.
  if (!w.RememberSettings())
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      QRect r = screen->availableGeometry();
      w.move(r.center() - QPoint(w.width() / 2, w.height() / 2));
    }
  w.show();
  // A damaged store is said once; the readings then do what they can. The
  // check reads the whole store, so it runs beside the window instead of
  // before it.
  const auto waitForCheck = hm::ui::WarnIfStoreDamagedInBackground(&w);
  const int status = app.exec();
  waitForCheck();
  return status;
}
