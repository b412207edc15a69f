// What the GoogleTest tests share: exception messages asserted exactly,
// restorers of the program-wide state a test changes, and the content store
// a test reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/content.h"
#include "base/dates.h"
#include "support/scoped_commands.h"

// ---------------------------------------------------------------------------
// Exception messages
// ---------------------------------------------------------------------------

namespace hm::testing {

// Runs `statement` and checks that it throws Exception whose what() is
// exactly `expected`; the texts name the statement and the type in the report.
template <class Exception, class Statement>
::testing::AssertionResult ThrowsWithMessage(Statement&& statement, const char* statementText,
                                             const char* exceptionText, const std::string& expected) {
  try {
    std::forward<Statement>(statement)();
  } catch (const Exception& e) {
    if (expected == e.what()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << statementText << " throws " << exceptionText
                                         << " with another message.\n  Expected: " << expected
                                         << "\n    Actual: " << e.what();
  } catch (...) {
    return ::testing::AssertionFailure() << "Expected: " << statementText << " throws " << exceptionText
                                         << ".\n  Actual: it throws another type.";
  }
  return ::testing::AssertionFailure() << "Expected: " << statementText << " throws " << exceptionText
                                       << ".\n  Actual: it throws nothing.";
}

}  // namespace hm::testing

// EXPECT_THROW_MSG(ToInt("x"), ConversionError, "'x' is not a valid integer value"):
// the statement must throw that type with exactly that what(). The ASSERT_
// form ends the test on failure.
#define EXPECT_THROW_MSG(statement, ExceptionType, message)                                                       \
  GTEST_ASSERT_(                                                                                                  \
      ::hm::testing::ThrowsWithMessage<ExceptionType>([&] { statement; }, #statement, #ExceptionType, (message)), \
      GTEST_NONFATAL_FAILURE_)
#define ASSERT_THROW_MSG(statement, ExceptionType, message)                                                       \
  GTEST_ASSERT_(                                                                                                  \
      ::hm::testing::ThrowsWithMessage<ExceptionType>([&] { statement; }, #statement, #ExceptionType, (message)), \
      GTEST_FATAL_FAILURE_)

// ---------------------------------------------------------------------------
// Program-wide state: the content folder and the clock
// ---------------------------------------------------------------------------

namespace hm::testing {

// Remembers the content folder in force and puts it back on scope exit;
// given a folder, points the store there meanwhile.
class ScopedContentDir {
 public:
  ScopedContentDir() : saved_(ContentDir()) {}
  explicit ScopedContentDir(const std::string& dir) : ScopedContentDir() { SetContentDir(dir); }
  ~ScopedContentDir() { SetContentDir(saved_); }
  ScopedContentDir(const ScopedContentDir&) = delete;
  ScopedContentDir& operator=(const ScopedContentDir&) = delete;

 private:
  std::string saved_;
};

// Remembers whether and where the clock is pinned and restores that on scope
// exit; given a moment, pins the clock there meanwhile.
class ScopedClock {
 public:
  ScopedClock() : saved_(PinnedClock()) {}
  explicit ScopedClock(const DateTime& moment) : ScopedClock() { PinClock(moment); }
  ~ScopedClock() {
    if (saved_)
      PinClock(*saved_);
    else
      UnpinClock();
  }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  std::optional<DateTime> saved_;
};

}  // namespace hm::testing

// ---------------------------------------------------------------------------
// Registered commands
// ---------------------------------------------------------------------------
// The tables of pane commands and CLI verbs are program-wide as well:
// ScopedPaneCommand and ScopedVerb register a test's own command for one
// scope and put back what was there. They live in a header of their own so
// that the window tests, which do not link GoogleTest, can use them too.

// ---------------------------------------------------------------------------
// Content stores
// ---------------------------------------------------------------------------

namespace hm::testing {

// The store built beside the programs, and a fixture store of tests/fixtures
// by its folder name ("bazi", "store_basic").
inline std::string BuiltStore() {
  return HENGMU_BIN_DIR;
}
inline std::string FixtureStore(const std::string& name) {
  // Appended piece by piece: GCC 12 sees a false out-of-bounds copy in
  // `std::string(...) + "/" + name` once this is inlined.
  std::string path(HENGMU_FIXTURES_DIR);
  path += '/';
  path += name;
  return path;
}

// What the content builder said when run on a scratch data folder: its exit
// status (0 when the store was written) and its messages.
struct BuilderRun {
  int status = -1;
  std::string output;
};

// Runs the content builder with the project's schema on `data` (and the
// generated-table folder `extra`, if given) into `out`; `fixture` relaxes
// the checks that only the shipped store must pass.
inline BuilderRun RunContentBuilder(const std::filesystem::path& data, const std::filesystem::path& out, bool fixture,
                                    const std::filesystem::path& extra = {}) {
  std::string command = std::string("'") + HENGMU_CONTENT_BUILDER + "' --schema '" + HENGMU_SOURCE_DIR +
                        "/data/schema.txt' --data '" + data.string() + "' --out '" + out.string() + "'";
  if (!extra.empty()) command += " --extra '" + extra.string() + "'";
  if (fixture) command += " --fixture";
  command += " 2>&1";
  BuilderRun run;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return run;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) run.output += buf;
  run.status = pclose(p);
  return run;
}

// A test that reads a content store. The folder given to the constructor is
// the store for the whole test (none keeps the folder in force until the test
// makes a scratch store); afterwards the folder in force before comes back
// and the scratch stores are removed.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest() = default;
  explicit StoreTest(const std::string& dir) : store_(dir) {}

  // Makes the store a fresh folder of the running test's own and returns it:
  // empty, or a copy of the built files of the store `copyOf` without the
  // files named in `without` (paths inside the store, e.g. "shensha/rigan.txt").
  std::filesystem::path UseScratchStore(const std::string& copyOf = {}, const std::vector<std::string>& without = {}) {
    namespace fs = std::filesystem;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("hengmu_store_" + std::string(test->test_suite_name()) + "_" + test->name() +
                                          "_" + std::to_string(scratch_.folders.size()));
    fs::remove_all(dir);
    scratch_.folders.push_back(dir);
    if (copyOf.empty()) {
      fs::create_directories(dir);
    } else {
      fs::copy(copyOf, dir, fs::copy_options::recursive);
      fs::remove_all(dir / "src");  // the fixture's sources, not part of a store
      for (const auto& name : without) fs::remove(dir / name);
    }
    SetContentDir(dir.string());
    return dir;
  }

 private:
  struct ScratchFolders {
    std::vector<std::filesystem::path> folders;
    ~ScratchFolders() {
      for (const auto& dir : folders) std::filesystem::remove_all(dir);
    }
  };
  // Declared first, so removed last: the store is closed before its files go.
  ScratchFolders scratch_;
  ScopedContentDir store_;
};

}  // namespace hm::testing
