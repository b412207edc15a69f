#include "paipan/traditions.h"

#include <array>

namespace hm::paipan {

namespace {

const char* const kElementNames[kElements] = {"木", "火", "土", "金", "水"};

// 甲乙木，丙丁火，戊己土，庚辛金，壬癸水。
constexpr int kStemElements[10] = {kWood, kWood, kFire, kFire, kEarth, kEarth, kMetal, kMetal, kWater, kWater};
// 寅卯木，巳午火，申酉金，亥子水，辰戌丑未土。
constexpr int kBranchElements[12] = {kWater, kEarth, kWood,  kWood,  kEarth, kFire,
                                     kFire,  kEarth, kMetal, kMetal, kEarth, kWater};

// 子宫癸水在其中，丑癸辛金己土同；寅宫甲木兼丙戊，卯宫乙木独相逢；
// 辰藏乙戊三分癸，巳中庚金丙戊丛；午宫丁火并己土，未宫乙己丁共宗；
// 申位庚金壬水戊，酉宫辛金独丰隆；戌宫辛金及丁戊，亥藏壬甲是真踪。
// Written main qi (本气) first: 丑 is 己癸辛, 辰 戊乙癸, 巳 丙庚戊 ...
const std::vector<int> kHiddenStems[12] = {
    {9},        // 子 癸
    {5, 9, 7},  // 丑 己癸辛
    {0, 2, 4},  // 寅 甲丙戊
    {1},        // 卯 乙
    {4, 1, 9},  // 辰 戊乙癸
    {2, 6, 4},  // 巳 丙庚戊
    {3, 5},     // 午 丁己
    {5, 3, 1},  // 未 己丁乙
    {6, 8, 4},  // 申 庚壬戊
    {7},        // 酉 辛
    {4, 7, 3},  // 戌 戊辛丁
    {8, 0},     // 亥 壬甲
};

// 生我者印，我生者食伤，克我者官杀，我克者财，同我者比劫；
// 阴阳相同为偏（比肩 食神 偏财 七杀 偏印），相异为正（劫财 伤官 正财 正官 正印）。
// Indexed by (other element - day element) mod 5, then same polarity or not.
const char* const kTenGods[kElements][2] = {
    {"比肩", "劫财"}, {"食神", "伤官"}, {"偏财", "正财"}, {"七杀", "正官"}, {"偏印", "正印"},
};

// 甲子乙丑海中金，丙寅丁卯炉中火，戊辰己巳大林木，庚午辛未路旁土，壬申癸酉剑锋金；
// 甲戌乙亥山头火，丙子丁丑涧下水，戊寅己卯城头土，庚辰辛巳白蜡金，壬午癸未杨柳木；
// 甲申乙酉泉中水，丙戌丁亥屋上土，戊子己丑霹雳火，庚寅辛卯松柏木，壬辰癸巳长流水；
// 甲午乙未沙中金，丙申丁酉山下火，戊戌己亥平地木，庚子辛丑壁上土，壬寅癸卯金箔金；
// 甲辰乙巳覆灯火，丙午丁未天河水，戊申己酉大驿土，庚戌辛亥钗钏金，壬子癸丑桑柘木；
// 甲寅乙卯大溪水，丙辰丁巳沙中土，戊午己未天上火，庚申辛酉石榴木，壬戌癸亥大海水。
// One name for each pair of pillars, in the order of the sixty.
const char* const kNaYin[30] = {
    "海中金", "炉中火", "大林木", "路旁土", "剑锋金", "山头火", "涧下水", "城头土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金箔金",
    "覆灯火", "天河水", "大驿土", "钗钏金", "桑柘木", "大溪水", "沙中土", "天上火", "石榴木", "大海水",
};

const char* const kLifeStages[12] = {"长生", "沐浴", "冠带", "临官", "帝旺", "衰", "病", "死", "墓", "绝", "胎", "养"};
// 甲木长生在亥，丙戊长生在寅，庚金长生在巳，壬水长生在申；
// 乙木长生在午，丁己长生在酉，辛金长生在子，癸水长生在卯。阳顺阴逆。
// The branch of 长生 for each stem; yang stems count the stages forward
// from it, yin stems backward.
constexpr int kLifeStageStart[10] = {11, 6, 2, 9, 2, 9, 5, 0, 8, 3};

// 甲己合，乙庚合，丙辛合，丁壬合，戊癸合：a stem's partner is five places on.
constexpr int kStemPartnerStep = 5;
// 子丑合，寅亥合，卯戌合，辰酉合，巳申合，午未合。
constexpr int kSixHarmony[12] = {1, 0, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// 阳男阴女顺行，阴男阳女逆行。
constexpr bool kForward[2][2] = {
    // {female, male}
    {false, true},  // yang year stem
    {true, false},  // yin year stem
};

// 木旺于春，火旺于夏，金旺于秋，水旺于冬，土旺于四季（辰戌丑未月）。
// 当令者旺，令生者相，生令者休，克令者囚，令克者死。
// The ruling element of each month branch.
constexpr int kSeasonRuler[12] = {kWater, kEarth, kWood,  kWood,  kEarth, kFire,
                                  kFire,  kEarth, kMetal, kMetal, kEarth, kWater};
// Indexed by (element - ruler) mod 5: the ruler itself 旺, the element it
// produces 相, the one it controls 死, the one that controls it 囚, the one
// that produces it 休.
const char* const kSeasonStates[kElements] = {"旺", "相", "死", "囚", "休"};

struct PairRule {
  int a, b;
  const char* kind;
  const char* name;
};
// 六合：子丑 寅亥 卯戌 辰酉 巳申 午未。六冲：子午 丑未 寅申 卯酉 辰戌 巳亥。
// 相刑：子卯无礼之刑，寅巳申无恩之刑，丑戌未恃势之刑；辰午酉亥自刑。
// 六害：子未 丑午 寅巳 卯辰 申亥 酉戌。
constexpr PairRule kPairRules[] = {
    {0, 1, "合", "六合"},  {2, 11, "合", "六合"}, {3, 10, "合", "六合"},  {4, 9, "合", "六合"},  {5, 8, "合", "六合"},
    {6, 7, "合", "六合"},  {0, 6, "冲", "相冲"},  {1, 7, "冲", "相冲"},   {2, 8, "冲", "相冲"},  {3, 9, "冲", "相冲"},
    {4, 10, "冲", "相冲"}, {5, 11, "冲", "相冲"}, {0, 3, "刑", "相刑"},   {2, 5, "刑", "相刑"},  {5, 8, "刑", "相刑"},
    {2, 8, "刑", "相刑"},  {1, 10, "刑", "相刑"}, {10, 7, "刑", "相刑"},  {1, 7, "刑", "相刑"},  {4, 4, "刑", "自刑"},
    {6, 6, "刑", "自刑"},  {9, 9, "刑", "自刑"},  {11, 11, "刑", "自刑"}, {0, 7, "害", "相害"},  {1, 6, "害", "相害"},
    {2, 5, "害", "相害"},  {3, 4, "害", "相害"},  {8, 11, "害", "相害"},  {9, 10, "害", "相害"},
};

}  // namespace

std::string ElementName(int element) {
  return kElementNames[WrapIndex(element, kElements)];
}
int StemElement(int stem) {
  return kStemElements[WrapIndex(stem, 10)];
}
int BranchElement(int branch) {
  return kBranchElements[WrapIndex(branch, 12)];
}
bool IsYangStem(int stem) {
  return WrapIndex(stem, 10) % 2 == 0;
}

std::vector<int> HiddenStems(int branch) {
  return kHiddenStems[WrapIndex(branch, 12)];
}

std::string TenGod(int dayStem, int stem) {
  const int relation = WrapIndex(StemElement(stem) - StemElement(dayStem), kElements);
  return kTenGods[relation][IsYangStem(stem) == IsYangStem(dayStem) ? 0 : 1];
}

std::string NaYin(const Pillar& p) {
  return kNaYin[p.Number() / 2];
}

std::string LifeStage(int dayStem, int branch) {
  const int s = WrapIndex(dayStem, 10);
  const int start = kLifeStageStart[s];
  const int step = IsYangStem(s) ? branch - start : start - branch;
  return kLifeStages[WrapIndex(step, 12)];
}

std::string EmptyBranches(const Pillar& p) {
  // The decade starts at the 甲 before the pillar; its ten stems cover ten
  // branches and leave the next two empty.
  const int head = WrapIndex(p.Branch - p.Stem, 12);
  return BranchName(head + 10) + BranchName(head + 11);
}

// 卯上起正月：命宫逆数月、逆数时，身宫顺数月、顺数时。
// Month 1 is the 寅 month, hour branch 子 counts 0. The stem follows the
// five tigers from the year stem (甲己之年丙作首...).
namespace {
Pillar palaceOf(int yearStem, int branch) {
  const int yinStem = WrapIndex(yearStem, 5) * 2 + 2;  // stem of the 寅 month
  return Pillar{WrapIndex(yinStem + WrapIndex(branch - 2, 12), 10), WrapIndex(branch, 12)};
}
int monthNumber(int monthBranch) {
  return WrapIndex(monthBranch - 2, 12) + 1;
}
}  // namespace

Pillar LifePalace(int yearStem, int monthBranch, int hourBranch) {
  constexpr int kMao = 3;
  return palaceOf(yearStem, kMao - (monthNumber(monthBranch) - 1) - hourBranch);
}

Pillar BodyPalace(int yearStem, int monthBranch, int hourBranch) {
  constexpr int kMao = 3;
  return palaceOf(yearStem, kMao + (monthNumber(monthBranch) - 1) + hourBranch);
}

// 胎元：月干进一位，月支进三位。
Pillar ConceptionPillar(const Pillar& month) {
  return Pillar{WrapIndex(month.Stem + 1, 10), WrapIndex(month.Branch + 3, 12)};
}

// 胎息：日柱天干取五合，地支取六合。
Pillar BreathPillar(const Pillar& day) {
  return Pillar{WrapIndex(day.Stem + kStemPartnerStep, 10), kSixHarmony[WrapIndex(day.Branch, 12)]};
}

bool LuckRunsForward(int yearStem, bool male) {
  return kForward[IsYangStem(yearStem) ? 0 : 1][male ? 1 : 0];
}

std::string SeasonState(int element, int monthBranch) {
  return kSeasonStates[WrapIndex(element - kSeasonRuler[WrapIndex(monthBranch, 12)], kElements)];
}

std::vector<BranchRelation> BranchRelations(const int branches[4]) {
  std::vector<BranchRelation> out;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      for (const PairRule& r : kPairRules) {
        const int x = branches[i], y = branches[j];
        if ((x == r.a && y == r.b) || (x == r.b && y == r.a))
          out.push_back({i, j, r.kind, BranchName(x) + BranchName(y) + r.name});
      }
  return out;
}

// 甲己之年丙作首，乙庚之岁戊为头，丙辛之岁寻庚上，丁壬壬寅顺水流，若问戊癸何处起，甲寅之上好追求。
constexpr int kFirstMonthStem[5] = {2, 4, 6, 8, 0};  // by year stem mod 5: 丙 戊 庚 壬 甲

Pillar MonthPillarInYear(int yearStem, int monthBranch) {
  const int fromYin = WrapIndex(monthBranch - 2, 12);
  return Pillar{WrapIndex(kFirstMonthStem[WrapIndex(yearStem, 5)] + fromYin, 10), WrapIndex(monthBranch, 12)};
}

}  // namespace hm::paipan
