// The commands every subsystem offers without the toolkit: the main window's
// pane commands (caption -> core call) and the verbs of hengmu-cli. Each
// subsystem fills them from its own commands.cpp; the program's composition
// root (app/) lists the subsystems and fills the registry. Window commands are registered the same way from the
// subsystems' ui/ folders (ui/window_commands.h).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hm {

class MainState;
using PaneCommand = std::function<void(MainState&)>;

// What a content-store failure inside a pane command does. Most readings end
// quietly and keep the lines written so far; a few let the failure reach the
// application's error box (the CLI prints it on stderr with status 1).
enum class StoreFailure { EndsQuietly, Reported };

struct PaneCommandEntry {
  PaneCommand run;
  StoreFailure storeFailure = StoreFailure::EndsQuietly;
};

// ---------------------------------------------------------------------------
// hengmu-cli verbs.

struct CliContext {
  std::ostream& out;
  std::ostream& err;
  std::vector<std::string> args;               // the verb's own arguments, flags taken out
  std::vector<std::string> flags;              // the verb's flags that were given, e.g. "--leap"
  std::map<std::string, std::string> options;  // global and entry options, without "--"
  // The option's value or the fallback when it was not given.
  std::string Option(const std::string& name, const std::string& fallback = {}) const {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
  }
  bool HasOption(const std::string& name) const { return options.count(name) != 0; }
  bool HasFlag(const std::string& flag) const;
};

// A wrong command line: the message goes to stderr with status 1.
class CliUsageError : public std::runtime_error {
 public:
  explicit CliUsageError(const std::string& m) : std::runtime_error(m) {}
};

// One argument of a verb. An argument stands for text pasted into a window's
// field: the field's length limit applies (the text is cut to that many GBK
// bytes, never inside a character), its key filter does not.
struct CliArg {
  std::string name{};        // as the usage line shows it: "YYYY-MM-DD"
  std::size_t maxBytes = 0;  // the field's limit in GBK bytes; 0 for none
  bool optional = false;     // may be left out (only trailing arguments)
  bool repeats = false;      // the last argument may be given any number of times (at least once)
};

// An option of one verb that takes a value and may stand anywhere among its
// arguments: "--animal 狗" or "--animal=狗". The verb reads it with
// CliContext::Option("animal").
struct CliVerbOption {
  std::string name{};   // "--animal"
  std::string value{};  // as the usage line shows it: "鼠…猪"
};

struct CliVerb {
  std::string name{};
  std::vector<CliArg> args{};
  std::vector<std::string> flags{};  // switches that may stand anywhere among the arguments
  std::string summary{};             // what the verb prints, for --help
  std::function<int(CliContext&)> run{};
  // Reads the content store: a damaged store is reported on stderr before
  // the verb runs.
  bool usesStore = false;
  // Exactly one of the flags must be given (they choose what the argument
  // means).
  bool oneOfFlags = false;
  // The usage line where the arguments and flags alone do not tell it;
  // empty: made from them.
  std::string usage{};
  // Value options of this verb only (zeri --animal).
  std::vector<CliVerbOption> options{};

  // "solar Y M D [--leap]", "run CAPTION [CAPTION...]", "zeri ... [--animal 鼠…猪]".
  std::string Usage() const;
  std::size_t MinArgs() const;
  // The most arguments the verb takes; SIZE_MAX when the last one repeats.
  std::size_t MaxArgs() const;
};

// ---------------------------------------------------------------------------

class CommandRegistry {
 public:
  void AddPaneCommand(const std::string& caption, PaneCommand run,
                      StoreFailure storeFailure = StoreFailure::EndsQuietly);
  // Removes a pane command (tests register commands of their own).
  void RemovePaneCommand(const std::string& caption);
  void AddVerb(CliVerb verb);
  void RemoveVerb(const std::string& name);

  // The pane command a caption runs, directly or through its alias; nullptr
  // when there is none.
  const PaneCommandEntry* FindPaneCommand(const std::string& caption) const;
  const CliVerb* FindVerb(const std::string& name) const;

  const std::map<std::string, PaneCommandEntry>& PaneCommands() const { return pane_; }
  const std::map<std::string, CliVerb>& Verbs() const { return verbs_; }

 private:
  std::map<std::string, PaneCommandEntry> pane_;
  std::map<std::string, CliVerb> verbs_;
};

// The registry, filled once by every subsystem of the program; defined by
// the composition root, which knows the list of subsystems.
CommandRegistry& Commands();

// The captions whose command a control runs, its own caption first: the
// buttons of the input strip, the tab pages and the bar under the pane are
// often named a little differently from the menu entry that carries the
// command (八字分析 runs 八字详批, 手机号码 runs 手机号码分析).
std::vector<std::string> CandidateCaptions(const std::string& caption);
// Every alias, control caption -> the caption it runs (defined with the list
// of subsystems).
const std::map<std::string, std::string>& CaptionAliases();

}  // namespace hm
