#include "ziwei/placement.h"

#include <string_view>

#include "calendar/sexagenary.h"

namespace hm::ziwei {

namespace {

constexpr int kYin = 2;   // 寅, where the palaces start counting
constexpr int kChen = 4;  // 辰
constexpr int kXu = 10;   // 戌
constexpr int kHai = 11;  // 亥

int wrap12(int k) {
  return WrapIndex(k, 12);
}

// A row of a brightness table, one character per branch from 子 to 亥;
// "·" where the table leaves the star without a grade.
Brightness gradeAt(std::string_view row, int branch) {
  // Each grade is one three-byte UTF-8 character, "·" two bytes: walk the row.
  int k = 0;
  std::size_t i = 0;
  const int target = wrap12(branch);
  while (i < row.size()) {
    const std::size_t len = static_cast<unsigned char>(row[i]) < 0xE0 ? 2 : 3;
    if (k == target) {
      const std::string_view g = row.substr(i, len);
      if (g == "庙") return Brightness::Miao;
      if (g == "旺") return Brightness::Wang;
      if (g == "得") return Brightness::De;
      if (g == "利") return Brightness::Li;
      if (g == "平") return Brightness::Ping;
      if (g == "不") return Brightness::Bu;
      if (g == "陷") return Brightness::Xian;
      return Brightness::None;
    }
    i += len;
    ++k;
  }
  return Brightness::None;
}

}  // namespace

std::string StarRefName(StarRef star) {
  return star.major ? MajorStarName(static_cast<MajorStar>(star.index))
                    : MinorStarName(static_cast<MinorStar>(star.index));
}

// 安命身宫诀：寅起正月，顺数至生月，逆数生时为命宫；顺数生时为身宫。
// (From 寅 count the months forward to the birth month, then the hours from
// 子 backward for 命宫, forward for 身宫.)
int SoulPalaceBranch(int month, int hourBranch) {
  return wrap12(kYin + (month - 1) - hourBranch);
}
int BodyPalaceBranch(int month, int hourBranch) {
  return wrap12(kYin + (month - 1) + hourBranch);
}

// 五虎遁，定寅首：甲己之年丙作首，乙庚之岁戊为头，丙辛必定寻庚起，
// 丁壬壬位顺行流，若问戊癸何方发，甲寅之上好追求。
// The stem of the 寅 palace by the year stem; the other palaces follow in
// order from 寅 round to 丑.
int PalaceStem(int yearStem, int branch) {
  constexpr int kYinStem[5] = {2, 4, 6, 8, 0};  // 甲己 丙, 乙庚 戊, 丙辛 庚, 丁壬 壬, 戊癸 甲
  return WrapIndex(kYinStem[WrapIndex(yearStem, 5)] + wrap12(branch - kYin), 10);
}

// 定五行局：以命宫干支之纳音五行定局，水二局、木三局、金四局、土五局、火六局。
// The na-yin element of each pair of the sixty cycle, 甲子乙丑 (海中金) first:
// 甲子乙丑金 丙寅丁卯火 戊辰己巳木 庚午辛未土 壬申癸酉金 甲戌乙亥火
// 丙子丁丑水 戊寅己卯土 庚辰辛巳金 壬午癸未木 甲申乙酉水 丙戌丁亥土
// 戊子己丑火 庚寅辛卯木 壬辰癸巳水 甲午乙未金 丙申丁酉火 戊戌己亥木
// 庚子辛丑土 壬寅癸卯金 甲辰乙巳火 丙午丁未水 戊申己酉土 庚戌辛亥金
// 壬子癸丑木 甲寅乙卯水 丙辰丁巳土 戊午己未火 庚申辛酉木 壬戌癸亥水
int BureauOfPillar(int stem, int branch) {
  constexpr std::string_view kNaYin = "金火木土金火水土金木水土火木水金火木土金火水土金木水土火木水";
  const int pair = Pillar{WrapIndex(stem, 10), wrap12(branch)}.Number() / 2;
  const std::string_view element = kNaYin.substr(static_cast<std::size_t>(pair) * 3, 3);
  if (element == "水") return 2;
  if (element == "木") return 3;
  if (element == "金") return 4;
  if (element == "土") return 5;
  return 6;  // 火
}

// 十二宫：命宫起，逆行安兄弟、夫妻、子女、财帛、疾厄、迁移、仆役、官禄、
// 田宅、福德、父母。
int PalaceRole(int soulBranch, int branch) {
  return wrap12(soulBranch - branch);
}

// 起紫微诀：以局数除生日，商数自寅宫起数；不能整除者，借数补足使能整除，
// 所借之数为奇则自商数之宫逆退，为偶则顺进。（六五四三二，酉午亥辰丑：
// 火六局初一紫微在酉，土五局在午，金四局在亥，木三局在辰，水二局在丑。）
int ZiweiBranch(int bureau, int day) {
  int borrowed = 0;
  while ((day + borrowed) % bureau != 0) ++borrowed;
  const int quotient = (day + borrowed) / bureau;
  const int counted = kYin + quotient - 1;
  return wrap12(borrowed % 2 == 1 ? counted - borrowed : counted + borrowed);
}

// 天府与紫微以寅申为轴相对：紫微在寅申同宫，卯丑、辰子、巳亥、午戌、未酉相对。
int TianfuBranch(int ziweiBranch) {
  return wrap12(kChen - ziweiBranch);
}

// 安紫微星系：紫微逆去天机星，隔一太阳武曲辰，连接天同空二宫，廉贞居处方是真。
// 安天府星系：天府顺行有太阴，贪狼而后巨门临，随来天相天梁继，七杀空三是破军。
std::array<int, kMajorStarCount> MajorStarBranches(int ziweiBranch) {
  constexpr int kFromZiwei[6] = {0, -1, -3, -4, -5, -8};     // 紫微 天机 太阳 武曲 天同 廉贞
  constexpr int kFromTianfu[8] = {0, 1, 2, 3, 4, 5, 6, 10};  // 天府 太阴 贪狼 巨门 天相 天梁 七杀 破军
  const int tianfu = TianfuBranch(ziweiBranch);
  std::array<int, kMajorStarCount> out{};
  for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = wrap12(ziweiBranch + kFromZiwei[i]);
  for (int i = 0; i < 8; ++i) out[static_cast<std::size_t>(6 + i)] = wrap12(tianfu + kFromTianfu[i]);
  return out;
}

std::array<int, kMinorStarCount> MinorStarBranches(int yearStem, int yearBranch, int month, int hourBranch) {
  std::array<int, kMinorStarCount> at{};
  auto put = [&at](MinorStar s, int branch) { at[static_cast<std::size_t>(s)] = wrap12(branch); };

  // 安左辅右弼（按生月）：辰上顺正寻左辅，戌上逆正右弼当。
  put(MinorStar::ZuoFu, kChen + (month - 1));
  put(MinorStar::YouBi, kXu - (month - 1));

  // 安文昌文曲（按生时）：辰上顺时文曲位，戌上逆时觅文昌。
  put(MinorStar::WenChang, kXu - hourBranch);
  put(MinorStar::WenQu, kChen + hourBranch);

  // 安天魁天钺（按年干）：甲戊庚牛羊，乙己鼠猴乡，丙丁猪鸡位，壬癸兔蛇藏，
  // 六辛逢马虎。（魁在前，钺在后。）
  constexpr int kKui[10] = {1, 0, 11, 11, 1, 0, 1, 6, 3, 3};
  constexpr int kYue[10] = {7, 8, 9, 9, 7, 8, 7, 2, 5, 5};
  const int stem = WrapIndex(yearStem, 10);
  put(MinorStar::TianKui, kKui[stem]);
  put(MinorStar::TianYue, kYue[stem]);

  // 安禄存（按年干）：甲禄到寅宫，乙禄居卯府，丙戊禄在巳，丁己禄在午，
  // 庚禄定居申，辛禄酉上补，壬禄亥中藏，癸禄居子户。禄前羊刃当，禄后陀罗府。
  constexpr int kLu[10] = {2, 3, 5, 6, 5, 6, 8, 9, 11, 0};
  put(MinorStar::LuCun, kLu[stem]);
  put(MinorStar::QingYang, kLu[stem] + 1);
  put(MinorStar::TuoLuo, kLu[stem] - 1);

  // 安天马（按年支）：寅午戌马在申，申子辰马在寅，巳酉丑马在亥，亥卯未马在巳。
  // The four groups of three branches (三合) share their horse; a branch's
  // group is its index modulo 4: 申子辰 0, 巳酉丑 1, 寅午戌 2, 亥卯未 3.
  constexpr int kMa[4] = {2, 11, 8, 5};
  const int group = WrapIndex(yearBranch, 4);
  put(MinorStar::TianMa, kMa[group]);

  // 安火星铃星（按年支，子时起，顺数至生时）：申子辰人寅戌扬，寅午戌人丑卯方，
  // 巳酉丑人卯戌位，亥卯未人酉戌房。（火星在前，铃星在后。）
  constexpr int kHuo[4] = {2, 3, 1, 9};
  constexpr int kLing[4] = {10, 10, 3, 10};
  put(MinorStar::HuoXing, kHuo[group] + hourBranch);
  put(MinorStar::LingXing, kLing[group] + hourBranch);

  // 安地空地劫（按生时）：亥上子时顺安劫，逆回便是地空亡。
  put(MinorStar::DiKong, kHai - hourBranch);
  put(MinorStar::DiJie, kHai + hourBranch);
  return at;
}

// 诸星庙旺表，每行自子至亥。诸家所传小有出入，这里用今日通行的一份。
// 庙 旺 得 利 平 不 陷；· 为表中不列。
Brightness MajorBrightness(MajorStar star, int branch) {
  //                                       子丑寅卯辰巳午未申酉戌亥
  constexpr std::string_view kTable[kMajorStarCount] = {
      "平庙旺旺得旺庙庙旺旺得旺",  // 紫微
      "庙陷得旺利平庙陷得旺利平",  // 天机
      "陷不旺庙旺旺旺得得平不陷",  // 太阳
      "旺庙得利庙平旺庙得利庙平",  // 武曲
      "旺不利平平庙陷不旺平平庙",  // 天同
      "平利庙平利陷平利庙平利陷",  // 廉贞
      "庙庙庙得庙得旺庙得旺庙得",  // 天府
      "庙庙旺陷陷陷不不利旺旺庙",  // 太阴
      "旺庙平利庙陷旺庙平利庙陷",  // 贪狼
      "旺不庙庙陷旺旺不庙庙陷旺",  // 巨门
      "庙庙庙陷得得庙得庙陷得得",  // 天相
      "庙旺庙庙庙陷庙旺陷得庙陷",  // 天梁
      "旺庙庙旺庙平旺庙庙旺庙平",  // 七杀
      "庙旺得陷旺平庙旺得陷旺平",  // 破军
  };
  return gradeAt(kTable[static_cast<int>(star)], branch);
}

Brightness MinorBrightness(MinorStar star, int branch) {
  //                                     子丑寅卯辰巳午未申酉戌亥
  switch (star) {
    case MinorStar::WenChang:
      return gradeAt("得庙陷利得庙陷利得庙陷利", branch);
    case MinorStar::WenQu:
      return gradeAt("得庙平旺得庙陷旺得庙陷旺", branch);
    case MinorStar::HuoXing:
    case MinorStar::LingXing:
      return gradeAt("陷得庙利陷得庙利陷得庙利", branch);
    case MinorStar::QingYang:
      return gradeAt("陷庙·陷庙·陷庙·陷庙·", branch);
    case MinorStar::TuoLuo:
      return gradeAt("·庙陷·庙陷·庙陷·庙陷", branch);
    default:
      return Brightness::None;
  }
}

// 十干四化（禄、权、科、忌）：甲廉破武阳，乙机梁紫阴，丙同机昌廉，丁阴同机巨，
// 戊贪阴右机，己武贪梁曲，庚阳武阴同，辛巨阳曲昌，壬梁紫左武，癸破巨阴贪。
std::array<StarRef, 4> TransformedStars(int yearStem) {
  auto M = [](MajorStar s) { return StarRef{true, static_cast<int>(s)}; };
  auto m = [](MinorStar s) { return StarRef{false, static_cast<int>(s)}; };
  using S = MajorStar;
  using N = MinorStar;
  switch (WrapIndex(yearStem, 10)) {
    case 0:
      return {M(S::LianZhen), M(S::PoJun), M(S::WuQu), M(S::TaiYang)};
    case 1:
      return {M(S::TianJi), M(S::TianLiang), M(S::ZiWei), M(S::TaiYin)};
    case 2:
      return {M(S::TianTong), M(S::TianJi), m(N::WenChang), M(S::LianZhen)};
    case 3:
      return {M(S::TaiYin), M(S::TianTong), M(S::TianJi), M(S::JuMen)};
    case 4:
      return {M(S::TanLang), M(S::TaiYin), m(N::YouBi), M(S::TianJi)};
    case 5:
      return {M(S::WuQu), M(S::TanLang), M(S::TianLiang), m(N::WenQu)};
    case 6:
      return {M(S::TaiYang), M(S::WuQu), M(S::TaiYin), M(S::TianTong)};
    case 7:
      return {M(S::JuMen), M(S::TaiYang), m(N::WenQu), m(N::WenChang)};
    case 8:
      return {M(S::TianLiang), M(S::ZiWei), m(N::ZuoFu), M(S::WuQu)};
    default:
      return {M(S::PoJun), M(S::JuMen), M(S::TaiYin), M(S::TanLang)};
  }
}

Mutagen MutagenOf(int yearStem, StarRef star) {
  const auto stars = TransformedStars(yearStem);
  for (int k = 0; k < 4; ++k)
    if (stars[static_cast<std::size_t>(k)] == star) return static_cast<Mutagen>(k + 1);
  return Mutagen::None;
}

// 命主（按命宫地支）：子属贪狼丑亥门，寅戌生人属禄存，卯酉属文巳未武，
// 辰申廉宿午破军。
StarRef SoulStar(int soulBranch) {
  using S = MajorStar;
  constexpr StarRef kSoul[12] = {
      {true, static_cast<int>(S::TanLang)},        {true, static_cast<int>(S::JuMen)},
      {false, static_cast<int>(MinorStar::LuCun)}, {false, static_cast<int>(MinorStar::WenQu)},
      {true, static_cast<int>(S::LianZhen)},       {true, static_cast<int>(S::WuQu)},
      {true, static_cast<int>(S::PoJun)},          {true, static_cast<int>(S::WuQu)},
      {true, static_cast<int>(S::LianZhen)},       {false, static_cast<int>(MinorStar::WenQu)},
      {false, static_cast<int>(MinorStar::LuCun)}, {true, static_cast<int>(S::JuMen)},
  };
  return kSoul[wrap12(soulBranch)];
}

// 身主（按年支）：子午火星，丑未天相，寅申天梁，卯酉天同，辰戌文昌，巳亥天机。
StarRef BodyStar(int yearBranch) {
  using S = MajorStar;
  constexpr StarRef kBody[6] = {
      {false, static_cast<int>(MinorStar::HuoXing)},  {true, static_cast<int>(S::TianXiang)},
      {true, static_cast<int>(S::TianLiang)},         {true, static_cast<int>(S::TianTong)},
      {false, static_cast<int>(MinorStar::WenChang)}, {true, static_cast<int>(S::TianJi)},
  };
  return kBody[WrapIndex(yearBranch, 6)];
}

}  // namespace hm::ziwei
