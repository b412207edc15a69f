// Windows and desktop actions of the application shell: the main window's
// own record (open, save, PDF), printing and exit commands, help, contact,
// About and customer service.
#include <QUrl>

#include "app/ui/TAbout.h"
#include "app/ui/TFrmHelp.h"
#include "app/ui/TFrm_servers.h"
#include "app/ui/TFrmmain.h"
#include "app/ui/contact.h"
#include "ui/dialogs.h"
#include "ui/notice.h"
#include "ui/window_commands.h"

namespace hm {

namespace {

// The main window's own commands act on the window that runs them.
WindowCommand onMainWindow(void (TFrmmain::*handler)()) {
  return [handler](QWidget* parent, MainState&) {
    if (auto* main = qobject_cast<TFrmmain*>(parent)) (main->*handler)();
  };
}

}  // namespace

void RegisterShellWindows(WindowRegistry& r) {
  r.Add(QStringLiteral("打开记录..."), onMainWindow(&TFrmmain::dxBarButton1Click));
  r.Add(QStringLiteral("保存记录..."), onMainWindow(&TFrmmain::SaveRecordClick));
  r.Add(QStringLiteral("导出PDF..."), onMainWindow(&TFrmmain::ExportPdfClick));
  r.Add(QStringLiteral("打印设置..."), onMainWindow(&TFrmmain::dxBarButton61Click));
  r.Add(QStringLiteral("退出系统"), onMainWindow(&TFrmmain::dxBarButton5Click));

  r.Add(QStringLiteral("客户服务"), [](QWidget* parent, MainState&) { ui::ShowModal(new TFrm_servers(parent)); });
  r.Add(QStringLiteral("关于系统"), [](QWidget* parent, MainState&) { ui::ShowModal(new TAbout(parent)); });
  r.Add(QStringLiteral("帮助主题"), [](QWidget* parent, MainState&) {
    auto* help = new TFrmHelp(TFrmHelp::GuidePath(), parent);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
  });
  r.Add(QStringLiteral("软件升级"), [](QWidget* parent, MainState&) {
    ui::ShowNotice(parent, QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
  });
  r.Add(QStringLiteral("公司主页"),
        [](QWidget*, MainState&) { ui::OpenUrl(QUrl(QString::fromUtf8(contact::kHomePage))); });
  r.Add(QStringLiteral("给我们发邮件"),
        [](QWidget*, MainState&) { ui::OpenUrl(QUrl(QStringLiteral("mailto:") + contact::kMail)); });
  r.Add(QStringLiteral("QQ服务(&Q)"),
        [](QWidget*, MainState&) { ui::OpenUrl(QUrl(QString::fromUtf8(contact::kQQPage))); });
}

}  // namespace hm
