// The three-talents (三才) reading: the text the store keeps for a
// configuration such as 金木金.
#pragma once

#include <string>

namespace hm {

// The reading of a three-talents text from `sancai`; "无结果,请听下回分解"
// when the table has no row for it, empty when the stored text holds no hex
// pair. Throws StoreError when the table cannot be read.
std::string ThreeTalentsReading(const std::string& threeTalents);

}  // namespace hm
