// Fills the window-command registry from every subsystem of the list.
#include "ui/window_commands.h"

#include "app/subsystems.h"

namespace hm {

#define HENGMU_DECLARE_WINDOWS(Name) void Register##Name##Windows(WindowRegistry& registry);
HENGMU_FOR_EACH_SUBSYSTEM(HENGMU_DECLARE_WINDOWS)
#undef HENGMU_DECLARE_WINDOWS

WindowRegistry& WindowCommands() {
  static WindowRegistry registry = [] {
    WindowRegistry r;
#define HENGMU_REGISTER_WINDOWS(Name) Register##Name##Windows(r);
    HENGMU_FOR_EACH_SUBSYSTEM(HENGMU_REGISTER_WINDOWS)
#undef HENGMU_REGISTER_WINDOWS
    return r;
  }();
  return registry;
}

}  // namespace hm
