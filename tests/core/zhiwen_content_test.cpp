// The fingerprint readings of the built store: every code of five o/x
// letters the window can send has a reading that fits the one-line label.
#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "divination/fingerprint.h"
#include "support/test_support.h"

namespace hm {
namespace zhiwen_content_test {

class ZhiwenContentTest : public testing::StoreTest {
 protected:
  ZhiwenContentTest() : StoreTest(testing::BuiltStore()) {}
};

TEST_F(ZhiwenContentTest, EveryCodeHasAReadingThatFitsTheLabel) {
  for (int bits = 0; bits < 32; ++bits) {
    std::string code;
    for (int finger = 4; finger >= 0; --finger) code += (bits >> finger) & 1 ? 'x' : 'o';
    const std::string reading = FingerprintReading(code);
    EXPECT_GE(Utf8Length(reading), 16u) << code << ": " << reading;
    EXPECT_LE(Utf8Length(reading), 30u) << code << ": " << reading;
  }
}

}  // namespace zhiwen_content_test
}  // namespace hm
