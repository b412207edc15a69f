// Reading a whole file the user or the store supplies, without ever blocking:
// only regular files of a bounded size are read.
#pragma once

#include <cstddef>
#include <string>

namespace hm {

// The largest file the program reads whole (records, rule files).
inline constexpr std::size_t kMaxReadFileBytes = 16u * 1024 * 1024;

// Reads the regular file at `path` into `bytes`. False (and `bytes` empty)
// when it does not exist, is not a regular file (a folder, a FIFO, a device),
// is larger than `maxBytes`, or reading fails. Opening never waits for a
// writer, so a FIFO is refused at once.
bool ReadRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes = kMaxReadFileBytes);

}  // namespace hm
