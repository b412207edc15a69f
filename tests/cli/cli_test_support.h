// Runs hengmu-cli in-process and keeps what it printed, for the CLI tests.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "support/test_support.h"

namespace hm::testing {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

// args without the program name. The clock that --today pins and the content
// folder that --data-dir sets belong to the whole test program, so both are
// put back afterwards.
inline CliResult RunCliInProcess(std::vector<std::string> args) {
  const ScopedContentDir store;
  const ScopedClock clock;
  args.insert(args.begin(), "hengmu-cli");
  std::ostringstream out, err;
  const int status = RunCli(args, out, err);
  return {status, out.str(), err.str()};
}

// Runs hengmu-cli on the content folder `store`; args without the program
// name and without --data-dir.
inline CliResult RunCliOn(const std::string& store, std::vector<std::string> args) {
  args.insert(args.begin(), {"--data-dir", store});
  return RunCliInProcess(std::move(args));
}

// What a verb printed on stderr after the warning about a damaged store,
// which must be its first line.
inline std::string AfterStoreWarning(const std::string& err) {
  EXPECT_EQ(err.rfind("警告：内容库文件缺失或损坏：", 0), 0u) << err;
  const auto end = err.find('\n');
  return end == std::string::npos ? err : err.substr(end + 1);
}

}  // namespace hm::testing
