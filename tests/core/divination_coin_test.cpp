// The coin divination, the three-character divination and the fingerprint
// reading on the fixture store: the cast's modes, reminders and codes, the
// lookups, the verse numbers, the pane lines, the save name and the key
// filters.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "base/dates.h"
#include "base/errors.h"
#include "base/pane.h"
#include "base/text.h"
#include "divination/coin.h"
#include "divination/fingerprint.h"
#include "divination/zhuge.h"
#include "support/broken_store.h"
#include "support/test_support.h"

namespace hm {
namespace divination_coin_test {

const std::string kStore = testing::FixtureStore("coin");

// Draws that follow a script, so a cast is known in advance.
CoinDraw scripted(std::deque<int> values) {
  auto shared = std::make_shared<std::deque<int>>(std::move(values));
  return [shared](int) {
    const int v = shared->front();
    shared->pop_front();
    return v;
  };
}

class CoinTest : public testing::StoreTest {
 protected:
  CoinTest() : StoreTest(kStore) {}
};

TEST_F(CoinTest, LooksUpHexagramsByNumberAndByCode) {
  const auto byId = GuaById(2);
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->code, "100010");
  EXPECT_EQ(byId->title, "水雷屯：万事起头难");  // trimmed
  EXPECT_EQ(byId->reading, "屯卦初生艰难，宜守正待时。");
  const auto byCode = GuaByCode("000000");
  ASSERT_TRUE(byCode);
  EXPECT_EQ(byCode->id, 1);
  EXPECT_FALSE(GuaById(63));
  EXPECT_FALSE(GuaByCode("010101"));
  EXPECT_FALSE(GuaByCode("1' or '1'='1"));  // a key is never part of the statement
}

TEST_F(CoinTest, ThrowsMakeTheCodeCoinOneFirst) {
  const struct {
    const char* what;
    std::deque<int> draws;  // 1 lands on the 正面 (0), 0 on the 反面 (1)
    const char* code;
  } cases[] = {
      {"six fronts", {1, 1, 1, 1, 1, 1}, "000000"},
      {"six backs", {0, 0, 0, 0, 0, 0}, "111111"},
      {"backs on coins 2, 5 and 6", {1, 0, 1, 1, 0, 0}, "010011"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CoinCast cast(scripted(c.draws));
    cast.SetMode(CoinMode::Manual);
    for (int k = 0; k < kCoinCount; ++k) EXPECT_EQ(cast.Throw(k), "");
    EXPECT_EQ(cast.Code(), c.code);
    for (int k = 0; k < kCoinCount; ++k) {
      const CoinSlot& s = cast.Slots()[k];
      EXPECT_FALSE(s.throwable);
      EXPECT_EQ(s.picture, s.value ? CoinFace::Back : CoinFace::Front);
    }
  }
}

TEST_F(CoinTest, ManualCastRemindsOfTheFirstCoinNotThrown) {
  CoinCast cast(scripted({0, 0, 0, 0, 0, 0}));
  cast.SetMode(CoinMode::Manual);
  EXPECT_EQ(cast.Show().reminder, "请投第1币！");
  for (int k : {0, 1, 3}) cast.Throw(k);
  const auto out = cast.Show();
  EXPECT_EQ(out.reminder, "请投第3币！");
  EXPECT_EQ(out.focusCoin, 2);
  EXPECT_FALSE(out.found);
  EXPECT_EQ(cast.Verdict(), "未起卦");

  cast.Throw(2), cast.Throw(4), cast.Throw(5);
  EXPECT_TRUE(cast.Show().found);
  EXPECT_EQ(cast.Verdict(), "乾为天：元亨利贞");
  EXPECT_EQ(cast.Result().Lines(), (std::vector<std::string>{"乾卦六爻皆阳。", "刚健自强，宜进取。"}));
  // Shown again without a new cast: the same hexagram.
  EXPECT_TRUE(cast.Show().found);
  EXPECT_EQ(cast.Verdict(), "乾为天：元亨利贞");
}

TEST_F(CoinTest, ACodeWithoutARowChangesNothing) {
  CoinCast cast(scripted({1, 0, 1, 0, 1, 0}));
  cast.SetMode(CoinMode::Manual);
  for (int k = 0; k < kCoinCount; ++k) cast.Throw(k);
  const auto slots = cast.Slots();
  EXPECT_FALSE(cast.Show().found);
  EXPECT_EQ(cast.Verdict(), "未起卦");
  EXPECT_TRUE(cast.Result().Lines().empty());
  EXPECT_EQ(cast.Slots()[1].picture, slots[1].picture);
}

TEST_F(CoinTest, AutomaticModeDrawsANumberAndRefusesThrows) {
  CoinCast cast(scripted({2, 40}));
  ASSERT_EQ(cast.Mode(), CoinMode::Automatic);
  EXPECT_EQ(cast.Throw(0), "全自动模式请直接查看起卦！");
  EXPECT_EQ(cast.Slots()[0].picture, CoinFace::None);

  EXPECT_TRUE(cast.Show().found);  // draws 2: 屯, 100010
  EXPECT_EQ(cast.Verdict(), "水雷屯：万事起头难");
  const CoinFace expected[] = {CoinFace::Back,  CoinFace::Front, CoinFace::Front,
                               CoinFace::Front, CoinFace::Back,  CoinFace::Front};
  for (int k = 0; k < kCoinCount; ++k) {
    EXPECT_EQ(cast.Slots()[k].picture, expected[k]) << k;
    EXPECT_EQ(cast.Slots()[k].value, 0) << "the pictures follow the hexagram, the values stay";
    EXPECT_FALSE(cast.Slots()[k].throwable);
  }
  EXPECT_FALSE(cast.Show().found);  // draws 40: no row, nothing changes
  EXPECT_EQ(cast.Verdict(), "水雷屯：万事起头难");

  cast.SetMode(CoinMode::Manual);  // a mode change starts over
  EXPECT_EQ(cast.Verdict(), "未起卦");
  EXPECT_TRUE(cast.Result().Lines().empty());
  EXPECT_TRUE(cast.Slots()[0].throwable);
  EXPECT_EQ(cast.Slots()[0].picture, CoinFace::None);
}

TEST_F(CoinTest, AStoreFailureKeepsTheCast) {
  const testing::BrokenStore broken(kStore, "Tgcode.dll", {"64gua"});
  SetContentDir(broken.Dir());
  CoinCast cast(scripted({0}));
  EXPECT_THROW(cast.Show(), StoreError);
  EXPECT_EQ(cast.Verdict(), "未起卦");
  EXPECT_EQ(cast.Slots()[0].picture, CoinFace::None);
}

// Re-seeding from a clock before every draw repeats the result of every draw
// that falls within the same tick; one generator seeded once does not.
TEST(CoinDraws, OneGeneratorPerWindowDoesNotRepeatItself) {
  CoinDraw draw = EntropyDraw();
  std::set<int> coins, numbers;
  for (int i = 0; i < 64; ++i) coins.insert(draw(1));
  for (int i = 0; i < 64; ++i) numbers.insert(draw(kHexagramCount - 1));
  EXPECT_EQ(coins.size(), 2u);
  EXPECT_GT(numbers.size(), 16u);
  for (int n : numbers) EXPECT_TRUE(n >= 0 && n < kHexagramCount) << n;

  // Two windows opened at the same moment cast independently.
  CoinDraw a = EntropyDraw(), b = EntropyDraw();
  std::vector<int> fromA, fromB;
  for (int i = 0; i < 16; ++i) fromA.push_back(a(kHexagramCount - 1)), fromB.push_back(b(kHexagramCount - 1));
  EXPECT_NE(fromA, fromB);
}

TEST(CoinSave, AddsTxtOnlyWhenTheNameLacksIt) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"卦", "卦.txt"},
      {"/tmp/金钱卦", "/tmp/金钱卦.txt"},
      {"/tmp/a.txt", "/tmp/a.txt"},
      {"/tmp/A.TXT", "/tmp/A.TXT"},
      {"/tmp/a.txt.bak", "/tmp/a.txt.bak.txt"},
      {"/tmp/atxt", "/tmp/atxt.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(CoinSaveName(c.chosen), c.written) << c.chosen;
}

TEST(CoinSave, WritesUtf8WithALineFeedAfterEveryLineAsSavedRecordsDo) {
  EXPECT_EQ(CoinRecordBytes({"乾卦", "", "ok"}), "乾卦\n\nok\n");
}

// The saved and printed record names the hexagram and the moment of the
// cast; before a hexagram is shown, and after 重新起卦, there is none.
TEST_F(CoinTest, TheRecordCarriesTheHexagramAndTheTimeOfTheCast) {
  CoinCast cast(scripted({2}));
  EXPECT_TRUE(cast.Record().empty());
  PinClock(DateTime{Date{2024, 2, 10}, 21, 3, 9, 0});
  cast.Show();
  UnpinClock();
  EXPECT_EQ(cast.HexagramName(), "水雷屯");
  EXPECT_EQ(cast.Record(), (std::vector<std::string>{"金钱卦：水雷屯", "起卦时间：2024-02-10 21:03:09",
                                                     "简语：水雷屯：万事起头难", "", "屯卦初生艰难，宜守正待时。"}));
  cast.Reset();
  EXPECT_TRUE(cast.Record().empty());
  EXPECT_EQ(cast.HexagramName(), "");
}

TEST(CoinSave, TheHexagramNameEndsAtTheFirstBlankOrColon) {
  const struct {
    const char* title;
    const char* name;
  } cases[] = {
      {"乾为天　元亨利贞", "乾为天"},  // the store's titles: a full-width blank
      {"水雷屯：万事起头难", "水雷屯"},
      {" 地山谦 亨", "地山谦"},
      {"坤为地", "坤为地"},
  };
  for (const auto& c : cases) EXPECT_EQ(HexagramNameOf(c.title), c.name) << c.title;
}

class ZhugeTest : public testing::StoreTest {
 protected:
  ZhugeTest() : StoreTest(kStore) {}
};

TEST_F(ZhugeTest, VerseNumberFromTheLastDigitsOfTheStrokes) {
  const struct {
    const char* what;
    const char *c1, *c2, *c3;
    const char* id;
  } cases[] = {
      {"5 10 7: 517 less 384", "正", "高", "李", "133"},
      {"3 8 4: 384 less 384", "三", "明", "王", "000"},
      {"9 9 9: 999 less 768", "亮", "亮", "亮", "231"},
      {"1 2 3: unreduced", "一", "丁", "三", "123"},
      {"11 strokes count as 1", "国", "国", "国", "111"},
      {"a character not in the table counts as 1", "龍", "丁", "三", "123"},
      {"7 5 7: 757 less 384", "李", "正", "李", "373"},
      {"blanks around a character", " 一", "丁 ", "三", "123"},
      {"an empty character", "一", "", "三", ""},
      {"a blank character", "一", "丁", " ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ZhugeVerseId(c.c1, c.c2, c.c3), c.id) << c.what;
}

TEST_F(ZhugeTest, PaneLinesOfTheDivination) {
  const struct {
    const char* what;
    const char *f1, *f2, *f3;
    std::vector<std::string> lines;
  } cases[] = {
      {"a verse",
       "正",
       "高",
       "李",
       {"你测算的三个字是:正高李 解析如下...", "", "    第一百三十四签", "", "    春水初生，舟行自稳。"}},
      {"a verse the table lacks", "正", "正", "正", {"你测算的三个字是:正正正 解析如下...", "", "    ", "", "    "}},
      {"an empty second field shifts the third character forward",
       "正",
       "",
       "李",
       {"你测算的三个字是:正李 解析如下...", "", "    ", "", "    "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pane pane;
    pane.Add("earlier line");
    WriteZhugeDivination(c.f1, c.f2, c.f3, pane);
    EXPECT_EQ(pane.Lines(), c.lines);
    EXPECT_TRUE(pane.Visible());
  }
}

// Three empty fields have nothing to divine: a notice, and the pane keeps
// what it showed. One character is enough to go on.
TEST_F(ZhugeTest, ThreeEmptyFieldsGetANoticeAndLeaveThePane) {
  Pane pane;
  pane.Add("earlier line");
  EXPECT_THROW_MSG(WriteZhugeDivination("", " ", "\t", pane), Notice, "请输入要测的字!");
  EXPECT_EQ(pane.Lines(), std::vector<std::string>{"earlier line"});
  EXPECT_NO_THROW(CheckZhugeFields("", "", "李"));
}

TEST_F(ZhugeTest, AStoreFailureKeepsOnlyTheHeading) {
  const testing::BrokenStore broken(kStore, "MokFile.dll", {"zhuge"});
  SetContentDir(broken.Dir());
  Pane pane;
  WriteZhugeDivination("正", "高", "李", pane);
  EXPECT_EQ(pane.Lines(), (std::vector<std::string>{"你测算的三个字是:正高李 解析如下...", ""}));
}

TEST_F(ZhugeTest, SplitsTheJoinedTextByGbkBytes) {
  EXPECT_EQ(SplitThreeCharacters("正高李"), (std::array<std::string, 3>{"正", "高", "李"}));
  EXPECT_EQ(SplitThreeCharacters("正"), (std::array<std::string, 3>{"正", "", ""}));
}

class FingerprintTest : public testing::StoreTest {
 protected:
  FingerprintTest() : StoreTest(kStore) {}
};

TEST_F(FingerprintTest, ResultLabelOfACode) {
  const struct {
    const char* field;
    const char* label;
  } cases[] = {
      {"ooxxo", "测算结果:起步果断，随后随和，末了又见坚持。"},
      // Capitals, as the window's instruction writes the letters.
      {"OOXXO", "测算结果:起步果断，随后随和，末了又见坚持。"},
      {"oOxXo", "测算结果:起步果断，随后随和，末了又见坚持。"},
      {" xxxxx ", "测算结果:五指皆箕，性情平和。"},
      {"ox", "测算结果:两指之码也照原样查找。"},
      {"oxoxo", "测算结果:"},
      {"", "测算结果:"},
  };
  for (const auto& c : cases) EXPECT_EQ(FingerprintResult(c.field), c.label) << c.field;
}

TEST(KeyFilters, WhatTheFieldsAccept) {
  for (char32_t k : {U'o', U'x', U'O', U'X', U'\b', U'\r'}) EXPECT_TRUE(FingerprintKeyAllowed(k)) << int(k);
  for (char32_t k : {U'0', U' ', U'a', U'斗'}) EXPECT_FALSE(FingerprintKeyAllowed(k)) << int(k);
  for (char32_t k : {U'正', U'\u00e9', U'\b', U'\r'}) EXPECT_TRUE(ZhugeKeyAllowed(k)) << int(k);
  for (char32_t k : {U'a', U'1', U' ', U'~', U'\t', char32_t{27}}) EXPECT_FALSE(ZhugeKeyAllowed(k)) << int(k);
}

}  // namespace divination_coin_test
}  // namespace hm
