#include "shell/registry.h"

#include <algorithm>
#include <cstdint>

namespace hm {

bool CliContext::HasFlag(const std::string& flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::string CliVerb::Usage() const {
  if (!this->usage.empty()) return this->usage;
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

std::vector<std::string> CandidateCaptions(const std::string& caption) {
  std::vector<std::string> out{caption};
  auto it = CaptionAliases().find(caption);
  if (it != CaptionAliases().end()) out.push_back(it->second);
  return out;
}

}  // namespace hm
