// The content builder's second source folder (generated tables): a table
// given in both folders is refused rather than one silently winning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace content_builder_extra_test {

namespace fs = std::filesystem;

TEST(ContentBuilderExtra, ATableInBothFoldersIsRefusedAndNothingWritten) {
  const fs::path work = fs::path(::testing::TempDir()) / ("builder_extra_" + std::to_string(getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path source = fs::path(HENGMU_FIXTURES_DIR) / "almanac" / "src";
  fs::copy(source, work / "data", fs::copy_options::recursive);
  fs::copy(source, work / "extra", fs::copy_options::recursive);
  const auto [status, output] =
      hm::testing::RunContentBuilder(work / "data", work / "out", /*fixture=*/true, work / "extra");
  EXPECT_NE(status, 0);
  const std::string twice = (work / "extra" / "MokBirth" / "huangdao.tsv").string() + ": 表 huangdao 已由 " +
                            (work / "data" / "MokBirth" / "huangdao.tsv").string() + " 给出";
  EXPECT_NE(output.find(twice), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(work / "out" / "MokBirth.dll"));
  fs::remove_all(work);
}

}  // namespace content_builder_extra_test
