// The mobile-number readings of the built store: one row under the decimal
// text of every key the reading can ask for, with the verdict the name report
// scores the same number by.
#include <gtest/gtest.h>

#include <string>

#include "base/content.h"
#include "base/text.h"
#include "names/name_scoring.h"
#include "support/test_support.h"

namespace hm {
namespace shouji_content_test {

class ShoujiContentTest : public testing::StoreTest {
 protected:
  ShoujiContentTest() : StoreTest(testing::BuiltStore()) {}
};

// The key is the last four digits modulo 80, written without leading zeros;
// a multiple of 80 reads the key 80. The verdict is shown as stored, so it is
// the bare 吉, 半吉 or 凶 of the number, without brackets or blanks.
TEST_F(ShoujiContentTest, EveryKeyHasItsReadingAndTheNumbersVerdict) {
  for (int n = 1; n <= 80; ++n) {
    const std::string key = std::to_string(n);
    ContentQuery q(ContentFile::Dream, "select title, jx, content from shouji where num = ?", {key});
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << key;
    const std::string title = q.Text(0), jx = q.Text(1), content = q.Text(2);
    EXPECT_EQ(jx, NumberVerdict(n)) << key;
    EXPECT_FALSE(Trim(title).empty()) << key;
    EXPECT_LE(Utf8Length(Trim(title)), 8u) << key << ": " << title;
    EXPECT_GE(Utf8Length(Trim(content)), 60u) << key;
    EXPECT_LE(Utf8Length(Trim(content)), 200u) << key;
  }
}

}  // namespace shouji_content_test
}  // namespace hm
