// The Four Pillars readings open no windows of their own: every one of them
// writes into the main window's pane (commands.cpp).
#include "ui/window_commands.h"

namespace hm {

void RegisterBaziWindows(WindowRegistry&) {}

}  // namespace hm
