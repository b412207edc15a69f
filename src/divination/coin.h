// 金钱卦: six coin throws make a hexagram code, or the automatic mode draws a
// hexagram number; either is looked up in the table 64gua. The cast's state
// lives here without the toolkit; the window TFrmQigua shows it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dates.h"
#include "base/pane.h"

namespace hm {

inline constexpr int kCoinCount = 6;
inline constexpr int kHexagramCount = 64;

// One row of 64gua, its texts trimmed.
struct GuaRow {
  int id = 0;
  std::string code;     // GuaCode: six "0"/"1", coin 1 first
  std::string title;    // GuaTite, the 简语 line
  std::string reading;  // GuaValue
};

// The row of a hexagram number (0-63) or of a six-throw code; nullopt when
// the table has none. Throws StoreError when the table cannot be read.
std::optional<GuaRow> GuaById(int id);
std::optional<GuaRow> GuaByCode(std::string_view code);

// What a coin slot shows: nothing yet, the 正面 (value 0) or the 反面 (1).
enum class CoinFace { None, Front, Back };

struct CoinSlot {
  CoinFace picture = CoinFace::None;
  int value = 0;
  bool throwable = false;  // its 投第k币 button is enabled
};

enum class CoinMode { Manual, Automatic };

// A uniform draw from 0 to hi.
using CoinDraw = std::function<int(int hi)>;
// One generator, seeded once from the system's entropy source. Seeding again
// from a clock before every draw would repeat a result whenever two draws
// fall within one tick of that clock.
CoinDraw EntropyDraw();

// The notices of a cast and where they come from.
inline constexpr const char* kAutomaticThrowCaption = "信息提示";
inline constexpr const char* kAutomaticThrowText = "全自动模式请直接查看起卦！";
inline constexpr const char* kThrowReminderCaption = "投币提示";

// The state of one coin-divination window.
class CoinCast {
 public:
  explicit CoinCast(CoinDraw draw = EntropyDraw());

  CoinMode Mode() const { return mode_; }
  // Choosing a mode starts over.
  void SetMode(CoinMode mode);
  // 重新起卦: "未起卦", an empty pane, empty slots of value 0; the throw
  // buttons are enabled in manual mode only.
  void Reset();

  // Throws coin k (0 = the first). In automatic mode nothing changes and
  // the notice text is returned; otherwise "".
  std::string Throw(int k);

  struct ShowOutcome {
    std::string reminder;  // "请投第3币！" when a coin is still to be thrown
    int focusCoin = -1;    // the coin whose button takes the focus
    bool found = false;    // a row was found and is shown
  };
  // 查看起卦. Without a row nothing changes. A store failure throws
  // StoreError and leaves the state as it was.
  ShowOutcome Show();

  // The six face values as "0"/"1", coin 1 first.
  std::string Code() const;
  const std::array<CoinSlot, kCoinCount>& Slots() const { return slots_; }
  const std::string& Verdict() const { return verdict_; }  // Label9
  const Pane& Result() const { return pane_; }             // RzMemo1
  // The hexagram shown and the moment 查看起卦 found it; empty and nothing
  // before a hexagram is shown (and after 重新起卦).
  const std::string& HexagramName() const { return name_; }
  const std::optional<DateTime>& CastAt() const { return castAt_; }

  // What 保存 writes and 打印 prints: a heading with the hexagram's name and
  // the date and time of the cast, the 简语, then the reading. Empty before
  // a hexagram is shown.
  std::vector<std::string> Record() const;

 private:
  CoinDraw draw_;
  CoinMode mode_ = CoinMode::Automatic;
  std::array<CoinSlot, kCoinCount> slots_{};
  std::string verdict_;
  Pane pane_;
  std::string name_;
  std::optional<DateTime> castAt_;
};

// The hexagram's name of a 简语 line: the text before its first blank or
// colon ("乾为天　元亨利贞" gives 乾为天).
std::string HexagramNameOf(std::string_view title);

// The throw reminder of coin k (0 = the first): "请投第1币！".
std::string ThrowReminder(int k);

// The file a save writes: the chosen name with ".txt" added unless it
// already ends in it (in any case of letters).
std::string CoinSaveName(std::string_view chosen);
// The bytes of a saved result: UTF-8, every line ended by a line feed, as
// the main window's 保存记录 writes a reading (打开记录 reads both this and
// the GBK records of old).
std::string CoinRecordBytes(const std::vector<std::string>& lines);

// What `coin` of hengmu-cli prints: the 简语 line, then the reading's lines;
// "未起卦" alone when there is no row.
std::vector<std::string> CoinLines(const std::optional<GuaRow>& row);

}  // namespace hm
