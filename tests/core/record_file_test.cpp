// Opening saved records: GBK or UTF-8 text with any line end, and files that
// cannot be read.
#include "shell/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "base/content.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/text.h"
#include "support/test_support.h"

namespace hm {
namespace record_file_test {

TEST(RecordFile, DecodesGbkAndUtf8WithEveryLineEnd) {
  const std::vector<std::string> expected = {"金钱卦 第一爻", "", "乾为天  元亨利贞"};
  const std::string gbk1 = ToGbk(expected[0]), gbk3 = ToGbk(expected[2]);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"GBK, CR LF", gbk1 + "\r\n\r\n" + gbk3 + "\r\n"},
      {"GBK, LF", gbk1 + "\n\n" + gbk3},
      {"GBK, CR", gbk1 + "\r\r" + gbk3 + "\r"},
      {"UTF-8, CR LF", expected[0] + "\r\n\r\n" + expected[2] + "\r\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + expected[0] + "\n\n" + expected[2] + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeRecordText(c.bytes), expected);
  }
  EXPECT_TRUE(DecodeRecordText("").empty());
}

// A UTF-8 record damaged in a byte or two stays readable, each stray byte
// shown as U+FFFD; text with more stray bytes than that is GBK.
TEST(RecordFile, StrayBytesInUtf8AreReplacedButGbkStaysGbk) {
  // 40 characters, 120 bytes above ASCII.
  std::string line;
  for (int i = 0; i < 4; ++i) line += "乾为天元亨利贞初九潜";
  const std::string gbk = ToGbk(line);
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"one stray byte between characters", line + "\xFF" + line + "\n第二行", {line + fffd + line, "第二行"}},
      {"a character cut short (its last byte lost)", line + line.substr(0, 2) + line, {line + fffd + fffd + line}},
      {"a stray byte after a byte-order mark", "\xEF\xBB\xBF" + line + "\x80" + line, {line + fffd + line}},
      {"an overlong form is stray, not a character", line + "\xC0\xAF" + line, {line + fffd + fffd + line}},
      {"a stray byte among few characters is GBK", "\xFF乾", {FromGbk("\xFF乾")}},
      {"GBK text", gbk + "\r\n" + gbk, {line, line}},
      {"GBK whose bytes begin UTF-8 sequences by chance", ToGbk("瑗瑗") + gbk, {"瑗瑗" + line}},
      // The limit: 1 stray byte in 100 bytes above ASCII is GBK, in 103 UTF-8.
      {"1 stray byte in 100", line.substr(0, 99) + "\xFF", {FromGbk(line.substr(0, 99) + "\xFF")}},
      {"1 stray byte in 103", line.substr(0, 102) + "\xFF", {line.substr(0, 102) + fffd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeRecordText(c.bytes), c.expected);
  }
}

TEST(RecordFile, ReadsAFileAndRefusesWhatCannotBeRead) {
  const auto dir = std::filesystem::temp_directory_path() / ("hengmu_record_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "卦象.txt";
  {
    std::ofstream out(file, std::ios::binary);
    out << ToGbk("第一行\r\n第二行\r\n");
  }
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadRecordFile(file.string(), lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"第一行", "第二行"}));

  lines = {"stale"};
  EXPECT_FALSE(ReadRecordFile((dir / "missing.txt").string(), lines));
  EXPECT_TRUE(lines.empty());
  lines = {"stale"};
  EXPECT_FALSE(ReadRecordFile(dir.string(), lines));
  EXPECT_TRUE(lines.empty());
  std::filesystem::remove_all(dir);
}

// What must never be read: each is refused at once instead of blocking on a
// FIFO without a writer or reading an endless device, by the record reader
// and as a shensha rule file alike. A reader that blocked would hang this
// test until ctest's time limit ends it.
TEST(RecordFile, RefusesWhatIsNotAModestRegularFileWithoutBlocking) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("hengmu_odd_files_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "shensha");
  struct Case {
    const char* what;
    std::string name;  // inside shensha/
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO without a writer", "niangan.txt", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"an endless device", "nianzhi.txt", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", "yuezhi.txt", [](const fs::path& p) { fs::create_directory(p); }},
      {"a file over 16 MB (sparse)", "rigan.txt",
       [](const fs::path& p) {
         { std::ofstream(p, std::ios::binary) << "x"; }
         fs::resize_file(p, kMaxReadFileBytes + 1);
       }},
  };
  const testing::ScopedContentDir store(dir.string());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = dir / "shensha" / c.name;
    c.make(path);
    std::vector<std::string> lines = {"stale"};
    EXPECT_FALSE(ReadRecordFile(path.string(), lines));
    EXPECT_TRUE(lines.empty());
    EXPECT_THROW_MSG(ReadRuleFile(c.name), StoreError, "无法读取规则文件 " + path.string());
  }
  // At the limit a file is still read.
  const fs::path full = dir / "shensha" / "rizhu.txt";
  { std::ofstream(full, std::ios::binary) << "x"; }
  fs::resize_file(full, kMaxReadFileBytes);
  std::string bytes;
  EXPECT_TRUE(ReadRegularFile(full.string(), bytes));
  EXPECT_EQ(bytes.size(), kMaxReadFileBytes);
  fs::remove_all(dir);
}

}  // namespace record_file_test
}  // namespace hm
