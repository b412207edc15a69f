// The composition of the command registry: every subsystem of
// app/subsystems.h registers its commands once, and the control captions that
// run another caption's command are listed here, where the main window's
// controls are laid out.
#include "app/subsystems.h"
#include "shell/registry.h"

namespace hm {

#define HENGMU_DECLARE_COMMANDS(Name) void Register##Name##Commands(CommandRegistry& registry);
HENGMU_FOR_EACH_SUBSYSTEM(HENGMU_DECLARE_COMMANDS)
#undef HENGMU_DECLARE_COMMANDS

CommandRegistry& Commands() {
  static CommandRegistry registry = [] {
    CommandRegistry r;
#define HENGMU_REGISTER_COMMANDS(Name) Register##Name##Commands(r);
    HENGMU_FOR_EACH_SUBSYSTEM(HENGMU_REGISTER_COMMANDS)
#undef HENGMU_REGISTER_COMMANDS
    return r;
  }();
  return registry;
}

const std::map<std::string, std::string>& CaptionAliases() {
  // Control caption -> the menu entry whose command it runs.
  static const std::map<std::string, std::string> aliases = {
      {"八字分析", "八字详批"},  // input strip
      {"姓名分析", "姓名详批"},
      {"星座分析", "星座详批"},
      {"诸葛测字", "测字论命"},
      {"本日吉日", "黄道吉日"},
      {"诸葛神数", "测字论命"},      // one handler behind both menu entries
      {"手机号码", "手机号码分析"},  // tab page 算命
      {"数字分析", "更多数字分析"},
      {"QQ配对", "QQ缘分配对"},
      // The quick-naming button opens the name-choosing window.
      {"快速起名", "起名宝典"},
      {"客户服务(&S)", "客户服务"},  // the bar under the pane
      {"退出(&E)", "退出系统"},
  };
  return aliases;
}

}  // namespace hm
