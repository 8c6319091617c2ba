/*
 * Checks the number, time, random and geometry helpers against fixed tables and worked values,
 * with most cases at a boundary. The helpers are called directly, without a stage. Random draws
 * come from a scripted list, which makes their results exact.
 */
#include <gtest/gtest.h>

#include "varesk/util/Coordinates.h"
#include "varesk/util/NumberUtil.h"
#include "varesk/util/TimeUtil.h"
#include "varesk/utils/PointUtils.h"
#include "varesk/utils/RandomHelper.h"
#include "varesk/utils/Vector2D.h"

using namespace varesk;
using std::numbers::pi;

TEST(NumberUtil, BigNumbersTakeTheSuffixOfTheirMagnitude) {
    // A suffix starts above its magnitude, not at it: 1000 stays plain and 1e6 is still 1000 K. It
    // is chosen before rounding, so 999999 with two decimals reads 1000.00 K. Plain numbers keep
    // the trailing space, negative ones get no suffix, and anything above 1000 Oc is lots.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0, "0.000 ", "0.00 "},
        {0.5, "0.500 ", "0.50 "},
        {5, "5.000 ", "5.00 "},
        {999.5, "999.500 ", "999.50 "},
        {1000, "1000.000 ", "1000.00 "},
        {1234, "1.234 K", "1.23 K"},
        {98766, "98.766 K", "98.77 K"},
        {999999, "999.999 K", "1000.00 K"},
        {1e6, "1000.000 K", "1000.00 K"},
        {1.5e6, "1.500 M", "1.50 M"},
        {123456789, "123.457 M", "123.46 M"},
        {2.5e9, "2.500 B", "2.50 B"},
        {7.25e12, "7.250 T", "7.25 T"},
        {7.7e27, "7.700 Oc", "7.70 Oc"},
        {1e30, "1000.000 Oc", "1000.00 Oc"},
        {1.5e30, "lots", "lots"},
        {INFINITY, "lots", "lots"},
        {-2500, "-2500.000 ", "-2500.00 "},
    };
    for (const auto& [value, three, two] : cases) {
        EXPECT_EQ(NumberUtil::simplifyBigNumber(value), three);
        EXPECT_EQ(NumberUtil::simplifyBigNumber(value, true), two);
    }
    EXPECT_EQ(NumberUtil::dottedInt(1234567), "1.234.567");
    EXPECT_EQ(NumberUtil::dottedInt(-123), "-123");
    EXPECT_EQ(NumberUtil::leadingZeroes(42), "00042");
}

TEST(TimeUtil, CountdownsShowHoursOnlyWhenThereAreAny) {
    // Fractions of a second are dropped, not rounded, so 3599.99 stays at 59:59. Hours may grow
    // past two digits: 360000 seconds are 100 hours.
    const std::pair<double, const char*> cases[] = {
        {-1, "00:00"}, {NAN, "00:00"},     {0, "00:00"},       {13, "00:13"},        {59.9, "00:59"},
        {61, "01:01"}, {3599.99, "59:59"}, {3600, "01:00:00"}, {3661.5, "01:01:01"}, {360000, "100:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::formatTime(seconds), text);
}

TEST(RandomHelper, DrawsCoverBothEndsAndNothingBeyond) {
    // The calls below use these values up in order, so adding or moving a call shifts the draws of
    // those after it.
    platform::scriptRandom({0, 0.999999, 0.999999, 0.999999, 0, 0.5, 0.6});
    EXPECT_EQ(RandomHelper::_int(-2, 3), -2);
    // Both ends count, which gives six numbers: 0.999999 times 6 is just under 6, so the draw is 5
    // above -2.
    EXPECT_EQ(RandomHelper::_int(-2, 3), 3);
    EXPECT_EQ(RandomHelper::fromArray(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(RandomHelper::fromArray(std::vector{1, 2, 3}), 3);
    std::vector cards{1, 2, 3};
    EXPECT_EQ(RandomHelper::shuffle(cards), (std::vector{2, 1, 3}));
    // The weights are running totals, so index 1 owns the draws between 0.2 and 0.6.
    EXPECT_EQ(NumberUtil::weightedArrayToInt(std::vector{0.2, 0.6, 1.0}), 1);
}

TEST(Geometry, AnglesKeepTheirSignConventions) {
    // The range includes -pi but not pi, so both spellings of the half turn become one value.
    EXPECT_DOUBLE_EQ(NumberUtil::normalizeRadians(pi), -pi);
    EXPECT_DOUBLE_EQ(NumberUtil::normalizeRadians(-pi), -pi);
    EXPECT_DOUBLE_EQ((Vector2D{0, -1}.radiansWithPositiveX()), -pi / 2);
    EXPECT_DOUBLE_EQ((Vector2D{0, 3}.degreesWithPositiveX()), 90);
    // The angle is in radians despite the method's name; a quarter turn takes (0, -1) to (1, 0),
    // within rounding.
    EXPECT_NEAR((Vector2D{0, -1}.rotateDegreesEquals(pi / 2).x), 1, 1e-12);
    EXPECT_EQ(Vector2D{}.normalize().toString(), "0 : 0");
    EXPECT_TRUE(PointUtils::nearEquals(PointUtils::pivot({2, 1}, {1, 1}, pi / 2), {1, 2}, 1e-12));
    // Index 7 in rows of 3 is column 7 % 3 = 1 and row 7 / 3 = 2.
    EXPECT_EQ(Coordinates::indexToXY(7, 3), (platform::Point{1, 2}));
}
