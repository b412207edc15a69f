// The verb table: usage lines, argument counts, flags and field length limits
// all come from each verb's one declaration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "cli/cli_test_support.h"
#include "shell/registry.h"
#include "support/scoped_commands.h"

namespace hm {
namespace cli_verbs_test {

using testing::CliResult;

TEST(CliVerbTable, UsageLinesAreMadeFromTheDeclaredArguments) {
  struct Case {
    CliVerb verb;
    const char* usage;
    std::size_t min;
    std::size_t max;
  } cases[] = {
      {{"term", {{"YYYY-MM-DD"}}, {}, "", nullptr}, "term YYYY-MM-DD", 1, 1},
      {{"month", {{"YYYY"}, {"MM"}, {"DD", 0, true}}, {}, "", nullptr}, "month YYYY MM [DD]", 2, 3},
      {{"solar", {{"Y"}, {"M"}, {"D"}}, {"--leap"}, "", nullptr}, "solar Y M D [--leap]", 3, 3},
      {{"run", {{"CAPTION", 0, false, true}}, {}, "", nullptr}, "run CAPTION [CAPTION...]", 1, SIZE_MAX},
      {{"now", {}, {}, "", nullptr}, "now", 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.verb.Usage(), c.usage);
    EXPECT_EQ(c.verb.MinArgs(), c.min) << c.usage;
    EXPECT_EQ(c.verb.MaxArgs(), c.max) << c.usage;
  }
}

// Every registered verb is listed by --help with its usage, and refuses one
// argument too many (or too few) with that same usage line, before it runs.
TEST(CliVerbTable, HelpAndWrongCountsComeFromTheTableForEveryVerb) {
  const CliResult help = testing::RunCliOn(HENGMU_BIN_DIR, {"--help"});
  ASSERT_EQ(help.status, 0);
  ASSERT_FALSE(Commands().Verbs().empty());
  for (const auto& [name, verb] : Commands().Verbs()) {
    EXPECT_NE(help.out.find("  " + verb.Usage() + " "), std::string::npos) << name;
    EXPECT_NE(help.out.find(verb.summary + "\n"), std::string::npos) << name;

    std::vector<std::string> args{name};
    if (verb.MaxArgs() != SIZE_MAX) {
      args.resize(verb.MaxArgs() + 2, "1");
    } else if (verb.MinArgs() == 0) {
      continue;
    } else {
      args.resize(verb.MinArgs(), "1");  // one too few
    }
    const CliResult r = testing::RunCliOn(HENGMU_BIN_DIR, args);
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err, "用法: " + verb.Usage() + "\n") << name;
  }
}

// Arguments act like text pasted into a field: the field's limit cuts them
// (never inside a character), flags may stand anywhere among them.
TEST(CliVerbTable, ArgumentsAreCutToTheirFieldAndFlagsTakenOut) {
  testing::ScopedVerb echo({"echo-test", {{"NAME", 4}, {"NUMBER", 3, true}}, {"--loud"}, "测试", [](CliContext& c) {
                              for (const auto& a : c.args) c.out << '[' << a << ']';
                              c.out << (c.HasFlag("--loud") ? " loud" : "") << "\n";
                              return 0;
                            }});
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } cases[] = {
      {{"欧阳修"}, "[欧阳]\n"},                 // six GBK bytes into four
      {{"王a明"}, "[王a]\n"},                   // a character that would pass the limit is left out whole
      {{"abcdef", "123456"}, "[abcd][123]\n"},  // each argument has its own limit
      {{"--loud", "李"}, "[李] loud\n"},
      {{"李", "--loud", "12"}, "[李][12] loud\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"echo-test"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliResult r = testing::RunCliOn(HENGMU_BIN_DIR, args);
    EXPECT_EQ(r.status, 0) << c.out;
    EXPECT_EQ(r.out, c.out);
  }
  EXPECT_EQ(testing::RunCliOn(HENGMU_BIN_DIR, {"echo-test", "--loud"}).err, "用法: echo-test NAME [NUMBER] [--loud]\n");
}

// A verb whose reading ends early keeps what it printed and exits with 0,
// like a report that stops in the window.
TEST(CliVerbTable, AReadingThatEndsEarlyKeepsItsLines) {
  testing::ScopedVerb halfway({"halfway-test", {}, {}, "测试", [](CliContext& c) -> int {
                                 c.out << "第一行\n";
                                 throw SilentAbort();
                               }});
  const CliResult r = testing::RunCliOn(HENGMU_BIN_DIR, {"halfway-test"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "第一行\n");
  EXPECT_EQ(r.err, "");
}

}  // namespace cli_verbs_test
}  // namespace hm
