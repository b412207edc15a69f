// Name choosing on the fixture store: the grid pairs of a heaven grid, the
// stroke candidates of a surname with their caps, the characters of a stroke
// count, the test of a trial name and the check before the window opens.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/birth_record.h"
#include "base/content.h"
#include "base/errors.h"
#include "base/pane.h"
#include "names/name_choosing.h"
#include "names/name_trial.h"

namespace hm {

void PrintTo(const GridPair& p, std::ostream* os) {
  *os << "(" << p.person << "," << p.earth << ")";
}
void PrintTo(const StrokeCandidate& c, std::ostream* os) {
  *os << "(" << c.first << "," << c.second << ")";
}

namespace names_choosing_test {

namespace fs = std::filesystem;

const std::string kFixture = HENGMU_FIXTURES_DIR "/namechoose";

class NameChoosingTest : public ::testing::Test {
 protected:
  void SetUp() override { SetContentDir(kFixture); }
  void TearDown() override {
    SetContentDir(HENGMU_BIN_DIR);
    if (!scratch_.empty()) fs::remove_all(scratch_);
  }

  fs::path scratchDir() {
    scratch_ = fs::path(::testing::TempDir()) /
               ("namechoose_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
    return scratch_;
  }

  // A folder without any store file.
  void useEmptyStore() { SetContentDir(scratchDir().string()); }

  // A copy of the fixture's MokFile.dll without the named table.
  void useStoreWithoutTable(const std::string& table) {
    const fs::path dir = scratchDir();
    fs::copy_file(fs::path(kFixture) / "MokFile.dll", dir / "MokFile.dll");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "MokFile.dll").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, ("drop table " + table).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    SetContentDir(dir.string());
  }

