/*
 * Tests how members, provinces and armies relate in the fixture realm: who is an ally, who holds
 * what, what can be attacked and which units are drawn for a line. The fixture enters the realm
 * anew for each test, so every test may freely change holdings and resources. Ownership is changed
 * in two ways that differ: a member's own strategicInfo only adds or drops its claim, while
 * ProvincesManager moves a province from its holders to a new one. The draws go through the
 * platform's random source, which one test scripts and another samples.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMemberEndlessIterator.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/DifficultyMode.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/core/Random.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using support::member;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Factions : public testing::Test {
protected:
    // The constructor runs for each test, so provinces taken in one are back with their holders in
    // the next.
    Factions() { support::enterFixtureRealm(); }

    static FactionsManager& factions() { return FactionsManager::get_instance(); }
    static ProvincesManager& provinces() { return ProvincesManager::get_instance(); }
};

TEST_F(Factions, OnlyMembersOfOneFactionAreAllies) {
    EXPECT_TRUE(factions().areAllies("cpu2", "cpu3"));
    EXPECT_FALSE(factions().areEnemies("cpu1", "cpu1"));
    EXPECT_TRUE(factions().areEnemies("cpu1", "cpu2"));
    EXPECT_TRUE(factions().areEnemies("cpu1", "stranger"));
    // An unknown id is an enemy of a known member, but two unknown ids are not enemies of each
    // other.
    EXPECT_FALSE(factions().areEnemies("nobody", "stranger"));
}

TEST_F(Factions, TheCycleOfMembersBeginsWithTheSecond) {
    FactionMemberEndlessIterator cycle;
    // player1 comes last although it is the first member, and the fifth call shows that the cycle
    // wraps round.
    for (const char* id : {"cpu1", "cpu2", "cpu3", "player1", "cpu1"}) EXPECT_EQ(cycle.next()->id, id);

    // This empties the list for good, so it has to be the last step. An iterator over no members
    // returns null instead of looping.
    FactionsManager::reset();
    EXPECT_EQ(FactionMemberEndlessIterator().next(), nullptr);
}

TEST_F(Factions, AProvinceIsTakenFromEveryClaimant) {
    // Adds a second claim beside that of cpu1, which keeps P2 as well. The later assignment must
    // clear both: cpu1 drops to 0 provinces and cpu3 is left with P5 alone.
    member("cpu3").strategicInfo->assignProvince("P2");
    std::vector<std::string> messages;
    const auto listener = AIDirector::eventDispatcher().addEventListener<TextMessageEvent>(
        TextMessageEvent::EVENT_TEXT_MESSAGE,
        [&](const TextMessageEvent& event) { messages.push_back(event.toString()); });

    provinces().assignProvince(member("player1"), member("cpu1").strategicInfo->get_provinces().front());

    EXPECT_THAT(messages, ElementsAre("Player\tConquered Redfield"));
    EXPECT_EQ(provinces().getProvinceCountForOwner(member("player1")), 2);
    EXPECT_EQ(provinces().getProvinceCountForOwner(member("cpu1")), 0);
    EXPECT_THAT(member("cpu3").strategicInfo->get_provinces(), ElementsAre("P5"));
    // IO still names cpu1 after the conquest; only CO moves to the new holder.
    EXPECT_THAT(provinces().toString(), testing::HasSubstr("P2 - Redfield - IO: cpu1, CO: player1\n"));
}

TEST_F(Factions, TheRealmIsWonWhenNoComputerButTheTutorialHoldsAProvince) {
    FactionMembersConfig::get_instance().loadData(
        "ID,FACTION,CPU,PRODUCTION_SPOTS,MONEY_BASE,UPDATE_TICKS,INITIAL_ARMY\ntutorialPlayer,RED,TRUE,1,0,1,\n");
    member("tutorialPlayer").strategicInfo->reset();
    for (const char* id : {"P2", "P3", "P4"}) provinces().assignProvince(member("player1"), id);
    // P5 is still with cpu3, so one computer member remains. Once the tutorial member takes it, a
    // computer still holds a province but no longer counts.
    EXPECT_FALSE(factions().isCPUDestroyed());
    provinces().assignProvince(member("tutorialPlayer"), "P5");
    EXPECT_TRUE(factions().isCPUDestroyed());
}

TEST_F(Factions, EnemyNeighboursCanBeAttackedEachOnce) {
    EXPECT_THAT(StrategicInfoUtils::getAttackableProvinces(member("cpu2")), ElementsAre("P1", "P2"));
    // No enemy of cpu3 holds a province next to its own. Those of its ally cpu2 do not count.
    EXPECT_THAT(StrategicInfoUtils::getAttackableProvinces(member("cpu3")), IsEmpty());

    provinces().assignProvince(member("player1"), "P2");
    EXPECT_THAT(StrategicInfoUtils::getAttackableProvinces(member("player1")), ElementsAre("P3"));
    // With its claim dropped, P3 still borders the player but has no holder to attack.
    member("cpu2").strategicInfo->unAssignProvince("P3");
    EXPECT_THAT(StrategicInfoUtils::getAttackableProvinces(member("player1")), IsEmpty()) << "nobody holds P3";
}

TEST_F(Factions, ALineHoldsNoMoreThanTheArmyAndUnratedUnitsOnlyByShuffle) {
    FactionMember& player = member("player1");
    player.strategicInfo->setResource("SCARECROW", 1);
    // The army has three rated units, so asking for 6 gives 3. SCARECROW has no rating to be drawn
    // by and appears only when the line is shuffled.
    EXPECT_THAT(player.getRandomAvailableUnits(6), UnorderedElementsAre("PEASANT", "PEASANT", "SOLDIER"));
    EXPECT_THAT(player.getRandomAvailableUnits(6, true),
                UnorderedElementsAre("PEASANT", "PEASANT", "SOLDIER", "SCARECROW"));

    // Two billion peasants must still give a line of exactly 6 in both modes, and an empty army
    // gives an empty line.
    player.strategicInfo->setResource("PEASANT", 2e9);
    for (const bool shuffled : {false, true}) {
        EXPECT_EQ(player.getRandomAvailableUnits(6, shuffled).size(), 6U);
        EXPECT_THAT(member("cpu3").getRandomAvailableUnits(6, shuffled), IsEmpty());
    }
}

TEST_F(Factions, TheHighestDrawStillPicksAUnit) {
    // Scripts the largest double below 1, the far end of what a draw can give. The pick must still
    // land on a unit and not run past the last one.
    platform::scriptRandom({std::nextafter(1.0, 0.0)});
    EXPECT_THAT(member("player1").getRandomAvailableUnits(1), ElementsAre("SOLDIER"));
}

// Two units are left, so the knight comes first in half the lines if the order is even, and in 54
// / 64 = 0.84 of them if it follows the ratings. The computer gets the even order on easy and
// normal; the player gets the rated one even on easy.
TEST_F(Factions, LinesFavourStrongUnitsExceptForAnEasyComputer) {
    using enum DifficultyMode;
    // One peasant, rated 10, and one knight, rated 54.
    constexpr double BY_RATING = 54.0 / 64;
    const struct {
        const char* id;
        DifficultyMode difficulty;
        double knightFirst;
    } cases[] = {
        {"cpu3", DIFFICULT_EASY, 0.5},          {"cpu3", DIFFICULT_NORMAL, 0.5},
        {"cpu3", DIFFICULT_HARD, BY_RATING},    {"cpu3", DIFFICULT_IRONMAN, BY_RATING},
        {"player1", DIFFICULT_EASY, BY_RATING},
    };
    for (const auto& [id, difficulty, knightFirst] : cases) {
        // SOLDIER is set to 0 so that the fixture's own soldiers do not join the draw and change
        // the odds.
        for (const auto& [unit, count] : {std::pair{"PEASANT", 1}, {"SOLDIER", 0}, {"KNIGHT", 1}})
            member(id).strategicInfo->setResource(unit, count);
        constexpr int DRAWS = 1000;
        double knights = 0;
        for (int i = 0; i < DRAWS; ++i)
            knights += StrategicInfoUtils::getRandomOrderedUnits(6, member(id), difficulty).at(0) == "KNIGHT";
        // Over 1000 draws the standard deviation is about 0.016 at even odds, so 0.05 leaves
        // roughly three of them on each side.
        EXPECT_NEAR(knights / DRAWS, knightFirst, 0.05) << id << " on " << toString(difficulty);
    }
}

}  // namespace
}  // namespace currentGame
