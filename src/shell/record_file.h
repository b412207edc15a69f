// Saved records: plain text files that the main window opens into its pane.
// Records of old are GBK with CR LF; 保存记录... writes UTF-8 with LF. Both
// read back line for line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hm {

// The lines of a record's bytes. Text that is UTF-8 (an optional byte-order
// mark is dropped) is taken as UTF-8, even with a few stray bytes (fewer than
// 1 in 100 of its bytes above ASCII), each of which becomes U+FFFD; anything
// else is taken as GBK. Lines may end in CR LF, LF or CR.
std::vector<std::string> DecodeRecordText(std::string_view bytes);

// Reads and decodes a record file. False when the file cannot be read (it
// does not exist, is not a regular file, is larger than 16 MB, or reading
// fails); `lines` is then empty. Never blocks on a FIFO or a device.
bool ReadRecordFile(const std::string& path, std::vector<std::string>& lines);

}  // namespace hm
