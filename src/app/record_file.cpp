#include "app/record_file.h"

#include "base/files.h"
#include "base/text.h"

namespace hm {

std::vector<std::string> DecodeRecordText(std::string_view bytes) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom && IsValidUtf8(bytes)) return SplitLines(bytes.substr(kBom.size()));
  if (IsValidUtf8(bytes)) return SplitLines(bytes);
  return SplitLines(FromGbk(bytes));
}

bool ReadRecordFile(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!ReadRegularFile(path, bytes)) return false;
  lines = DecodeRecordText(bytes);
  return true;
}

}  // namespace hm
