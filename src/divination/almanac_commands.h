// The almanac's verb of hengmu-cli (its window is in ui/TFormHuangdao.h).
#pragma once

namespace hm {

class CommandRegistry;

void RegisterAlmanacCommands(CommandRegistry& r);

}  // namespace hm
