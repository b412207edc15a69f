// The main window's commands that open windows, by caption. Each subsystem
// registers the windows of its commands from its own ui/windows.cpp; the
// main window finds them here.
#pragma once

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace hm {

class MainState;
// parent: the main window, which owns the state and the pane.
using WindowCommand = std::function<void(QWidget* parent, MainState& state)>;

class WindowRegistry {
 public:
  void Add(const QString& caption, WindowCommand command);
  void Remove(const QString& caption);
  // The command of this caption or of its alias (shell/registry.h); nullptr
  // when there is none.
  const WindowCommand* Find(const QString& caption) const;
  const std::map<QString, WindowCommand>& All() const { return commands_; }

 private:
  std::map<QString, WindowCommand> commands_;
};

// The registry, filled once by every subsystem of the program (defined by the
// composition root, which knows the list of subsystems).
WindowRegistry& WindowCommands();

}  // namespace hm
