// Damage inside the store that the quick check before a reading cannot see
// (emptied tables, unreadable pages, undecodable texts, rule files without
// rules): a reading that meets it says so in one 警告 line on stderr after
// what it printed, instead of passing a short or empty answer for a whole
// one. A sound store's "no such entry" stays silent.
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "cli/cli_test_support.h"
#include "support/store_damage.h"

namespace hm {
namespace cli_store_damage_test {

namespace fs = std::filesystem;

// The lines of `err` that are warnings.
std::vector<std::string> warnings(const std::string& err) {
  std::vector<std::string> out;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("警告：", 0) == 0) out.push_back(line);
  return out;
}

class CliStoreDamage : public testing::StoreTest {
 protected:
  // A scratch copy of the built store's databases and rule files.
  std::string builtStoreCopy() {
    const fs::path dir = UseScratchStore();
    const fs::path built = testing::BuiltStore();
    for (const char* db : {"dream.dll", "MokFile.dll", "MokBirth.dll", "Tgcode.dll"})
      fs::copy_file(built / db, dir / db);
    fs::copy(built / "shensha", dir / "shensha", fs::copy_options::recursive);
    return dir.string();
  }
};

const std::vector<std::string> kPerson = {"--surname", "王",    "--given", "明",     "--year", "1985",    "--month",
                                          "7",         "--day", "14",      "--hour", "午 12",  "--blood", "B型"};

TEST_F(CliStoreDamage, AReadingThatMeetsDamageWarnsOnce) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> args;
    std::string warning;  // the start of the one 警告 line
  };
  const Case cases[] = {
      {"an emptied table is no missing entry",
       [](const fs::path& d) { testing::ExecSql(d / "Tgcode.dll", "delete from \"64gua\""); },
       {"coin", "--id", "5"},
       "警告：内容库已损坏：Tgcode.dll 表 64gua 应有 64 行，实有 0 行，本次结果不完整。请重新安装。"},
      {"a key that is text in a number column: no row, and no mere missing entry",
       [](const fs::path& d) { testing::ExecSql(d / "Tgcode.dll", "update \"64gua\" set ID = 'abc' where ID = 5"); },
       {"coin", "--id", "5"},
       "警告：内容库已损坏：Tgcode.dll 表 64gua 列 ID 有 1 个值类型不对"},
      {"texts that are not UTF-8",
       [](const fs::path& d) {
         testing::ExecSql(d / "dream.dll", "update shouji set content = cast(x'c3ffe9' as text)");
       },
       {"mobile", "13812345678"},
       "警告：内容库已损坏：dream.dll 列 content 的文本不是有效的 UTF-8"},
      {"random bytes in the data pages",
       [](const fs::path& d) {
         const fs::path db = d / "dream.dll";
         std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
         std::mt19937 gen(11);
         std::string bytes(static_cast<std::size_t>(fs::file_size(db)) - 4096, '\0');
         for (char& b : bytes) b = static_cast<char>(gen() & 0xFF);
         f.seekp(4096);
         f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
       },
       {"mobile", "13812345678"},
       "警告：内容库已损坏：dream.dll 已损坏（"},
      {"a weight that is no number",
       [](const fs::path& d) { testing::ExecSql(d / "dream.dll", "update chenggu1 set weight = 'abc'"); },
       {"run", "称骨算命"},
       "警告：内容库已损坏：dream.dll 列 weight 的值不是数"},
      {"a grade that is no whole number",
       [](const fs::path& d) { testing::ExecSql(d / "MokFile.dll", "update sancai set djc = 'abc'"); },
       {"run", "姓名详批"},
       "警告：内容库已损坏：MokFile.dll 列 djc 的值不是整数"},
      // The almanac's texts are shared between days: a day whose text has
      // gone must not read as a day with nothing to avoid.
      {"a shared text lost",
       [](const fs::path& d) { testing::ExecSql(d / "MokBirth.dll", "update huangdao_rows set ji = 'abc'"); },
       {"almanac", "2024", "1", "1"},
       "警告：内容库已损坏：MokBirth.dll 列 ji 的文本已丢失"},
      {"a rule file without a rule line",
       [](const fs::path& d) { testing::Overwrite(d / "shensha/rigan.txt", "\xff\xfe garbage\r\n::::\r\n"); },
       {"run", "八字详批"},
       "警告：内容库已损坏：shensha/rigan.txt 没有一行有效的规则"},
      // Refused before the reading: the quick check's warning is the one line.
      {"a rule file over 16 MB",
       [](const fs::path& d) { testing::Overwrite(d / "shensha/rizhi.txt", std::string(16 * 1024 * 1024 + 1, '\n')); },
       {"run", "八字详批"},
       "警告：内容库文件缺失或损坏：shensha/rizhi.txt 超过 16 MB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string store = builtStoreCopy();
    std::vector<std::string> args = {"--data-dir", store};
    args.insert(args.end(), kPerson.begin(), kPerson.end());
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto sound = testing::RunCliInProcess(args);
    EXPECT_EQ(warnings(sound.err), std::vector<std::string>{});
    c.damage(store);
    const auto r = testing::RunCliInProcess(args);
    const std::vector<std::string> said = warnings(r.err);
    ASSERT_EQ(said.size(), 1u) << r.err;
    EXPECT_EQ(said[0].rfind(c.warning, 0), 0u) << said[0];
  }
}

// Lookups that find no row in a sound store are answers, not damage.
TEST_F(CliStoreDamage, NoEntryInASoundStoreIsNoWarning) {
  const std::vector<std::vector<std::string>> runs = {
      {"surname", "某某"},
      {"article", "z9"},
  };
  for (const auto& run : runs) {
    std::vector<std::string> args = {"--data-dir", testing::BuiltStore()};
    args.insert(args.end(), run.begin(), run.end());
    const auto r = testing::RunCliInProcess(args);
    EXPECT_EQ(r.err, "") << run[0];
  }
}

}  // namespace cli_store_damage_test
}  // namespace hm
