// The command-line front end: global options, the verbs every subsystem
// registers (app/registry.h), and the contract for output and exit status
// shared by every verb.
//
//   hengmu-cli [--data-dir DIR] [--today YYYY-MM-DD] [entry options] VERB [ARGS...]
//
// stdout gets exactly the lines the desktop program would show; a notice is
// "提示：TEXT" on stderr with status 2; a conversion error or an error-box
// failure is its message on stderr with status 1.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "shell/registry.h"

namespace hm {

// Runs the front end on argv (argv[0] is the program path) and returns the
// exit status.
int RunCli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

}  // namespace hm
