#include "numbers/number_omens.h"

#include <charconv>

#include "base/errors.h"
#include "names/name_scoring.h"

namespace hm {

namespace {

// The nine personality types of the table. A type always reads the same
// description, so a row names its type and the text is put together here.
enum class PersonalityType { Intuitive, Independent, Dreamer, SelfGiving, Practical, Reserved, Bold, Guarded, Curious };

struct TypeText {
  std::string_view label;
  std::string_view description;
};

// In the order of PersonalityType.
constexpr std::array<TypeText, 9> kTypes = {{
    {"做事喜好凭直觉型",
     "有特强的第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好凭个人直觉及预感做决定。"},
    {"独断独行/吸引人型",
     "个性鲜明，凡事自有主张，不轻易受人左右。举手投足间自带一股魅力，身边常聚拢一班追随者，只是有时过于固执己见。"},
    {"热情/善变梦想家型",
     "心中常怀远大理想，待人热情洋溢，乐于与人分享。情绪来得快去得也快，兴趣时常转换，宜学会把梦想一步步落到实处。"},
    {"自我牺牲/性格被动型",
     "心地善良，处处为他人着想，甘愿退让以成全别人。遇事多半等候安排，少有主动争取，不妨多为自己的感受发声。"},
    {"要面包不要爱情型",
     "为人务实，看重生活的保障多于浪漫的情怀。做事讲求实际回报，理财颇有一套，感情路上则显得冷静而理智。"},
    {"不善表达/疑心大型",
     "内心感受丰富，却不懂得用言语表露，容易被人误会。对人对事常存戒心，总要多方求证之后才肯相信。"},
    {"大胆行事冲动派型",
     "敢想敢做，一遇机会便全力以赴，行动力极强。只是往往未经深思便下决定，事后难免要为一时冲动付出代价。"},
    {"高度戒备难交心型",
     "防人之心甚重，与人相处总保持一段距离，不轻易吐露心事。一旦认定对方可信，却会真诚相待，始终如一。"},
    {"好奇心旺求知欲强型",
     "好奇心极度旺盛，求知欲又强，有打烂沙盘问到笃的锲而不舍精神。此外，你天生有语言天分，学习外文比一般人更易掌握。"},
}};

struct OmenRow {
  std::string_view omen;
  std::string_view verdict;  // 吉, 凶, 吉带凶 or 凶带吉
  PersonalityType type;
};

using T = PersonalityType;

// The eighty-one numbers (八十一数理), row k holding the verse of the number
// k + 1.
constexpr std::array<OmenRow, 81> kOmenRows = {{
    {"大展鸿图，信用得固，名利双收，可获成功", "吉", T::Intuitive},        // 0
    {"根基不固，摇摇欲坠，一盛一衰，劳而无获", "凶", T::Independent},      // 1
    {"根深蒂固，蒸蒸日上，如意吉祥，百事顺遂", "吉", T::Dreamer},          // 2
    {"前途坎坷，苦难折磨，非有毅力，难望成功", "凶", T::SelfGiving},       // 3
    {"阴阳和合，生意兴隆，名利双收，后福重重", "吉", T::Practical},        // 4
    {"万宝集门，天降幸运，立志奋发，得成大功", "吉", T::Reserved},         // 5
    {"独营生意，和气吉祥，排除万难，必获成功", "吉", T::Bold},             // 6
    {"努力发达，贯彻志望，不忘进退，可望成功", "吉", T::Guarded},          // 7
    {"虽抱奇才，有才无命，独营无力，财力难望", "凶", T::Curious},          // 8
    {"乌云遮月，暗淡无光，空费心力，徒劳无功", "凶", T::Intuitive},        // 9
    {"草木逢春，枝叶沾露，稳健着实，必得人望", "吉", T::Independent},      // 10
    {"薄弱无力，孤立无援，外祥内苦，谋事难成", "凶", T::Dreamer},          // 11
    {"天赋吉运，能得人望，善用智慧，必获成功", "吉", T::SelfGiving},       // 12
    {"忍得苦难，必有后福，是成是败，惟靠坚毅", "凶", T::Practical},        // 13
    {"谦恭做事，外得人和，大事成就，一门兴隆", "吉", T::Reserved},         // 14
    {"能获众望，成就大业，名利双收，盟主四方", "吉", T::Bold},             // 15
    {"排除万难，有贵人助，把握时机，可得成功", "吉", T::Guarded},          // 16
    {"经商做事，顺利昌隆，如能慎始，百事亨通", "吉", T::Curious},          // 17
    {"成功虽早，慎防亏空，内外不合，障碍重重", "凶", T::Intuitive},        // 18
    {"智高志大，历尽艰难，焦心忧劳，进退两难", "凶", T::Independent},      // 19
    {"先历困苦，后得幸福，霜雪梅花，春来怒放", "吉", T::Dreamer},          // 20
    {"秋草逢霜，怀才不遇，忧愁怨苦，事不如意", "凶", T::SelfGiving},       // 21
    {"旭日升天，名显四方，渐次进展，终成大业", "吉", T::Practical},        // 22
    {"锦绣前程，须靠自力，多用智谋，能奏大功", "吉", T::Reserved},         // 23
    {"天时地利，只欠人和，讲信修睦，即可成功", "吉", T::Bold},             // 24
    {"波澜起伏，千变万化，凌驾万难，必可成功", "凶", T::Curious},          // 25
    {"一成一败，一盛一衰，惟靠谨慎，可守成功", "凶带吉", T::Intuitive},    // 26
    {"鱼临旱地，难逃恶运，此数大凶，不如更名", "凶", T::Curious},          // 27
    {"如龙得云，青云直上，智谋奋进，才略奏功", "吉", T::Intuitive},        // 28
    {"吉凶参半，得失相伴，投机取巧，吉凶无常", "凶", T::Independent},      // 29
    {"此数大吉，名利双收，渐进向上，大业成就", "吉", T::Dreamer},          // 30
    {"池中之龙，风云际会，一跃上天，成功可望", "吉", T::SelfGiving},       // 31
    {"意气用事，人和必失，如能慎始，必可昌隆", "吉", T::Practical},        // 32
    {"灾难不绝，难望成功，此数大凶，不如更名", "凶", T::Reserved},         // 33
    {"中吉之数，进退保守，生意安稳，成就普通", "吉", T::Bold},             // 34
    {"波澜重叠，常陷穷困，动不如静，有才无命", "凶", T::Curious},          // 35
    {"逢凶化吉，吉人天相，风调雨顺，生意兴隆", "吉", T::Intuitive},        // 36
    {"名虽可得，利则难获，艺界发展，可望成功", "凶带吉", T::Independent},  // 37
    {"云开见月，虽有劳碌，光明坦途，指日可望", "吉", T::Dreamer},          // 38
    {"一成一衰，沉浮不定，知难而退，自获天佑", "吉带凶", T::SelfGiving},   // 39
    {"天赋吉运，德望兼备，继续努力，前途无限", "吉", T::Practical},        // 40
    {"事业不专，十九不成，专心进取，可望成功", "吉带凶", T::Reserved},     // 41
    {"雨夜之花，外祥内苦，忍耐自重，转凶为吉", "吉带凶", T::Bold},         // 42
    {"虽用心计，事难遂愿，贪功冒进，必招失败", "凶", T::Guarded},          // 43
    {"杨柳遇春，绿叶发枝，冲破难关，一举成名", "吉", T::Dreamer},          // 44
    {"坎坷不平，艰难重重，若无耐心，难望有成", "凶", T::SelfGiving},       // 45
    {"有贵人助，可成大业，虽遇不幸，浮沉不定", "吉", T::Practical},        // 46
    {"美化丰实，鹤立鸡群，名利俱全，繁荣富贵", "吉", T::Reserved},         // 47
    {"遇吉则吉，遇凶则凶，惟靠谨慎，逢凶化吉", "凶", T::Bold},             // 48
    {"吉凶互见，一成一败，凶中有吉，吉中有凶", "吉带凶", T::Guarded},      // 49
    {"一盛一衰，浮沉不常，自重自处，可保平安", "吉带凶", T::Curious},      // 50
    {"草木逢春，雨过天晴，渡过难关，即获得成功", "吉", T::Intuitive},      // 51
    {"盛衰参半，外祥内苦，先吉后凶，先凶后吉", "吉带凶", T::Independent},  // 52
    {"虽倾全力，难望成功，此数大凶，最好改名", "凶", T::Dreamer},          // 53
    {"外观昌隆，内隐祸患，克服难关，开出泰运", "吉带凶", T::Practical},    // 54
    {"事与愿违，终难成功，欲速不达，有始无终", "凶", T::Reserved},         // 55
    {"虽有困难，时来运转，旷野枯草，春来花开", "吉", T::Bold},             // 56
    {"半凶半吉，浮沉多端，始凶终吉，能保成功", "凶带吉", T::Guarded},      // 57
    {"遇事猜疑，难望成事，大刀阔斧，始可有成", "凶", T::Curious},          // 58
    {"黑暗无光，心迷意乱，出尔反尔，难定方针", "凶", T::Intuitive},        // 59
    {"运遮半月，内隐风波，应有谨慎，始保平安", "吉带凶", T::Independent},  // 60
    {"烦闷懊恼，事业难展，自防灾祸，始免困境", "凶", T::Dreamer},          // 61
    {"万物化育，繁荣之象，专心一意，必能成功", "吉", T::SelfGiving},       // 62
    {"见异思迁，十九不成，徒劳无功，不如更名", "凶", T::Practical},        // 63
    {"吉运自来，能享盛名，把握时机，必获成功", "吉", T::Reserved},         // 64
    {"黑夜漫长，进退维谷，内外不和，信用缺乏", "凶", T::Bold},             // 65
    {"独营事业，事事如意，功成名就，富贵自来", "吉", T::Curious},          // 66
    {"思虑周详，计划力行，不失先机，可望成功", "吉", T::Reserved},         // 67
    {"动摇不安，常陷逆境，不得时运，难得利润", "凶", T::Bold},             // 68
    {"惨淡经营，难免贫困，此数不吉，最好改名", "凶", T::Guarded},          // 69
    {"吉凶参半，惟赖勇气，贯彻力行，始可成功", "吉带凶", T::Curious},      // 70
    {"利害混集，凶多吉少，得而复失，难以安顺", "凶", T::Intuitive},        // 71
    {"安乐自来，自然吉祥，力行不懈，终必成功", "吉", T::Independent},      // 72
    {"利不及费，坐食山空，如无章法，难望成功", "凶", T::Independent},      // 73
    {"吉中带凶，欲速不达，进不如守，可保安详", "吉带凶", T::Dreamer},      // 74
    {"此数大凶，破产之象，宜速改名，以避厄运", "凶", T::SelfGiving},       // 75
    {"先苦后甘，先甜后苦，如能守成，不致失败", "吉带凶", T::Practical},    // 76
    {"有得有失，华而不实，须防劫财，始保安顺", "吉带凶", T::Reserved},     // 77
    {"如走夜路，前途无光，希望不大，劳而无功", "凶", T::Bold},             // 78
    {"得而复失，枉费心机，守成无贪，可保安稳", "吉带凶", T::Curious},      // 79
    {"最极之数，还本归元，能得繁荣，发达成功", "吉", T::Intuitive},        // 80
}};

std::string rowText(const OmenRow& row) {
  const TypeText& type = kTypes[static_cast<std::size_t>(row.type)];
  std::string text;
  text.append(row.omen).append("|").append(row.verdict).append("|");
  text.append("主人性格类型：[").append(type.label).append("]，其具体表现为：").append(type.description);
  return text;
}

}  // namespace

const std::array<std::string, 81>& NumberOmenTable() {
  static const std::array<std::string, 81> table = [] {
    std::array<std::string, 81> t;
    for (std::size_t k = 0; k < kOmenRows.size(); ++k) t[k] = rowText(kOmenRows[k]);
    return t;
  }();
  return table;
}

std::string NumberOmenText(std::int64_t number) {
  // Past 81 the verses start again at 2, as the naming books count them.
  const long long reading = EightyOneNumber(number);
  if (reading < 1) return std::string(kNumberOmenFallback);
  return NumberOmenTable()[static_cast<std::size_t>(reading - 1)];
}

std::string NumberOmenText(std::string_view numberText) {
  std::int64_t number = 0;
  if (!TryReadInt64(numberText, number))
    throw ConversionError("'" + std::string(numberText) + "' is not a valid integer value");
  return NumberOmenText(number);
}

bool TryReadInt64(std::string_view text, std::int64_t& value) {
  // from_chars takes a minus sign but not a plus sign.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  std::int64_t v = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), end, v, 10);
  if (ec != std::errc() || ptr != end) return false;
  value = v;
  return true;
}

}  // namespace hm
