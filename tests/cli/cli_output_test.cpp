// The program hengmu-cli itself, as a shell runs it: a write to stdout that
// fails (a full disk, a closed stdout) fails the run with status 1 and a
// message on stderr, instead of a success that printed nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_support.h"

namespace hm {
namespace cli_output_test {

namespace fs = std::filesystem;

struct ShellRun {
  int status;
  std::string err;
};

// Runs hengmu-cli with `args` under /bin/sh, stdout redirected as
// `redirect` says; stderr is kept.
ShellRun runInShell(const std::string& args, const std::string& redirect) {
  const fs::path errFile = fs::path(::testing::TempDir()) / "hengmu_cli_output_err.txt";
  const std::string command =
      "'" + std::string(HENGMU_BIN_DIR) + "/hengmu-cli' " + args + " " + redirect + " 2>'" + errFile.string() + "'";
  const int raw = std::system(command.c_str());
  std::ifstream in(errFile);
  std::stringstream err;
  err << in.rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, err.str()};
}

TEST(CliOutput, AFailedWriteToStdoutFailsTheRun) {
  struct Case {
    const char* why;
    std::string args, redirect;
    int status;
    std::string errStart;
  };
  const Case cases[] = {
      {"a full disk", "lunar 2024-01-01", ">/dev/full", 1, "hengmu-cli: 无法写出结果: "},
      {"a full disk, long output", "month 2024 1", ">/dev/full", 1, "hengmu-cli: 无法写出结果: "},
      {"a closed stdout", "lunar 2024-01-01", ">&-", 1, "hengmu-cli: 无法写出结果: "},
      {"--help on a full disk", "--help", ">/dev/full", 1, "hengmu-cli: 无法写出结果: "},
      // Nothing to write is no failure, and a sound stdout is none either.
      {"nothing written", "lunar 2024-01-01", ">/dev/null", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const ShellRun r = runInShell(c.args, c.redirect);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << r.err;
  }
}

// A notice or message goes to stderr; when stderr cannot take it, the status
// still says the run failed (1, not the notice's 2).
TEST(CliOutput, AFailedWriteToStderrFailsTheRun) {
  for (const char* redirect : {">/dev/null 2>/dev/full", ">/dev/null 2>&-"}) {
    SCOPED_TRACE(redirect);
    const std::string command = "'" + std::string(HENGMU_BIN_DIR) + "/hengmu-cli' wcal 2101-01-01 " + redirect;
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
  }
}

}  // namespace cli_output_test
}  // namespace hm