  fs::path scratch_;
};

std::vector<GridPair> allPairs(const std::vector<int>& persons, const std::vector<int>& earths) {
  std::vector<GridPair> out;
  for (int p : persons)
    for (int e : earths) out.push_back({p, e});
  return out;
}

const std::vector<int> kFire = {3, 13, 23, 24, 33};
const std::vector<int> kEarth = {5, 6, 15, 16, 35};

TEST_F(NameChoosingTest, PairsFollowTheFirstGradeRowsOfTheHeavenElement) {
  // 木 heaven: 木火土 only; 木金金 is not first grade and 火木木 starts with 火.
  EXPECT_EQ(GoodGridPairs(11), allPairs(kFire, kEarth));
  EXPECT_EQ(GoodGridPairs(21), allPairs(kFire, kEarth));
  // 水 heaven: its only row is second grade.
  EXPECT_TRUE(GoodGridPairs(9).empty());
  EXPECT_TRUE(GoodGridPairs(10).empty());
}

TEST_F(NameChoosingTest, PairsStopAt121KeepingTheFirst) {
  // Five first-grade 火 rows give 125 pairs; the last row is cut short.
  const std::vector<GridPair> pairs = GoodGridPairs(3);
  ASSERT_EQ(pairs.size(), kMaxGridPairs);
  EXPECT_EQ(pairs.front(), (GridPair{1, 1}));  // 火木木
  EXPECT_EQ(pairs[100], (GridPair{5, 5}));     // the first of 火土土
  EXPECT_EQ(pairs.back(), (GridPair{35, 5}));
}

TEST_F(NameChoosingTest, FirstGradeStatementFailureIsNotSwallowed) {
  useEmptyStore();
  EXPECT_THROW(GoodGridPairs(11), StoreError);
}

TEST_F(NameChoosingTest, CandidatesOfSurnames) {
  struct Case {
    const char* surname;
    int characters;
    std::vector<StrokeCandidate> expected;
  } cases[] = {
      // 10 strokes: heaven 11 木, so person 火 and earth 土. (3, 32) would
      // qualify but has no characters of 32 strokes to fill it.
      {"高", 2, {{3, 2}, {13, 22}, {23, 12}}},
      // 14 has an outer grid of 2, which a one-character name never weighs.
      {"高", 1, {{14, 0}}},
      {" 高 ", 2, {{3, 2}, {13, 22}, {23, 12}}},
      // Two characters, 15 + 17: heaven 32 木 with no borrowed stroke, the
      // person grid built on 阳 alone; (16, 0) from person 33 and earth 16 is
      // left out, and so is (6, 29): nothing has 29 strokes.
      {"欧阳", 2, {{7, 8}, {16, 19}}},
      {"欧阳", 1, {}},
      // 8 strokes: heaven 9 水, which has no first-grade row.
      {"林", 2, {}},
      {"林", 1, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameStrokeCandidates(c.characters, c.surname), c.expected) << c.surname << " " << c.characters;
}

TEST_F(NameChoosingTest, CandidatesStopAt21KeepingTheFirst) {
  // 丁, 2 strokes: heaven 3 火 with 121 pairs; 27 qualify, 23 of them with
  // characters for both counts (none has 29 or 32 strokes).
  const std::vector<StrokeCandidate> candidates = NameStrokeCandidates(2, "丁");
  ASSERT_EQ(candidates.size(), kMaxStrokeCandidates);
  EXPECT_EQ(candidates.front(), (StrokeCandidate{9, 2}));
  EXPECT_EQ(candidates.back(), (StrokeCandidate{4, 31}));
  for (const StrokeCandidate& c : candidates) {
    EXPECT_NE(c.first, 29);
    EXPECT_NE(c.second, 32);
  }
}

TEST_F(NameChoosingTest, FailedStrokeLookupEndsTheSearchQuietly) {
  useEmptyStore();
  EXPECT_THROW(NameStrokeCandidates(2, "高"), SilentAbort);
}

TEST_F(NameChoosingTest, CharactersOfAStrokeCount) {
  EXPECT_EQ(CharactersOfStrokes(3), "子川三");  // stored with blanks around
  EXPECT_EQ(CharactersOfStrokes(10), "高唐恩");
  EXPECT_EQ(CharactersOfStrokes(32), std::nullopt);
  useEmptyStore();
  EXPECT_THROW(CharactersOfStrokes(3), SilentAbort);
}

TEST_F(NameChoosingTest, GridNumberReadings) {
  EXPECT_EQ(GridNumberReading(11), "十一数：草木逢春，稳健发达。");
  EXPECT_EQ(GridNumberReading(5), "无结果,请听下回分解");
  useEmptyStore();
  EXPECT_THROW(GridNumberReading(11), StoreError);
}

const std::vector<std::string> kTrialLines = {
    "高文心,您的三才为木火金",
    "",
    "",
    "    木火金：先成后败，须防意外。",
    "",
    "天格: 11",
    "地格: 8",
    "人格: 14",
    "总格: 18",
    "外格: 5",
    "",
    "",
    "十八数：有志竟成，权威显达。",
    "",
    "补充:",
    "天格11分析:",
    "    十一数：草木逢春，稳健发达。",
    "",
    "地格8分析:",
    "    八数：意志刚健，勤勉发展。",
    "",
    "人格14分析:",
    "    十四数：家缘薄弱，孤独遭难。",
    "",
    "外格5分析:",
    "    无结果,请听下回分解",
};

TEST_F(NameChoosingTest, TrialNameMemo) {
  Pane memo;
  memo.Add("上一次的结果");
  WriteTrialNameTest(" 高", "文心 ", memo);
  EXPECT_EQ(memo.Lines(), kTrialLines);
}

TEST_F(NameChoosingTest, TrialNameWithAnEmptyPartLeavesTheMemo) {
  const std::pair<const char*, const char*> cases[] = {{"高", ""}, {"高", "  "}, {"", "文心"}};
  for (const auto& [surname, given] : cases) {
    Pane memo;
    memo.Add("上一次的结果");
    WriteTrialNameTest(surname, given, memo);
    EXPECT_EQ(memo.Lines(), std::vector<std::string>{"上一次的结果"}) << surname << "/" << given;
  }
}

TEST_F(NameChoosingTest, FailedLookupKeepsWhatTheMemoShows) {
  Pane memo;
  memo.Add("上一次的结果");
  useStoreWithoutTable("namefx");
  EXPECT_THROW(WriteTrialNameTest("高", "文心", memo), SilentAbort);
  // The three-talents part was written before the grid readings failed.
  EXPECT_EQ(memo.Lines(), std::vector<std::string>(kTrialLines.begin(), kTrialLines.begin() + 4));

  useStoreWithoutTable("sancai");
  EXPECT_THROW(WriteTrialNameTest("高", "文心", memo), SilentAbort);
  EXPECT_EQ(memo.Lines().size(), 4u);  // untouched
}

// A parent choosing a name has only the surname: the given name may be empty.
TEST_F(NameChoosingTest, OpeningNeedsOnlyTheSurname) {
  struct Case {
    const char* surname;
    const char* given;
    const char* notice;  // nullptr: both stored
    const char* storedSurname;
    const char* storedGiven;
  } cases[] = {
      {"  ", "文心", "姓不能为空!", "王", "明"},
      {" 高 ", "", nullptr, "高", ""},
      {"高", "  ", nullptr, "高", ""},
      {"高", " 文心 ", nullptr, "高", "文心"},
  };
  for (const Case& c : cases) {
    BirthRecord record;
    record.Surname = "王";
    record.GivenName = "明";
    if (c.notice) {
      try {
        StoreNameForChoosing(c.surname, c.given, record);
        ADD_FAILURE() << "no notice for " << c.surname << "/" << c.given;
      } catch (const Notice& n) {
        EXPECT_STREQ(n.what(), c.notice);
      }
    } else {
      StoreNameForChoosing(c.surname, c.given, record);
    }
    EXPECT_EQ(record.Surname, c.storedSurname);
    EXPECT_EQ(record.GivenName, c.storedGiven);
  }
}

}  // namespace names_choosing_test
}  // namespace hm
