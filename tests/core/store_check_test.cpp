// The checks of the content store: each kind of damage to a scratch copy of
// a store is found and named, a good store is clean; the quick check before
// every reading reads schemas only, the deep check every page, row and rule.
#include "base/store_check.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/files.h"
#include "support/store_damage.h"
#include "support/test_support.h"

namespace hm {
namespace store_check_test {

namespace fs = std::filesystem;

class StoreCheck : public testing::StoreTest {
 protected:
  // A scratch copy of the store the build made: its four databases and rule
  // files, not the programs beside them.
  fs::path UseBuiltStoreCopy() {
    const fs::path dir = UseScratchStore();
    const fs::path built = testing::BuiltStore();
    for (const char* db : {"dream.dll", "MokFile.dll", "MokBirth.dll", "Tgcode.dll"})
      fs::copy_file(built / db, dir / db);
    fs::copy(built / "shensha", dir / "shensha", fs::copy_options::recursive);
    SetContentDir(dir.string());
    return dir;
  }
};

// Random bytes over every page after the first (which holds the schema), so
// the quick check still finds every table.
void scrambleDataPages(const fs::path& db) {
  std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
  const auto size = static_cast<std::size_t>(fs::file_size(db));
  std::mt19937 gen(7);
  std::string bytes(size - 4096, '\0');
  for (char& b : bytes) b = static_cast<char>(gen() & 0xFF);
  f.seekp(4096);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(StoreCheck, GoodStoresAreClean) {
  SetContentDir(testing::BuiltStore());
  EXPECT_EQ(CheckContentStore(), std::vector<std::string>{});
  EXPECT_EQ(CheckContentStoreDeeply(), std::vector<std::string>{});
  // A fixture store has every table and rule file too, most of them empty:
  // not being complete, it owes no row counts or rules.
  UseScratchStore(testing::FixtureStore("names"));
  EXPECT_EQ(CheckContentStore(), std::vector<std::string>{});
  EXPECT_EQ(CheckContentStoreDeeply(), std::vector<std::string>{});
}

TEST_F(StoreCheck, EachKindOfDamageIsNamed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a missing database file", [](const fs::path& d) { fs::remove(d / "MokFile.dll"); }, {"MokFile.dll 缺失"}},
      {"an emptied database file",
       [](const fs::path& d) { testing::Overwrite(d / "Tgcode.dll", ""); },
       {"Tgcode.dll 是空文件"}},
      {"random bytes in place of a database",
       [](const fs::path& d) {
         std::mt19937 gen(20261212);
         std::string bytes(8192, '\0');
         for (char& b : bytes) b = static_cast<char>(gen() & 0xFF);
         testing::Overwrite(d / "dream.dll", bytes);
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
       [](const fs::path& d) { testing::ExecSql(d / "MokFile.dll", "drop table bihua"); },
       {"MokFile.dll 缺少表 bihua"}},
      {"a missing column",
       [](const fs::path& d) { testing::ExecSql(d / "MokBirth.dll", "alter table xing drop column intro"); },
       {"MokBirth.dll 表 xing 缺少列 intro"}},
      {"two missing columns of one table",
       [](const fs::path& d) { testing::ExecSql(d / "Tgcode.dll", "drop table qtbj; create table qtbj (tg text)"); },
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

TEST_F(StoreCheck, TheDeepCheckNamesDamageInsideTheFiles) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> expected;  // the deep check's problems
    bool quickSeesIt;                   // the quick check before a reading finds it too
  };
  const std::string bigRules(kMaxReadFileBytes + 1, '\n');
  const Case cases[] = {
      {"an emptied table",
       [](const fs::path& d) { testing::ExecSql(d / "Tgcode.dll", "delete from \"64gua\""); },
       {"Tgcode.dll 表 64gua 应有 64 行，实有 0 行"},
       false},
      {"rows lost from a table with a least count",
       [](const fs::path& d) { testing::ExecSql(d / "MokBirth.dll", "delete from xing where rowid > 100"); },
       {"MokBirth.dll 表 xing 至少应有 450 行，实有 100 行"},
       false},
      {"a text that is not UTF-8",
       [](const fs::path& d) {
         testing::ExecSql(d / "dream.dll", "update shouji set content = cast(x'c3ffe9' as text) where num = '8'");
       },
       {"dream.dll 表 shouji 列 content 有 1 个文本不是有效的 UTF-8"},
       false},
      {"bytes in a text column and text in a number column",
       [](const fs::path& d) {
         testing::ExecSql(d / "Tgcode.dll",
                          "update jiazi set layin = x'00ff'; update \"64gua\" set ID = 'abc' where ID = 3");
       },
       {"Tgcode.dll 表 64gua 列 ID 有 1 个值类型不对", "Tgcode.dll 表 jiazi 列 layin 有 60 个值类型不对"},
       false},
      {"random bytes in the data pages", [](const fs::path& d) { scrambleDataPages(d / "dream.dll"); }, {}, false},
      {"a rule file over 16 MB",
       [&](const fs::path& d) { testing::Overwrite(d / "shensha/rizhi.txt", bigRules); },
       {"shensha/rizhi.txt 超过 16 MB"},
       true},
      {"an empty rule file",
       [](const fs::path& d) { testing::Overwrite(d / "shensha/yuezhi.txt", ""); },
       {"shensha/yuezhi.txt 没有一行有效的规则"},
       false},
      {"a rule file without a rule line",
       [](const fs::path& d) {
         testing::Overwrite(d / "shensha/rigan.txt", "\xff\xfe garbage\r\n::::\r\n,,,\r\n天乙贵人\r\n");
       },
       {"shensha/rigan.txt 没有一行有效的规则"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = UseBuiltStoreCopy();
    c.damage(dir);
    const std::vector<std::string> deep = CheckContentStoreDeeply();
    if (c.expected.empty()) {
      // SQLite's wording of the damage is its own; the file and the kind are ours.
      ASSERT_EQ(deep.size(), 1u);
      EXPECT_EQ(deep[0].rfind("dream.dll 数据页已损坏（", 0), 0u) << deep[0];
    } else {
      EXPECT_EQ(deep, c.expected);
    }
    EXPECT_EQ(CheckContentStore().empty(), !c.quickSeesIt);
  }
}

TEST_F(StoreCheck, AFileTheUserMayNotReadIsUnreadableNotDamaged) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const fs::path dir = UseBuiltStoreCopy();
  fs::permissions(dir / "MokFile.dll", fs::perms::none);
  fs::permissions(dir / "shensha/rizhu.txt", fs::perms::none);
  const std::vector<std::string> expected = {"MokFile.dll 无法读取（没有读取权限）",
                                             "shensha/rizhu.txt 无法读取（没有读取权限）"};
  EXPECT_EQ(CheckContentStore(), expected);
  EXPECT_EQ(CheckContentStoreDeeply(), expected);
}

TEST_F(StoreCheck, RuleLinesNameAStarAndGiveAnItem) {
  const std::pair<const char*, bool> cases[] = {
      {"天乙贵人 甲戊庚:丑未,乙己:子申", true},
      {"驿马   申子辰:寅", true},
      {"金舆   ,,甲:辰", true},  // empty items before a good one
      {"", false},
      {"天乙贵人", false},         // a name without items
      {"天乙贵人 甲戊庚", false},  // an item without its colon
      {"天乙贵人 :丑未", false},   // nothing before the colon
      {"天乙贵人 甲:", false},     // nothing after it
      {"     甲:子", false},       // no name
      {"::::", false},
  };
  for (const auto& [line, valid] : cases) EXPECT_EQ(IsShenshaRuleLine(line), valid) << line;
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

}  // namespace store_check_test
}  // namespace hm
