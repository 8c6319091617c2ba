/*
 * Checks the game's real tables for mistakes that would leave a realm unplayable. The
 * parameterised tests run once per scenario on a realm entered afresh: the map is walked from P1,
 * the economy is tried by a player who holds everything, and each member is tried on its starting
 * means at each difficulty. The last two tests need no realm and look at the units across all
 * scenarios. The order is the same throughout: load the tables, enter a realm or load a scenario's
 * config, then query the singletons, which hold whatever was loaded last.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/idle/IdleStrategicResource.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/scenarios/ScenariosEnum.h"
#include "support/TraceLog.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using testing::Contains;

// Asks for both halves of a unit: a resource flagged as one in the current realm's tables, and a
// row in the unit table. An unknown id gives false, because the null resource ends the test before
// it is dereferenced.
bool isUnit(const std::string& id) {
    const IdleResource* resource = IdleResource::get(id);
    return resource && resource->isUnit && UnitsConfig::get_instance().getConfigForUnitId(id);
}

/// Runs on each realm of the game's own tables, freshly set up.
class ShippedRealm : public testing::TestWithParam<ScenariosEnum> {
protected:
    void SetUp() override {
        // The log has to exist before the tables are loaded, or the message checked at the end
        // could be written without being recorded.
        const TraceLog log;
        support::loadShippedTables();
        // Checked first, so that a scenario without a table row fails here under its own name and
        // not somewhere inside the realm's setup.
        ASSERT_TRUE(Scenario::get(toString(GetParam())));
        support::enterFixtureRealm(toString(GetParam()));
        EXPECT_FALSE(log.contains("Faction not found!"));
    }

    static const ProvincesManager& provinces() { return ProvincesManager::get_instance(); }
};

// Walks the map breadth first: reached is both the queue and the result. If P1 lists P2 as a
// neighbour, P2 must list P1, and P2 is then queued once. At the end reached must equal the full
// list of ids, so a province cut off from P1 fails too.
TEST_P(ShippedRealm, ProvincesFormOneMapWithLinksAtBothEnds) {
    std::vector<std::string> reached{"P1"};
    // The loop goes by index because the body appends to reached, which can reallocate and would
    // invalidate iterators.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const Province* province = provinces().getProvinceById(reached[next]);
        ASSERT_TRUE(province) << reached[next];
        SCOPED_TRACE(province->id);
        EXPECT_TRUE(province->gatewayTo.empty() || Scenario::get(province->gatewayTo));
        for (const auto& [id, count] : province->get_strategicResources()) {
            EXPECT_TRUE(IdleStrategicResource::get(id) && count > 0) << id;
        }
        for (const std::string& id : province->getNeighbours()) {
            const Province* neighbour = provinces().getProvinceById(id);
            ASSERT_TRUE(neighbour) << id;
            EXPECT_THAT(neighbour->getNeighbours(), Contains(province->id)) << id;
            if (std::ranges::count(reached, id) == 0) reached.push_back(id);
        }
    }
    EXPECT_THAT(reached, testing::UnorderedElementsAreArray(provinces().allProvincesIds()));
}

TEST_P(ShippedRealm, WhoeverHoldsItAllCanBuildAndTrainEverything) {
    FactionMember& player = support::member("player1");
    for (const std::string& id : provinces().allProvincesIds()) {
        ProvincesManager::get_instance().assignProvince(player, id, false);
    }
    IdleEngine& engine = *player.strategicInfo->idleEngine;
    // Each factory upgrade in this mode may use up the money, so the loop over factories refills
    // it before each one.
    engine.upgradeMode = UpgradeMode::UPGRADE_MAX;
    for (const IdleInfrastructure* building : IdleInfrastructure::getOrderedList()) {
        EXPECT_FALSE(engine.getInfrastructureStatus(building->id)->locked) << building->id;
        EXPECT_GT(building->getUnitaryUpgradeCost(0), 0) << building->id;
        EXPECT_GT(building->getIncomeRate(1), 0) << building->id;
        EXPECT_LE(building->maxLevel, 0) << building->id << ": a cap would freeze the computer members' economies";
    }
    for (const std::string& id : IdleFactory::getIds()) {
        engine.set_money(1e30);
        engine.upgradeFactory(id);
        EXPECT_TRUE(engine.getFactoryStatus(id)->active) << id;
    }
    // With each factory active and each province held, no product may be left out of the available
    // list.
    EXPECT_THAT(engine.getOrderedProducts(true, false), testing::UnorderedElementsAreArray(IdleProduct::getIds()));
    for (const IdleProduct* product : IdleProduct::getOrderedList()) {
        ASSERT_TRUE(isUnit(product->id)) << product->id;
        // The role is kept in two tables, the products' and the units', and they must agree.
        EXPECT_EQ(product->role, UnitsConfig::get_instance().getUnitRatingFor(product->id)->role) << product->id;
        EXPECT_TRUE(product->cost > 0 && product->buildTime > 0 && product->getMaintenanceCost(1) > 0) << product->id;
    }
}

TEST_P(ShippedRealm, EveryMemberStartsWithRealUnitsAndCanAffordItsFirstIncome) {
    for (const DifficultyMode difficulty : allValues<DifficultyMode>()) {
        // Set before the realm is entered, so that the members get their starting means under this
        // difficulty.
        GameState::current().get_settings().difficulty = difficulty;
        support::enterFixtureRealm(toString(GetParam()));
        support::member("player1").strategicInfo->assignProvince("P1", false);  // As after an invasion.
        for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
            SCOPED_TRACE(member->id + " on " + toString(difficulty));
            EXPECT_THAT(FactionMember::COLORS, Contains(testing::StrEq(member->color)));
            IdleEngine& engine = *member->strategicInfo->idleEngine;
            for (const auto& [id, status] : engine.get_resources())
                EXPECT_TRUE(id == IdleResource::MONEY || isUnit(id)) << id;
            // Tries each building once with nothing but the starting money. One purchase that goes
            // through is enough to make the income rate positive.
            for (const std::string& id : IdleInfrastructure::getIds()) engine.upgradeInfrastructure(id);
            engine.update();
            EXPECT_GT(engine.globalIncomeRate, 0);
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique, so
// each scenario's toString() must comply.
INSTANTIATE_TEST_SUITE_P(All, ShippedRealm, testing::ValuesIn(allValues<ScenariosEnum>()),
                         [](const auto& realm) { return toString(realm.param); });

TEST(ShippedUnits, EveryKindIsTrainedSomewhereAndEveryRewardTierHasOne) {
    support::loadShippedTables();
    std::set<std::string> trained;
    for (const std::string& realm : Scenario::getIds()) {
        // The products belong to the scenario loaded last, so their ids are gathered before the
        // next one is loaded.
        Scenario::get(realm)->loadConfig();
        for (const std::string& id : IdleProduct::getIds()) trained.insert(id);
    }
    const auto& units = UnitsConfig::get_instance();
    // Equality works both ways: a unit that no realm trains fails, and so does a product that is
    // no unit.
    EXPECT_THAT(trained, testing::UnorderedElementsAreArray(units.getAllUnitIds()));
    for (const UnitRole role : allValues<UnitRole>()) {
        // A role needs at least five units to fill all five tiers.
        for (int tier = 1; tier <= 5; ++tier) {
            EXPECT_FALSE(units.getUnitIdsFor(role, tier).empty()) << toString(role) << " " << tier;
        }
    }
}

/// Whether a blow without a critical hit does damage, at the given healths.
bool hurts(const Unit& striker, int health, double attackFactor, const Unit& target, int targetHealth,
           double defenseFactor) {
    // For example, attack 8 at health 10 with factor 0.5 gives 8 * 1.0 * 0.5 = 4, and defence 4 at
    // health 10 with factor 1.5 gives 4 * 0.5 * 1.5 = 3, so the blow hurts. Equal values do no
    // damage. At target health 0 the right side is 0, and any positive attack is enough.
    return striker.getAttackForArmorType(target.get_armorType()) * (0.7 + 0.03 * health) * attackFactor >
           target.getDefenseAgainstUnitType(striker.get_unitType()) * 0.05 * targetHealth * defenseFactor;
}

// Tries each ordered pair, a kind against itself included, at all 121 combinations of health. If
// neither the blow nor the reply hurts, neither side's health would change without a critical hit,
// and the duel could go on without end.
TEST(ShippedUnits, NoTwoCanStallADuel) {
    support::loadShippedTables();
    const auto ids = UnitsConfig::get_instance().getAllUnitIds();
    for (const std::string& attackerId : ids) {
        for (const std::string& defenderId : ids) {
            const Unit& attacker = *UnitFactory::get_instance().getPrototypeFor(attackerId);
            const Unit& defender = *UnitFactory::get_instance().getPrototypeFor(defenderId);
            // The worst bonuses for the attacker; the reply never has any.
            for (int a = 0; a <= 10; ++a) {
                for (int d = 0; d <= 10; ++d) {
                    ASSERT_TRUE(hurts(attacker, a, 0.5, defender, d, 1.5) || hurts(defender, d, 1, attacker, a, 1))
                        << attackerId << " at " << a << " against " << defenderId << " at " << d;
                }
            }
        }
    }
}

}  // namespace
}  // namespace currentGame
