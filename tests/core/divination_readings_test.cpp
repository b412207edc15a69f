// The omen pages, the articles and the picture gallery: the store reads bind
// their keys, and the builder refuses a gallery the picture window could not
// page through.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "divination/articles.h"
#include "divination/gallery.h"
#include "divination/omens.h"
#include "support/test_support.h"

namespace hm {
namespace divination_readings_test {

namespace fs = std::filesystem;
using testing::FixtureStore;
using testing::StoreTest;

class ReadingsStoreTest : public StoreTest {
 protected:
  ReadingsStoreTest() : StoreTest(FixtureStore("readings")) {}
};

TEST_F(ReadingsStoreTest, ArticleIsTrimmedAndAMissingCodeGetsTheFallbackCaption) {
  const Article a1 = ReadArticle("a1");
  EXPECT_EQ(a1.title, "姓名原理");
  EXPECT_EQ(a1.lines, (std::vector<std::string>{"姓名由姓与名组成。", "笔画数决定五格。"}));
  const Article none = ReadArticle("a2");
  EXPECT_EQ(none.title, "算命");
  EXPECT_TRUE(none.lines.empty());
  // The code is bound: a quote in it is a code like any other.
  EXPECT_EQ(ReadArticle("a1' or '1'='1").title, "算命");
}

TEST_F(ReadingsStoreTest, GalleryPagesComeFromTheStoreWithTheirPictureText) {
  EXPECT_EQ(GalleryPageCount(18), 3);
  EXPECT_EQ(GalleryPageCount(48), 1);
  EXPECT_EQ(GalleryPageCount(19), 0);
  const GalleryPage p2 = GalleryPageOf(18, 2);
  EXPECT_EQ(p2.content, "第二页讲手掌。\n第二页的第二行。");
  EXPECT_TRUE(LooksLikeSvg(p2.svg)) << p2.svg.substr(0, 40);
  EXPECT_NE(p2.svg.find("感情线"), std::string::npos) << "the builder stores the file's text, not its name";
  EXPECT_TRUE(GalleryPageOf(18, 4).svg.empty());
}

// The shipped store: every article entry finds its article under its own
// title, and every gallery entry opens at least two pages of picture and text.
class ShippedReadingsTest : public StoreTest {
 protected:
  ShippedReadingsTest() : StoreTest(testing::BuiltStore()) {}
};

TEST_F(ShippedReadingsTest, EveryArticleAndGalleryEntryHasItsContent) {
  for (const auto& entry : ArticleEntries()) {
    const Article a = ReadArticle(std::string(entry.code));
    EXPECT_NE(a.title, kArticleFallbackTitle) << entry.code;
    EXPECT_GT(a.lines.size(), 3u) << entry.code;
  }
  for (const auto& item : GalleryItems()) {
    const int pages = GalleryPageCount(item.number);
    EXPECT_GE(pages, 2) << item.number;
    for (int p = 1; p <= pages; ++p) {
      const GalleryPage page = GalleryPageOf(item.number, p);
      EXPECT_TRUE(LooksLikeSvg(page.svg)) << item.number << "-" << p;
      EXPECT_FALSE(page.content.empty()) << item.number << "-" << p;
    }
  }
}

TEST(GalleryItems, FiftyFourNumbersWithoutTheUnusedOnes) {
  EXPECT_EQ(GalleryItems().size(), 54u);
  for (int n : {0, 17, 40, 41, 47, 53, 60}) EXPECT_FALSE(IsGalleryItem(n)) << n;
  EXPECT_EQ(GalleryCaption(5), "风水秘籍钓 \"金龟婿\"");
  EXPECT_EQ(GalleryCaption(59), "手相揭开命运奥秘之二图");
}

TEST(Omens, PagesKeepTheirLayoutAndQuotedLines) {
  ASSERT_EQ(OmenCommands().size(), 7u);
  const std::vector<std::string> sneeze = OmenPageLines(0);
  ASSERT_EQ(sneeze.size(), 23u);  // twelve lines, an empty one between two
  EXPECT_EQ(sneeze.front(), "凌晨1 点-凌晨3点 有人思念你、有客人前来相求事情。");
  EXPECT_EQ(sneeze[2], "凌晨3 点-凌晨5点 有人前来相约食饭。");
  EXPECT_EQ(sneeze[1], "");
  EXPECT_EQ(sneeze.back(), "晚上11点-凌晨1点 有人欢朋宴客。");
  for (int page = 1; page < kOmenPages; ++page) EXPECT_EQ(OmenPageLines(page).size(), 11u) << page;
  EXPECT_EQ(OmenPageLines(1).front(), "子时：主有喜事，右主得财。  午时：主有亲来，想见大吉。");
  EXPECT_EQ(OmenPageLines(4).front(), "子时：左有贵人，右有饮食。午时：左主饮食，右有凶事。");
  EXPECT_EQ(OmenPageLines(6).front(), "子时：左主女思，右主失财。丑时：左主口舌，右主争讼。");
  EXPECT_EQ(OmenCaption(6), "耳鸣测吉凶");
  EXPECT_EQ(OmenLegend().size(), 4u);
}

// ---------------------------------------------------------------------------
// The builder's checks of the gallery and of computed keys, on scratch data
// folders.

// Builds a fixture store from a scratch data folder holding the given files
// (paths relative to the folder).
testing::BuilderRun buildScratch(const fs::path& work, const std::vector<std::pair<std::string, std::string>>& files) {
  fs::remove_all(work);
  for (const auto& [name, text] : files) {
    fs::create_directories((work / "data" / name).parent_path());
    std::ofstream(work / "data" / name) << text;
  }
  return testing::RunContentBuilder(work / "data", work / "out", /*fixture=*/true);
}

testing::BuilderRun buildGallery(const fs::path& work, const std::string& rows,
                                 std::vector<std::pair<std::string, std::string>> files) {
  files.emplace_back("MokFile/gallery.tsv", "item\tpage\tsvg\tcontent\n" + rows);
  return buildScratch(work, files);
}

// The three-character divination asks for verse numbers 000 to 383 and the
// fingerprint window for five letters o or x: in the shipped store a key of
// another form is a row no reading can reach, and the builder refuses it.
TEST(ComputedKeyCheck, BuilderRefusesVerseNumbersAndFingerprintCodesOfAnotherForm) {
  // Each case gives the table's last row another key.
  struct Case {
    const char* file;
    const char* key;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"MokFile/zhuge.tsv", "384", "id \"384\" 应为三位数字 000 至 383"},
      {"MokFile/zhuge.tsv", "12", "id \"12\" 应为三位数字 000 至 383"},
      {"MokFile/zhiwen.tsv", "OOXXO", "zhiwen \"OOXXO\" 应为五个字母 o 或 x"},
      {"MokFile/zhiwen.tsv", "oox", "zhiwen \"oox\" 应为五个字母 o 或 x"},
  };
  const fs::path work = fs::temp_directory_path() / ("hengmu-keys-" + std::to_string(getpid()));
  for (const Case& c : cases) {
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(fs::path(HENGMU_SOURCE_DIR) / "data", work / "data", fs::copy_options::recursive);
    {
      std::ifstream in(work / "data" / c.file);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
      text.replace(last, text.find('\t', last) - last, c.key);
      std::ofstream(work / "data" / c.file, std::ios::trunc) << text;
    }
    const auto [status, output] = testing::RunContentBuilder(work / "data", work / "out", /*fixture=*/false);
    EXPECT_NE(status, 0) << c.key;
    EXPECT_NE(output.find(c.expected), std::string::npos) << c.key << ": " << output;
  }
  fs::remove_all(work);
}

TEST(GallerySourceCheck, BuilderRefusesGapsUnusedItemsAndMissingOrForeignPictures) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 600 280\"/>\n";
  struct Case {
    const char* what;
    std::string rows;
    std::string expected;  // "" for a store that builds
  };
  const std::vector<Case> cases = {
      {"pages 1 and 2", "18\t1\tgallery/a.svg\t甲\n18\t2\tgallery/a.svg\t乙\n", ""},
      {"a gap", "18\t1\tgallery/a.svg\t甲\n18\t3\tgallery/a.svg\t乙\n", "图库第 18 项缺少第 2 页"},
      {"no page 1", "18\t2\tgallery/a.svg\t甲\n", "图库第 18 项缺少第 1 页"},
      {"an unused item", "17\t1\tgallery/a.svg\t甲\n", "图库没有第 17 项"},
      {"an item past 59", "60\t1\tgallery/a.svg\t甲\n", "图库没有第 60 项"},
      {"page 16", "18\t16\tgallery/a.svg\t甲\n", "页码须在 1 到 15 之间: 16"},
      {"a missing file", "18\t1\tgallery/none.svg\t甲\n", "找不到文件"},
      {"a file that is no SVG", "18\t1\tgallery/b.svg\t甲\n", "不是 SVG 图片"},
      {"a path out of the data folder", "18\t1\t../a.svg\t甲\n", "文件名须为数据目录下的相对路径"},
  };
  const fs::path work = fs::path(::testing::TempDir()) / ("gallery_check_" + std::to_string(getpid()));
  for (const Case& c : cases) {
    const auto [status, output] =
        buildGallery(work, c.rows, {{"gallery/a.svg", svg}, {"gallery/b.svg", "<html>不是图片</html>\n"}});
    if (c.expected.empty()) {
      EXPECT_EQ(status, 0) << c.what << "\n" << output;
    } else {
      EXPECT_NE(status, 0) << c.what;
      EXPECT_NE(output.find(c.expected), std::string::npos) << c.what << "\n" << output;
      EXPECT_FALSE(fs::exists(work / "out" / "MokFile.dll")) << c.what << ": nothing is written";
    }
  }
  fs::remove_all(work);
}

}  // namespace divination_readings_test
}  // namespace hm
