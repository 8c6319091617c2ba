/*
 * Lets a computer member run its economy and checks what its director picks. A test sets money,
 * buildings or units by hand and calls update(); the choice shows in toString(), in the ratings or
 * in what the engine then owns. The engine, the info and the director belong to the same member,
 * so a change made through one is seen by the others. The last test uses the member's own update
 * on virtual time instead of the fixture's director.
 */
#include "currentGame/ai/idle/IdleAIDirector.h"

#include <cmath>

#include <gmock/gmock.h>

#include "currentGame/idle/IdleEngine.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using testing::StartsWith;

/// cpu1 starts with 100 money, six knights, and the resources for mines, sawmills and the town.
class IdleAIDirectorTest : public testing::Test {
protected:
    static FactionMember& enterAsComputer() {
        support::enterFixtureRealm();
        return support::member("cpu1");
    }

    /// An income of 2, and peasants to train.
    void buildMineAndTown() {
        engine.upgradeInfrastructure("ROCK_MINE", true);
        engine.upgradeFactory("TOWN", true);
        engine.update();
    }

    // These four are initialised in order of declaration, and each needs one above it. The first
    // also enters the realm, so it has to stay on top.
    FactionMember& owner = enterAsComputer();
    StrategicInfo& info = *owner.strategicInfo;
    IdleEngine& engine = *info.idleEngine;
    IdleAIDirector director{engine, owner};
};

TEST_F(IdleAIDirectorTest, WithoutIncomeItSavesUpForTheCheapestBuilding) {
    // One short of the mine's price of 40, so the mine remains the goal over two updates. With
    // exactly 40, a single update buys it and clears the goal.
    engine.set_money(39);
    director.update();
    director.update();
    EXPECT_THAT(director.toString(), StartsWith("ROCK_MINE - INFRASTRUCTURE\n $ 40.00"));

    engine.set_money(40);
    director.update();
    EXPECT_EQ(engine.getInfrastructureStatus("ROCK_MINE")->owned, 1);
    EXPECT_EQ(director.toString(), "nothing");

    // Leaves three of the six knights, fewer than the four that count as an army.
    engine.removeResource("KNIGHT", 3);
    director.update();
    director.update();
    EXPECT_EQ(director.toString(), "nothing") << "without an army it does not wait for a building";
}

TEST_F(IdleAIDirectorTest, RatesPricesAgainstTheIncome) {
    buildMineAndTown();
    // The first divisor is the income of 2 plus one, so a greater income lowers the rating. The
    // sawmill comes to 166.67 + 38.46, about 205.1, and the town to 55 + 0.98, about 56.
    EXPECT_DOUBLE_EQ(director.getInfrastructureRating("SAWMILL")->rating, 500.0 / 3 + 500.0 / 13);
    EXPECT_DOUBLE_EQ(director.getFactoryRating("TOWN")->rating, 165.0 / 3 + 165.0 / 168);
    // A rating of 0 is still a rating, unlike the empty results below for things that are not open
    // to choice.
    EXPECT_EQ(director.getUnitRating("PEASANT")->rating, 0);
    EXPECT_FALSE(director.getInfrastructureRating("SMITHY"));
    EXPECT_FALSE(director.getFactoryRating("BARRACKS"));
    EXPECT_FALSE(director.getUnitRating("SOLDIER"));

    engine.getFactoryStatus("TOWN")->owned = 5;
    EXPECT_TRUE(director.getFactoryRating("TOWN")) << "it saves 0 of 0";
    engine.forceProductCreation("PEASANT");
    EXPECT_FALSE(director.getFactoryRating("TOWN")) << "it unlocks nothing and saves too little";

    engine.produce("PEASANT");
    // 20 * 19.25 = 385, divided by 2 + 28.93 + 1, gives about 12.06. With 19 money, one less than
    // the 20 in this formula, there is no rating.
    EXPECT_DOUBLE_EQ(director.getUnitRating("PEASANT")->rating, 20 * (4.5 * 4.5 - 1) / (2 + std::pow(1.4, 10) + 1));
    engine.set_money(19);
    EXPECT_FALSE(director.getUnitRating("PEASANT"));
}

TEST_F(IdleAIDirectorTest, UnitsAreFreeUntilThereAreFour) {
    buildMineAndTown();
    // Without the knights the count starts at zero, so four peasants come free and the 100 money
    // is untouched. The soldier after them is paid for and leaves nothing.
    info.setResource("KNIGHT", 0);
    for (int update = 0; update < 8; ++update) director.update();
    EXPECT_EQ(info.getResourceCount("PEASANT"), 4);
    EXPECT_EQ(engine.get_money(), 100);

    engine.upgradeFactory("TOWN", true);
    engine.update();
    director.update();
    director.update();
    EXPECT_TRUE(engine.isTrainingUnit("SOLDIER"));
    EXPECT_EQ(engine.get_money(), 0);
}

TEST_F(IdleAIDirectorTest, AComputerMemberGrowsByItselfAndTheHumanDoesNot) {
    StrategicInfo& human = *support::member("player1").strategicInfo;
    for (int second = 0; second < 1800; ++second) {
        passSeconds(1);
        info.update();
        human.update();
    }
    EXPECT_GT(engine.globalIncomeRate, 100);
    EXPECT_THAT(engine.getAllUnits(), testing::IsSupersetOf({"PEASANT", "SOLDIER", "ELF ARCHER"}));
    EXPECT_EQ(human.idleEngine->get_money(), 1200);
}

}  // namespace
}  // namespace currentGame
