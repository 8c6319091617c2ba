/*
 * Runs the army tab through the EconomyScreen fixture: units are given or produced, the tab is
 * opened, the pointer is moved, and the texts and bounds on the stage are read back by name. Two
 * more tests cover the text for chances and the star that draws a unit's strengths. Expected
 * values come mostly from the unit prototypes, so a change to a unit's numbers needs no change
 * here.
 */
#include "EconomyScreen.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/states/controllers/stateIdleTechTree/StatsStar.h"
#include "currentGame/states/controllers/stateIdleTechTree/ValueTexts.h"

namespace currentGame {
namespace {

using ArmyTab = EconomyScreen;

TEST_F(ArmyTab, NewKindsTakeTheirPlaceAndForeignOnesGoLast) {
    // Clears what the player holds, so that the container shows just the kinds produced below.
    for (const std::string& id : engine().getAllUnits()) player().strategicInfo->setResource(id, 0);
    openEconomy("armyTabButton");
    // Production starts after the tab is open, so the list has to grow in place. ZEUS comes first
    // here yet must stand behind the common kinds, and the second SOLDIER must raise the count to
    // x2 without adding a child.
    for (const char* id : {"ZEUS", "SOLDIER", "PEASANT", "SPEARMAN", "SOLDIER", "THOR"})
        engine().forceProductCreation(id);
    EXPECT_THAT(childNames("unitsContainer"), testing::ElementsAre("PEASANT", "SPEARMAN", "SOLDIER", "ZEUS", "THOR"));
    EXPECT_EQ(textOf("unitsContainer/SOLDIER"), "x2");
}

TEST_F(ArmyTab, EveryKindOfUnitFitsOnThePanelWithItsTooltipOnTheScreen) {
    const auto ids = UnitsConfig::get_instance().getAllUnitIds();
    for (const std::string& id : ids) player().strategicInfo->setResource(id, 1);
    openEconomy("armyTabButton");
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const platform::Point pointer = centreOf(*get("unitsContainer/" + id));
        ASSERT_LT(pointer.y, 690);
        moveTo(pointer);
        EXPECT_EQ(textOf("UnitName2"), UnitFactory::get_instance().requirePrototypeFor(id).unitName);
        const platform::Rectangle panel = get("DarkListItem")->getBounds(stage());
        // Bounds are taken in stage coordinates, so they compare directly with the 480 by 720
        // screen.
        EXPECT_TRUE(panel.x >= 0 && panel.x + panel.width <= 480 && panel.y + panel.height <= 720) << panel.x;
    }
}

TEST_F(ArmyTab, TooltipListsTheUnitWhileThePointerIsOnIt) {
    engine().forceProductCreation("ZEUS");
    openEconomy("armyTabButton");
    const Unit& zeus = UnitFactory::get_instance().requirePrototypeFor("ZEUS");
    moveTo(centreOf(*get("unitsContainer/ZEUS")));
    // The pointer rests for three steps, so the texts read next belong to a tooltip that stays up.
    step(3);
    EXPECT_EQ(textOf("UnitType"), "God");
    EXPECT_EQ(textOf("UnitCost"), "N/A");
    EXPECT_EQ(textOf("AttackHard"), std::to_string(zeus.getAttackForArmorType(TargetType::HARD)));
    EXPECT_EQ(textOf("Critical"), chanceText(zeus.get_criticalRatio()));

    // The pointer goes straight from one unit to the other, so the open tooltip must change its
    // content. No SOLDIER is produced here; the fixture's player must already hold one.
    moveTo(centreOf(*get("unitsContainer/SOLDIER")));
    EXPECT_EQ(textOf("UnitType"), "Common");
    EXPECT_THAT(textOf("UnitCost"), testing::StartsWith("$ "));
    moveTo({240, 150});
    EXPECT_EQ(find("DarkListItem"), nullptr);
}

TEST(UnitValues, ChancesHaveAtMostTwoDecimals) {
    // In floating point 0.07 * 100 is slightly more than 7, so the text has to be rounded;
    // trailing zeros are dropped, as 12.5 shows.
    EXPECT_EQ(chanceText(0.07), "7 %");
    EXPECT_EQ(chanceText(0.125), "12.5 %");
    EXPECT_EQ(chanceText(2.0 / 3), "66.67 %");
}

TEST_F(EconomyScreen, StatsStarReachesOutOnEachAxisAsFarAsTheUnitIsGood) {
    platform::Sprite& holder = *stage().addNew<platform::Sprite>();
    StatsStar star(holder);
    // KNIGHT is set while the star has had just 0.3 for ZEUS; the longer run below lets it settle
    // on the second unit.
    for (const char* id : {"ZEUS", "KNIGHT"}) {
        star.setupNewStats(UnitFactory::get_instance().requirePrototypeFor(id));
        runFor(0.3);
    }
    runFor(1);
    const Unit& unit = UnitFactory::get_instance().requirePrototypeFor("KNIGHT");
    // Each value is a share of its maximum, listed from the top spoke onwards in steps of 60
    // degrees.
    const double clockwise[] = {unit.getAttackForArmorType(TargetType::SOFT) / UnitsConfig::MAX_SOFT_ATTACK(),
                                unit.getAttackForArmorType(TargetType::MAGIC) / UnitsConfig::MAX_MAGIC_ATTACK(),
                                unit.get_firstAttackProbability() / UnitsConfig::MAX_FIRST_ATTACK(),
                                unit.get_defense() / UnitsConfig::MAX_DEFENSE(),
                                unit.get_criticalRatio() / UnitsConfig::MAX_CRITICAL(),
                                unit.getAttackForArmorType(TargetType::HARD) / UnitsConfig::MAX_HARD_ATTACK()};
    double angle = 0;
    for (const double share : clockwise) {
        const auto covers = [&](double radius) {
            // An angle of 1 / radius is an arc of length 1, so the probe sits one unit beside the
            // spoke at any distance. Angle 0 points up, hence the minus before the cosine.
            const double besideTheSpoke = angle + 1 / radius;
            return holder.hitTestPoint(radius * std::sin(besideTheSpoke), -radius * std::cos(besideTheSpoke), true);
        };
        // A spoke reaches 5 + 45 * share, with a tolerance of 3: a share of 0.5 reaches 27.5, so
        // 24.5 is covered and 30.5 is not.
        EXPECT_TRUE(covers(5 + 45 * share - 3)) << angle;
        EXPECT_FALSE(covers(5 + 45 * share + 3)) << angle;
        angle += std::numbers::pi / 3;
    }
}

}  // namespace
}  // namespace currentGame
