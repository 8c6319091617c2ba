/*
 * Tests how the unit table is parsed, rated, sorted into tiers and searched for matchups. Some
 * tests load the fixture tables, others build a small table from HEADER and heroRow() and pass it
 * to loadData(). UnitsConfig is a singleton whose maxima are static, so each test loads the table
 * it needs before it asks anything, and replaces what an earlier one left.
 */
#include "currentGame/config/UnitsConfig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/core/Strings.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of the columns must match the values that heroRow() writes.
const std::string HEADER =
    "ID,ATK_SOFT,ATK_HARD,ATK_MAGIC,DEF_GROUND,CRITICAL,ROLE,UNIT_TYPE,CATEGORY,ARMOR_TYPE,ATK_TYPE,ABILITIES\n";

// Only the id and the soft attack vary, so the soft attack alone decides how these heroes rank.
// The critical value has a decimal comma and is quoted, or it would split into two columns.
std::string heroRow(const std::string& id, const std::string& softAttack) {
    return fmt::format("{},{},1,0,3,\"0,5\",HERO,GROUND,INFANTRY,SOFT,SWORD,CaptureCity\n", id, softAttack);
}

TEST(UnitsConfig, RatesUnitsAndKeepsTheLargestStatistics) {
    // Holds only while no table has been loaded, so it must stay ahead of the load.
    EXPECT_EQ(UnitsConfig::MAX_DEFENSE(), -1);
    support::loadFixtureTables();
    const UnitsConfig& units = UnitsConfig::get_instance();

    EXPECT_EQ(units.getUnitRatingFor("PEASANT")->rating, 10);
    EXPECT_EQ(units.getUnitRatingFor("ELF ARCHER")->rating, 37.5);
    // An unknown id gives null, not an empty rating.
    EXPECT_EQ(units.getUnitRatingFor("DRAGON"), nullptr);
    EXPECT_THAT(units.getUnitIdsFor(UnitRole::INFANTRY, 1), ElementsAre("KNIGHT"));
    EXPECT_THAT(units.getUnitIdsFor(UnitRole::HERO, 1), ElementsAre("WIZARD"));
    EXPECT_THAT(
        (std::vector{UnitsConfig::MAX_SOFT_ATTACK(), UnitsConfig::MAX_HARD_ATTACK(), UnitsConfig::MAX_MAGIC_ATTACK(),
                     UnitsConfig::MAX_DEFENSE(), UnitsConfig::MAX_CRITICAL(), UnitsConfig::MAX_FIRST_ATTACK()}),
        ElementsAre(10, 12, 9, 8, 1, 0.75));
}

// Each case gives a number of heroes and the expected size of tiers 1 to 5. Few units leave gaps
// instead of filling tiers in order: two heroes go to tiers 1 and 3, and tier 5 stays empty until
// there are five. The sizes add up to the count, as in 1 + 2 + 2 + 1 + 1 = 7, so no unit is lost
// or listed twice.
TEST(UnitsConfig, SplitsARoleIntoFiveTiers) {
    const std::pair<int, std::vector<std::size_t>> cases[] = {
        {1, {1, 0, 0, 0, 0}}, {2, {1, 0, 1, 0, 0}},  {3, {1, 0, 1, 1, 0}},  {4, {1, 1, 1, 1, 0}},  {5, {1, 1, 1, 1, 1}},
        {7, {1, 2, 2, 1, 1}}, {10, {1, 2, 3, 2, 2}}, {13, {2, 2, 4, 3, 2}}, {20, {2, 4, 6, 4, 4}},
    };
    UnitsConfig& units = UnitsConfig::get_instance();
    for (const auto& [count, expected] : cases) {
        std::string table = HEADER;
        for (int i = 0; i < count; ++i) table += heroRow(fmt::format("U{}", i), std::to_string(i));
        units.loadData(table);

        std::vector<std::size_t> sizes;
        for (int tier = 1; tier <= 5; ++tier) sizes.push_back(units.getUnitIdsFor(UnitRole::HERO, tier).size());
        EXPECT_EQ(sizes, expected) << count << " units";
    }
}

TEST(UnitsConfig, AUnitWithoutARatingRanksLast) {
    UnitsConfig& units = UnitsConfig::get_instance();
    // The blank attack is accepted rather than rejected: BLANK stays in the list, behind WEAK with
    // its 1, and does not disturb the maximum of 2.
    units.loadData(HEADER + heroRow("WEAK", "1") + heroRow("BLANK", "") + heroRow("STRONG", "2"));
    const auto id = [](const char* expected) { return testing::Field(&UnitRating::id, expected); };
    EXPECT_THAT(units.getOrderedRatings(UnitRole::HERO), ElementsAre(id("STRONG"), id("WEAK"), id("BLANK")));
    EXPECT_EQ(UnitsConfig::MAX_SOFT_ATTACK(), 2);
}

// Each case spoils one cell of a sound row, and the error must name both the row and the column.
// The first shows that case matters: "hero" is no role.
TEST(UnitsConfig, ARowThatGivesNoUnitStopsTheLoad) {
    const struct {
        const char *good, *bad, *column;
    } cases[] = {
        {"HERO", "hero", "ROLE"},
        {"SOFT", "WOOL", "ARMOR_TYPE"},
        {"SWORD", "", "ATK_TYPE"},
        {"CaptureCity", "Fly", "ABILITIES"},
    };
    for (const auto& [good, bad, column] : cases) {
        // The replacement is applied to the row alone. On the whole table, SOFT would also change
        // the ATK_SOFT heading.
        const std::string table = HEADER + platform::replaceAll(heroRow("ODD", "1"), good, bad);
        EXPECT_THAT(
            [&] { UnitsConfig::get_instance().loadData(table); },
            testing::ThrowsMessage<platform::Error>(testing::HasSubstr(std::string("row \"ODD\", column ") + column)));
    }
}

TEST(UnitsConfig, KnowsWhichKindsAreWeakAgainstWhich) {
    support::loadFixtureTables();
    UnitsConfig& units = UnitsConfig::get_instance();
    const auto all = units.getAllUnitIds();

    // The soldier takes 0, 8, 6, 16, 4 and 0 from the six kinds, and deals 9, 8, 2, 0, 2 and 12.
    EXPECT_THAT(units.getVeryWeakAgainst("SOLDIER", all), ElementsAre("SOLDIER", "ELF ARCHER", "KNIGHT"));
    EXPECT_THAT(units.getWeakAgainst("SOLDIER", all), ElementsAre("WIZARD"));
    // SOLDIER is in this list and in the very weak one, since it both deals and takes 8 against
    // its own kind.
    EXPECT_THAT(units.getStrongAgainst("SOLDIER", all), ElementsAre("PEASANT", "SOLDIER", "SCARECROW"));
    EXPECT_TRUE(units.isStrongAgainst("SOLDIER", "PEASANT"));
    // KNIGHT is very weak territory for the soldier, and that band does not count as weak: the two
    // exclude each other.
    EXPECT_FALSE(units.isWeakAgainst("SOLDIER", "KNIGHT"));
    EXPECT_THAT(units.getWeakAgainst("DRAGON", all), IsEmpty());
}

}  // namespace
}  // namespace currentGame
