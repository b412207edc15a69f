#include "app/registry.h"

#include <algorithm>
#include <cstdint>

#include "app/subsystems.h"

namespace hm {

#define HENGMU_DECLARE_COMMANDS(Name) void Register##Name##Commands(CommandRegistry& registry);
HENGMU_FOR_EACH_SUBSYSTEM(HENGMU_DECLARE_COMMANDS)
#undef HENGMU_DECLARE_COMMANDS

bool CliContext::HasFlag(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::string CliVerb::Usage() const {
  std::string usage = name;
  for (const CliArg& a : args) {
    if (a.repeats)
      usage += " " + a.name + " [" + a.name + "...]";
    else if (a.optional)
      usage += " [" + a.name + "]";
    else
      usage += " " + a.name;
  }
  for (const std::string& f : flags) usage += " [" + f + "]";
  for (const CliVerbOption& o : options) usage += " [" + o.name + " " + o.value + "]";
  return usage;
}

std::size_t CliVerb::MinArgs() const {
  return static_cast<std::size_t>(std::count_if(args.begin(), args.end(), [](const CliArg& a) { return !a.optional; }));
}

std::size_t CliVerb::MaxArgs() const {
  if (!args.empty() && args.back().repeats) return SIZE_MAX;
  return args.size();
}

void CommandRegistry::AddPaneCommand(const std::string& caption, PaneCommand run, StoreFailure storeFailure) {
  pane_[caption] = PaneCommandEntry{std::move(run), storeFailure};
}

void CommandRegistry::RemovePaneCommand(const std::string& caption) {
  pane_.erase(caption);
}

void CommandRegistry::AddVerb(CliVerb verb) {
  std::string name = verb.name;
  verbs_[name] = std::move(verb);
}

void CommandRegistry::RemoveVerb(const std::string& name) {
  verbs_.erase(name);
}

const PaneCommandEntry* CommandRegistry::FindPaneCommand(const std::string& caption) const {
  for (const std::string& c : CandidateCaptions(caption)) {
    auto it = pane_.find(c);
    if (it != pane_.end()) return &it->second;
  }
  return nullptr;
}

const CliVerb* CommandRegistry::FindVerb(const std::string& name) const {
  auto it = verbs_.find(name);
  return it == verbs_.end() ? nullptr : &it->second;
}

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
      // The quick-naming button has no window of its own and throws the coins.
      {"快速起名", "金钱卦"},
      {"客户服务(&S)", "客户服务"},  // the bar under the pane
      {"退出(&E)", "退出系统"},
  };
  return aliases;
}

std::vector<std::string> CandidateCaptions(const std::string& caption) {
  std::vector<std::string> out{caption};
  auto it = CaptionAliases().find(caption);
  if (it != CaptionAliases().end()) out.push_back(it->second);
  return out;
}

}  // namespace hm
