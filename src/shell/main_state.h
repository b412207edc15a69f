// The main window's state without the toolkit: the entry fields as typed,
// the person's record, the result pane and the table of pane commands.
// The desktop window and the CLI's `run` drive this same class.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "base/birth_record.h"
#include "base/pane.h"
#include "shell/registry.h"

namespace hm {

// The surname and given-name fields hold at most this many GBK bytes (two
// Chinese characters).
inline constexpr std::size_t kNameFieldBytes = 4;

// The input strip's fields, as typed (untrimmed).
struct EntryFields {
  std::string NameA;
  std::string NameB;
  std::string Sex = "男";
  std::string Xuxing = "A型";
  std::string ComDate = "生日公历";
  // Selected item of ComDate: 0 生日公历, 1 生日农历, -1 a typed text.
  int ComDateIndex = 0;
  std::string SYear = "1980";
  std::string SMonth = "1";
  std::string Sday = "1";
  std::string Shour = "子 0";
};

class MainState {
 public:
  MainState();
  ~MainState();

  EntryFields fields;
  BirthRecord record;
  Pane pane;

  // The plain message dialog (captioned with the application title) for
  // messages that do not stop the command. The window shows a box; the CLI
  // writes the text to stderr.
  std::function<void(const std::string&)> showMessage;
  void ShowMessage(const std::string& text) const {
    if (showMessage) showMessage(text);
  }

  // State that a subsystem keeps with the window (the last chart, ...),
  // one object of each type: a subsystem keeps a type of its own here, so
  // two subsystems can never meet in one slot.
  template <class T>
  T& Slot() {
    auto& p = slots_[std::type_index(typeid(T))];
    if (!p) p = std::make_shared<T>();
    return *static_cast<T*>(p.get());
  }

  // A command asks for the keyboard focus in an entry field ("NameA"); the
  // window moves it there after the command. The request is taken once.
  void RequestFocus(std::string field) { focusRequest_ = std::move(field); }
  std::string TakeFocusRequest() { return std::exchange(focusRequest_, {}); }

  // Runs the pane command of this caption (or of its alias). Throws Notice or
  // ConversionError as the command does; a SilentAbort ends it quietly, and
  // so does a StoreError unless the command lets store failures through.
  // Returns false if no command has this caption.
  bool Run(const std::string& caption);

 private:
  std::map<std::type_index, std::shared_ptr<void>> slots_;
  std::string focusRequest_;
};

}  // namespace hm
