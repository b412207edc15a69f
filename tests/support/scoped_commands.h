// Commands a test registers for the length of a scope: whatever the caption
// or verb held before (usually nothing) is back when the scope ends, so no
// test leaves a command of its own behind for the tests after it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "shell/registry.h"

namespace hm::testing {

class ScopedPaneCommand {
 public:
  ScopedPaneCommand(std::string caption, PaneCommand run, StoreFailure storeFailure = StoreFailure::EndsQuietly)
      : caption_(std::move(caption)) {
    auto& commands = Commands().PaneCommands();
    if (auto it = commands.find(caption_); it != commands.end()) previous_ = it->second;
    Commands().AddPaneCommand(caption_, std::move(run), storeFailure);
  }
  ~ScopedPaneCommand() {
    if (previous_)
      Commands().AddPaneCommand(caption_, previous_->run, previous_->storeFailure);
    else
      Commands().RemovePaneCommand(caption_);
  }
  ScopedPaneCommand(const ScopedPaneCommand&) = delete;
  ScopedPaneCommand& operator=(const ScopedPaneCommand&) = delete;

 private:
  std::string caption_;
  std::optional<PaneCommandEntry> previous_;
};

class ScopedVerb {
 public:
  explicit ScopedVerb(CliVerb verb) : name_(verb.name) {
    if (const CliVerb* old = Commands().FindVerb(name_)) previous_ = *old;
    Commands().AddVerb(std::move(verb));
  }
  ~ScopedVerb() {
    if (previous_)
      Commands().AddVerb(*previous_);
    else
      Commands().RemoveVerb(name_);
  }
  ScopedVerb(const ScopedVerb&) = delete;
  ScopedVerb& operator=(const ScopedVerb&) = delete;

 private:
  std::string name_;
  std::optional<CliVerb> previous_;
};

}  // namespace hm::testing
