// Where the programs look for their shipped files: beside themselves first,
// then in ../share/hengmu (the installed layout).
#include "base/install_dirs.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace hm {
namespace install_dirs_test {

namespace fs = std::filesystem;

TEST(InstallDirs, BesideTheProgramFirstThenShareHengmu) {
  std::string pattern = (fs::temp_directory_path() / "hengmu_install_dirs_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path root = pattern;
  const fs::path bin = root / "bin", share = root / "share" / "hengmu";
  fs::create_directories(bin);
  fs::create_directories(share / "doc");
  auto touch = [](const fs::path& p) { std::ofstream(p) << "x"; };

  // Nowhere: the program's own folder, which messages then name.
  EXPECT_EQ(FindContentDir(bin.string()), bin.string());
  touch(share / "dream.dll");
  EXPECT_EQ(FindContentDir(bin.string()), share.string());
  EXPECT_EQ(FindSharedDir(bin.string(), "doc/guide.html"), bin.string());
  touch(share / "doc" / "guide.html");
  EXPECT_EQ(FindSharedDir(bin.string(), "doc/guide.html"), share.string());
  // A store beside the program wins over the installed one.
  touch(bin / "dream.dll");
  EXPECT_EQ(FindContentDir(bin.string()), bin.string());
  fs::remove_all(root);
}

}  // namespace install_dirs_test
}  // namespace hm
