// The reading of a three-talents configuration (三才, such as 金木金) from the
// content store, and the main window's reading of the stored name.
#pragma once

#include <string>

#include "base/pane.h"

namespace hm {

// The reading of a three-talents text from table `sancai`, unscrambled;
// "无结果,请听下回分解" when the table has no row for it, "" when the stored
// text holds no hex pair. Throws StoreError when the table cannot be read.
std::string ThreeTalentsReading(const std::string& threeTalents);

// Writes the reading of a name's three talents into the pane:
//   王亮力,您的三才为土火木,经系统分析如下:
//   (two empty lines)
//       READING
// Does nothing and returns false when the surname or the given name is
// empty. Throws StoreError before the pane is touched when a lookup fails.
bool WriteThreeTalentsReading(const std::string& surname, const std::string& givenName, Pane& pane);

}  // namespace hm
