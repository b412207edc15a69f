// The main window's menus and tab pages as tables: every entry's caption,
// object name and whether it carries a command. The window builds its menu
// bar and tab control from them.
#pragma once

#include <QString>
#include <vector>

namespace hm {

// An entry with children is a submenu; `name` is the object name of the
// entry where it has one.
struct MenuItem {
  QString caption;
  QString name;
  std::vector<MenuItem> children;
  bool carriesCommand = true;
};

// The menus, left to right.
std::vector<MenuItem> MainMenus();

// The tab pages of command buttons. Buttons listed as idle carry no command.
struct TabButton {
  const char* caption;
  const char* name;
  bool carriesCommand;
};

struct TabPage {
  const char* caption;
  std::vector<TabButton> buttons;
};

std::vector<TabPage> TabPages();

}  // namespace hm
