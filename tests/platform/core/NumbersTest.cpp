/*
 * Pins down how reals are cut, clamped and rounded to integers, and how numbers are read from and
 * written as text.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Numbers, RealsBecomeIntegersWithoutOverflow) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt<std::int64_t>(-1e300), std::numeric_limits<std::int64_t>::min());
    // Halves go up: std::round would give -3 here.
    EXPECT_EQ(roundToInt(-2.5), -2);
}

TEST(Numbers, TextsAreReadByTheirLeadingNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {" 12px", "12"},   {"-.5", "-0.5"},       {"+7.33E+11", "733000000000"},
        {"1e21", "1e+21"}, {"1e999", "Infinity"}, {"1e-999", "0"},
        {"", "NaN"},       {"nan", "NaN"},        {"--1", "NaN"},
        {".", "NaN"},
    };
    // Comparing texts allows NaN as an expected result, since NaN never equals itself.
    for (const auto& [text, expected] : cases) EXPECT_EQ(numberToString(parseLeadingNumber(text)), expected) << text;
}
