// The start-up check of the content store: each kind of damage to a scratch
// copy of a store is found and named, a good store is clean, and the check
// stays cheap enough to run at every start.
#include "base/store_check.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "support/test_support.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

void execSql(const fs::path& db, const std::string& sql) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
  sqlite3_close(h);
}

void overwrite(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

class StoreCheck : public testing::StoreTest {};

TEST_F(StoreCheck, GoodStoresAreClean) {
  SetContentDir(testing::BuiltStore());
  EXPECT_EQ(CheckContentStore(), std::vector<std::string>{});
  // A fixture store has every table and rule file too, most of them empty.
  UseScratchStore(testing::FixtureStore("names"));
  EXPECT_EQ(CheckContentStore(), std::vector<std::string>{});
}

TEST_F(StoreCheck, EachKindOfDamageIsNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a missing database file", [](const fs::path& d) { fs::remove(d / "MokFile.dll"); }, {"MokFile.dll 缺失"}},
      {"an emptied database file", [](const fs::path& d) { overwrite(d / "Tgcode.dll", ""); }, {"Tgcode.dll 是空文件"}},
      {"random bytes in place of a database",
       [](const fs::path& d) {
         std::mt19937 gen(20261212);
         std::string bytes(8192, '\0');
         for (char& b : bytes) b = static_cast<char>(gen() & 0xFF);
         overwrite(d / "dream.dll", bytes);
       },
       {"dream.dll 已损坏（不是可读的数据库）"}},
      {"a database cut short after its header",
       [](const fs::path& d) { fs::resize_file(d / "MokBirth.dll", 100); },
       {"MokBirth.dll 已损坏（不是可读的数据库）"}},
      {"a folder in place of a database",
       [](const fs::path& d) {
         fs::remove(d / "dream.dll");
         fs::create_directory(d / "dream.dll");
       },
       {"dream.dll 不是普通文件"}},
      {"a missing table",
       [](const fs::path& d) { execSql(d / "MokFile.dll", "drop table bihua"); },
       {"MokFile.dll 缺少表 bihua"}},
      {"a missing column",
       [](const fs::path& d) { execSql(d / "MokBirth.dll", "alter table xing drop column intro"); },
       {"MokBirth.dll 表 xing 缺少列 intro"}},
      {"two missing columns of one table",
       [](const fs::path& d) { execSql(d / "Tgcode.dll", "drop table qtbj; create table qtbj (tg text)"); },
       {"Tgcode.dll 表 qtbj 缺少列 dz", "Tgcode.dll 表 qtbj 缺少列 content"}},
      {"a missing rule file",
       [](const fs::path& d) { fs::remove(d / "shensha/rigan.txt"); },
       {"shensha/rigan.txt 缺失"}},
      {"a folder in place of a rule file",
       [](const fs::path& d) {
         fs::remove(d / "shensha/rizhus.txt");
         fs::create_directory(d / "shensha/rizhus.txt");
       },
       {"shensha/rizhus.txt 不是普通文件"}},
      {"the whole rule folder missing",
       [](const fs::path& d) { fs::remove_all(d / "shensha"); },
       {"shensha/niangan.txt 缺失", "shensha/nianzhi.txt 缺失", "shensha/yuezhi.txt 缺失", "shensha/rigan.txt 缺失",
        "shensha/rizhi.txt 缺失", "shensha/rizhu.txt 缺失", "shensha/rizhus.txt 缺失"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = UseScratchStore(testing::FixtureStore("bazi"));
    ASSERT_EQ(CheckContentStore(), std::vector<std::string>{});
    c.damage(dir);
    EXPECT_EQ(CheckContentStore(), c.expected);
  }
}

TEST_F(StoreCheck, WarningNamesEveryProblemOnOneLine) {
  EXPECT_EQ(StoreProblemText({"MokFile.dll 缺失", "shensha/rigan.txt 缺失"}),
            "内容库文件缺失或损坏：MokFile.dll 缺失；shensha/rigan.txt 缺失，部分测算结果将不完整。请重新安装。");
}

// The store the build makes passes its own check; its cost is measured by
// BM_StoreCheck in bench/, not here.
TEST_F(StoreCheck, TheBuiltStoreIsClean) {
  SetContentDir(testing::BuiltStore());
  EXPECT_EQ(CheckContentStore(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hm
