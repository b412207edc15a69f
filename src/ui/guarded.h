// Runs an action of a window and shows what stopped it, the same way in
// every window: a Notice in the notice box ("提示"), a conversion error or a
// content-store failure in the error box captioned with the application
// title; a silent abort ends the action without a word. Damage the action met
// in the content store is said in one warning box after it.
#pragma once

#include <functional>

class QWidget;

namespace hm::ui {

// True when the action ran to its end.
bool RunGuarded(QWidget* parent, const std::function<void()>& action);

}  // namespace hm::ui
