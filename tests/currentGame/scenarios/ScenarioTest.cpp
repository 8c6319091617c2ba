/*
 * Checks how a scenario turns its tables into factions, provinces and idle definitions, and what
 * becomes of the realm loaded before it. The results land in shared managers and tables, so the
 * tests read them there after loadConfig(). Fixture tables serve for exact values and bad rows;
 * the last test runs the shipped ones.
 */
#include "currentGame/scenarios/Scenario.h"

#include <gmock/gmock.h>

#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/config/DefinitionTables.h"
#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/config/IdleUnitsConfig.h"
#include "currentGame/config/ProvincesConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/idle/IdleProduct.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "support/TraceLog.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using support::member;
using testing::ElementsAre;
using testing::Pair;

TEST(Scenario, IsWhollyAssembledWhenItAnnouncesCompletion) {
    support::loadFixtureTables();
    Scenario& realm = *Scenario::get("MAIN");
    int completions = 0;
    // The products are examined inside the listener, at the moment of the announcement. Checked
    // after loadConfig() returned, they could have been filled in too late without anyone
    // noticing.
    const auto listener = realm.addEventListener(platform::Event::COMPLETE, [&] {
        ++completions;
        EXPECT_EQ(IdleFactory::get("TOWN")->get_products(),
                  (platform::OrderedMap<int>{{"PEASANT", 1}, {"ELF ARCHER", 5}, {"SOLDIER", 2}}));
    });
    realm.loadConfig();
    // Also proves that the listener ran at all, as its own expectation would otherwise be skipped
    // silently.
    EXPECT_EQ(completions, 1);

    const FactionMember& player = *FactionsManager::get_instance().get_primaryPlayer();
    EXPECT_EQ(std::tie(player.name, player.color, player.icolor, player.cpuControlled, player.isPrimaryPlayer),
              std::tuple("Player", "blue", 0x3366FF, false, true));
    EXPECT_TRUE(member("cpu1").cpuControlled);

    const Province& redfield = *ProvincesManager::get_instance().getProvinceById("P2");
    EXPECT_EQ(redfield.initialOwner, "cpu1");
    EXPECT_THAT(redfield.getNeighbours(), ElementsAre("P1", "P3"));
    EXPECT_THAT(redfield.get_strategicResources(), ElementsAre(Pair("ROCK", 1), Pair("WOOD", 2)));
    EXPECT_EQ(ProvincesManager::get_instance().getProvinceById("P5")->gatewayTo, "FROZEN");
}

TEST(Scenario, LeavesNothingOfThePreviousRealm) {
    support::enterFixtureRealm("MAIN");
    // Without this the later check could pass simply because nobody had ever listened.
    ASSERT_TRUE(AIDirector::eventDispatcher().hasEventListener(AIDirector::EVENT_STRATEGIC_ATTACK));
    // The second realm is loaded straight over the first, with no reset in between, so
    // loadConfig() itself has to clear away the old one.
    Scenario::get("FROZEN")->loadConfig();

    EXPECT_FALSE(AIDirector::eventDispatcher().hasEventListener(AIDirector::EVENT_STRATEGIC_ATTACK));
    EXPECT_EQ(FactionsManager::get_instance().getMemberByName("cpu2"), nullptr);
    // Both realms have a cpu1, so finding the member proves nothing; its name tells which realm it
    // came from.
    EXPECT_EQ(member("cpu1").name, "Frost King");
    EXPECT_THAT(ProvincesManager::get_instance().allProvincesIds(), ElementsAre("P1", "P2"));
    EXPECT_THAT(IdleFactory::getIds(), ElementsAre("FIRE PYRE"));
    EXPECT_THAT(IdleInfrastructure::getIds(), ElementsAre("FISHERY"));
    EXPECT_THAT(IdleStrategicResource::getIds(), ElementsAre("FISH", "RUNE"));
    EXPECT_THAT(IdleProduct::getIds(), ElementsAre("WIZARD"));
    EXPECT_NE(IdleResource::get("PEASANT"), nullptr) << "the resources are global";
}

TEST(Scenario, DropsMembersThatFitNowhere) {
    support::enterFixtureRealm();
    // Has to exist before the rows are loaded, since the complaints are read from the lines it
    // gathers.
    const TraceLog log;
    // The first row names a faction that does not exist, the second an id that is already taken.
    // Both are reported and dropped, and loading goes on.
    FactionMembersConfig::get_instance().loadData(
        "ID,NAME,FACTION,PRODUCTION_SPOTS,MONEY_BASE,UPDATE_TICKS,INITIAL_ARMY\n"
        "stray,Stray,PURPLE,1,0,1,\n"
        "cpu1,Usurper,RED,1,0,1,\n");
    FactionsManager::get_instance().createAndAddFaction("RED");

    // Other lines may be traced as well; only these three are required.
    EXPECT_THAT(log.lines, testing::IsSupersetOf(
                               {"Faction not found! PURPLE", "Member already found! cpu1", "Faction already added!"}));
    // The member already there wins over the later row with its id, so neither the count nor the
    // name changes.
    EXPECT_EQ(FactionsManager::get_instance().getAllMembers().size(), 4U);
    EXPECT_EQ(member("cpu1").name, "Red Duke");
}

TEST(Scenario, AnUnknownFactoryOrOwnerStopsTheLoad) {
    support::enterFixtureRealm();
    // These units belong to the other realm, so the factory of WIZARD is not defined in the one
    // entered above. The error has to name file, row and column.
    EXPECT_THAT([] { IdleUnitsConfig::get_instance().load("assets/config/Scenarios/FROZEN/Idle Units.csv"); },
                testing::ThrowsMessage<platform::Error>(
                    testing::HasSubstr("FROZEN/Idle Units.csv, row \"WIZARD\", column FACTORY")));
    // Data given as text still reports its errors under the name of the table's usual file.
    EXPECT_THAT([] { ProvincesConfig::get_instance().loadData("ID,OWNER\nP9,nobody"); },
                testing::ThrowsMessage<platform::Error>(testing::HasSubstr("Provinces.csv, row \"P9\", column OWNER")));
}

TEST(Scenario, EveryShippedRealmAssembles) {
    // These three tables are shared by all realms and are loaded once, ahead of any scenario that
    // refers to them.
    ScenariosConfig::get_instance().load("assets/config/Scenarios.csv");
    UnitsConfig::get_instance().load("assets/config/Units.csv");
    IdleResourcesConfig::get_instance().load("assets/config/Idle Resources.csv");
    ASSERT_NE(Scenario::get(Scenario::TUTORIAL), nullptr);
    for (const std::string& id : Scenario::getIds()) {
        // Each load replaces the realm before it, so the two checks see only the one just
        // assembled.
        Scenario::get(id)->loadConfig();
        EXPECT_NE(FactionsManager::get_instance().get_primaryPlayer(), nullptr) << id;
        EXPECT_NE(ProvincesManager::get_instance().getProvinceById("P1"), nullptr) << id;
    }
}

}  // namespace
}  // namespace currentGame
