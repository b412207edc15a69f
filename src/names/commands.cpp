// The name-analysis commands of the main window and their hengmu-cli verbs.
#include "app/main_state.h"
#include "app/registry.h"

namespace hm {

void RegisterNamesCommands(CommandRegistry& r) {
  // The name report and the three-talents reading (pane commands).

  // Name choosing and surname origin (CLI verbs; their windows are in ui/windows.cpp).
  (void)r;
}

}  // namespace hm
