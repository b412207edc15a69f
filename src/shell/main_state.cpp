#include "shell/main_state.h"

#include "base/errors.h"

namespace hm {

MainState::MainState() = default;
MainState::~MainState() = default;

bool MainState::Run(const std::string& caption) {
  const PaneCommandEntry* cmd = Commands().FindPaneCommand(caption);
  if (!cmd) return false;
  // Held by value: a command may change the registry it came from.
  const PaneCommandEntry command = *cmd;
  try {
    command.run(*this);
  } catch (const SilentAbort&) {
    // The report ends here; its lines stay.
  } catch (const StoreError&) {
    // A failing lookup abandons the command silently, unless the command
    // lets the failure reach the error box.
    if (command.storeFailure == StoreFailure::Reported) throw;
  }
  return true;
}

}  // namespace hm
