#include "divination/coin.h"

#include <algorithm>
#include <memory>
#include <random>

#include "base/content.h"
#include "base/text.h"

namespace hm {

namespace {

std::optional<GuaRow> firstRow(ContentQuery& q) {
  q.Open();
  if (q.IsEmpty()) return std::nullopt;
  GuaRow row;
  row.id = static_cast<int>(q.Number(0));
  row.code = Trim(q.Text(1));
  row.title = Trim(q.Text(2));
  row.reading = Trim(q.Text(3));
  return row;
}

}  // namespace

std::optional<GuaRow> GuaById(int id) {
  ContentQuery q(ContentFile::Tgcode, "select ID,GuaCode,GuaTite,GuaValue from \"64gua\" where ID = ? limit 1",
                 {static_cast<long long>(id)});
  return firstRow(q);
}

std::optional<GuaRow> GuaByCode(std::string_view code) {
  ContentQuery q(ContentFile::Tgcode, "select ID,GuaCode,GuaTite,GuaValue from \"64gua\" where GuaCode = ? limit 1",
                 {std::string(code)});
  return firstRow(q);
}

CoinDraw EntropyDraw() {
  // Shared by the copies of the draw, so a window keeps one sequence.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine](int hi) { return std::uniform_int_distribution<int>(0, hi)(*engine); };
}

CoinCast::CoinCast(CoinDraw draw) : draw_(std::move(draw)) {
  Reset();
}

void CoinCast::SetMode(CoinMode mode) {
  mode_ = mode;
  Reset();
}

void CoinCast::Reset() {
  verdict_ = "未起卦";
  pane_.Clear();
  name_.clear();
  castAt_.reset();
  for (CoinSlot& s : slots_) s = CoinSlot{CoinFace::None, 0, mode_ == CoinMode::Manual};
}

std::string CoinCast::Throw(int k) {
  if (mode_ == CoinMode::Automatic) return kAutomaticThrowText;
  CoinSlot& s = slots_.at(static_cast<std::size_t>(k));
  // A draw of 1 lands on the 正面 (value 0), a draw of 0 on the 反面 (1).
  const bool front = draw_(1) == 1;
  s.picture = front ? CoinFace::Front : CoinFace::Back;
  s.value = front ? 0 : 1;
  s.throwable = false;
  return {};
}

CoinCast::ShowOutcome CoinCast::Show() {
  ShowOutcome out;
  std::optional<GuaRow> row;
  if (mode_ == CoinMode::Automatic) {
    row = GuaById(draw_(kHexagramCount - 1));
    if (!row) return out;
    // The pictures follow the drawn hexagram; the slots' values stay.
    for (int k = 0; k < kCoinCount; ++k) {
      const bool front = k < static_cast<int>(row->code.size()) && row->code[static_cast<std::size_t>(k)] == '0';
      slots_[static_cast<std::size_t>(k)].picture = front ? CoinFace::Front : CoinFace::Back;
    }
  } else {
    for (int k = 0; k < kCoinCount; ++k) {
      if (slots_[static_cast<std::size_t>(k)].throwable) {
        out.reminder = ThrowReminder(k);
        out.focusCoin = k;
        return out;
      }
    }
    row = GuaByCode(Code());
    if (!row) return out;
  }
  verdict_ = row->title;
  name_ = HexagramNameOf(row->title);
  castAt_ = Now();
  pane_.Clear();
  pane_.Add(row->reading);
  out.found = true;
  return out;
}

std::string CoinCast::Code() const {
  std::string code;
  for (const CoinSlot& s : slots_) code += s.value ? '1' : '0';
  return code;
}

std::string ThrowReminder(int k) {
  return "请投第" + std::to_string(k + 1) + "币！";
}

std::string CoinSaveName(std::string_view chosen) {
  std::string name(chosen);
  const std::string_view ext = ".txt";
  bool hasExt = name.size() >= ext.size();
  for (std::size_t i = 0; hasExt && i < ext.size(); ++i) {
    char c = name[name.size() - ext.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    hasExt = c == ext[i];
  }
  if (!hasExt) name += ext;
  return name;
}

std::vector<std::string> CoinCast::Record() const {
  if (name_.empty() || !castAt_) return {};
  std::vector<std::string> lines = {
      "金钱卦：" + name_,
      "起卦时间：" + FormatDate(castAt_->date) + " " + FormatTime(castAt_->hour, castAt_->minute, castAt_->second),
      "简语：" + verdict_,
      "",
  };
  for (const std::string& line : pane_.Lines()) lines.push_back(line);
  return lines;
}

std::string HexagramNameOf(std::string_view title) {
  const std::string t = Trim(title);
  std::size_t end = t.size();
  for (std::string_view blank : {" ", "\t", "\u3000", "\uff1a"}) end = std::min(end, t.find(blank));
  return t.substr(0, end);
}

std::string CoinRecordBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  return bytes;
}

std::vector<std::string> CoinLines(const std::optional<GuaRow>& row) {
  if (!row) return {"未起卦"};
  Pane pane;
  pane.Add(row->reading);
  std::vector<std::string> lines{row->title};
  for (const std::string& l : pane.Lines()) lines.push_back(l);
  return lines;
}

}  // namespace hm
