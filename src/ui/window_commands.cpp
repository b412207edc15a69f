#include "ui/window_commands.h"

#include "shell/registry.h"

namespace hm {

void WindowRegistry::Add(const QString& caption, WindowCommand command) {
  commands_[caption] = std::move(command);
}

void WindowRegistry::Remove(const QString& caption) {
  commands_.erase(caption);
}

const WindowCommand* WindowRegistry::Find(const QString& caption) const {
  for (const std::string& c : CandidateCaptions(caption.toStdString())) {
    auto it = commands_.find(QString::fromStdString(c));
    if (it != commands_.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace hm
