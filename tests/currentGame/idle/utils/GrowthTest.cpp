/*
 * Pins down the growth curves behind prices, income and upkeep, and the cell parsers that feed
 * such numbers from sheets. The curves are plain values evaluated at a level. The parsers never
 * reject a text: they read the leading part they understand and settle for a fallback.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "currentGame/config/Cells.h"
#include "currentGame/idle/utils/IdleAmortizator.h"
#include "currentGame/idle/utils/IdleGenerator.h"
#include "currentGame/idle/utils/IdleUpgrator.h"
#include "currentGame/idle/utils/IdleUtils.h"

namespace currentGame {
namespace {

using enum FunctionType;
using testing::ElementsAre;
using testing::Pair;

// The exponential price is 110 x 1.5 x 1.5 = 247.5 at level 2, and the linear income 0.2 x 10 x 3
// = 6 at level 3. The upkeep values fit 0.25 + 0.75 x 50 / (50 + n): at n = 50 that is 0.25 +
// 0.375 = 0.625.
TEST(Growth, CurvesFollowTheirShape) {
    const IdleUpgrator town{110, 1.5, EXPONENTIAL};
    EXPECT_DOUBLE_EQ(town.getUpgradeCost(0), 110);
    EXPECT_DOUBLE_EQ(town.getUpgradeCost(2), 247.5);

    const IdleGenerator mine{0.2, 10, LINEAR, "MONEY"};
    EXPECT_DOUBLE_EQ(mine.getIncomeRate(0), 0);
    EXPECT_DOUBLE_EQ(mine.getIncomeRate(3), 6);

    const IdleAmortizator upkeep{0.25, 50};
    EXPECT_DOUBLE_EQ(upkeep.getAmortization(0), 1);
    EXPECT_DOUBLE_EQ(upkeep.getAmortization(50), 0.625);
    EXPECT_DOUBLE_EQ(upkeep.getAmortization(100), 0.5);
}

// The match is exact and case-sensitive. Any other text here, even LINEAR, silently selects the
// exponential shape.
TEST(Growth, OnlyLinealNamesTheLinearShape) {
    EXPECT_EQ(IdleUtils::parseFunctionType("LINEAL"), LINEAR);
    for (const char* text : {"EXP", "LINEAR", "lineal", ""})
        EXPECT_EQ(IdleUtils::parseFunctionType(text), EXPONENTIAL) << text;
}

TEST(Cells, RealsTakeADecimalCommaOnlyWhereAskedTo) {
    // A second comma ends the number, so "1,234,5" reads as 1.234; trailing words are ignored.
    const std::pair<const char*, double> cases[] = {{"6,20E+06", 6.2e6}, {"2,00E-01", 0.2},  {"1.06", 1.06},
                                                    {" -1", -1},         {"1,234,5", 1.234}, {"3 gold", 3}};
    for (const auto& [text, value] : cases) EXPECT_EQ(IdleUtils::parseFloatValue(text), value) << text;
    EXPECT_TRUE(std::isnan(IdleUtils::parseFloatValue("")));
    // `cells::real` does not take the comma as a decimal point and stops in front of it.
    EXPECT_EQ(cells::real("0,25"), 0);
}

// A leading zero does not mean octal, a fraction is cut off rather than rounded, and a value too
// large for an int stops at its maximum.
TEST(Cells, WholeNumbersAreDecimalOrHexadecimal) {
    const std::pair<const char*, int> cases[] = {{"25", 25},
                                                 {"-1", -1},
                                                 {"010", 10},
                                                 {"0x8CC4FF", 0x8CC4FF},
                                                 {"3,9", 3},
                                                 {"10x", 10},
                                                 {"", 0},
                                                 {"red", 0},
                                                 {"99999999999999999999", 2147483647}};
    for (const auto& [text, value] : cases) EXPECT_EQ(cells::wholeNumber(text), value) << text;
}

// WOOD keeps its first position but takes its later count, and a name without a count gets 0.
TEST(Cells, CountsKeepTheirOrderAndTheLaterOfTwo) {
    EXPECT_THAT(cells::counts("WOOD:1,ELF ARCHER:2,ROCK,WOOD:3"),
                ElementsAre(Pair("WOOD", 3), Pair("ELF ARCHER", 2), Pair("ROCK", 0)));
    EXPECT_THAT(cells::counts(""), ElementsAre(Pair("", 0)));
}

}  // namespace
}  // namespace currentGame
