/*
 * Checks how version texts are parsed and ordered: accepted texts are compared through `<=>`,
 * refused ones must give an empty result.
 */
#include "platform/storage/Version.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Version, ComparesPartByPartAsNumbers) {
    using std::strong_ordering;
    struct Case {
        const char *left, *right;
        strong_ordering order;
    };
    // Missing parts count as zero and leading zeros drop out. The last row has parts of 24 and 23
    // digits, too large for a 64-bit integer.
    for (const auto& [left, right, order] : {
             Case{"0.2.10", "0.2.9", strong_ordering::greater},
             Case{"0.10", "0.9.99", strong_ordering::greater},
             Case{"2", "10", strong_ordering::less},
             Case{"1.2", "1.2.0.0", strong_ordering::equal},
             Case{"1.0.0.1", "1", strong_ordering::greater},
             Case{"0.02", "0.2", strong_ordering::equal},
             Case{"0.2.100000000000000000000000", "0.2.99999999999999999999999", strong_ordering::greater},
         }) {
        EXPECT_EQ(*Version::parse(left) <=> *Version::parse(right), order) << left << " beside " << right;
        // `0 <=> order` swaps less and greater and keeps equal, so each row is checked from both
        // sides.
        EXPECT_EQ(*Version::parse(right) <=> *Version::parse(left), 0 <=> order) << right << " beside " << left;
    }
}

TEST(Version, IsNoneButWholeNumbersJoinedByDots) {
    // The last text is a digit outside ASCII.
    for (const char* text : {"", ".", "1.", ".1", "1..2", "v1", "1.2-rc1", " 1", "1 ", "-1", "+1", "1,2", "١"}) {
        EXPECT_FALSE(Version::parse(text)) << text;
    }
}

}  // namespace
}  // namespace platform
