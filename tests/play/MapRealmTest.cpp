/*
 * Plays on the running map and checks what its animated parts show and which taps it accepts. The
 * helpers look up a part by its bone name and read the ID of the movement it is playing, so a
 * province's colour, its button and its arrows can all be compared as plain strings. The tests
 * change the record or launch an attack, let time or a frame pass, and then read the parts again.
 * Fights that computer members start, gateways to other realms and taps that compete within one
 * frame are covered this way. The last test repeats one round of checks on four realms.
 */
#include <set>

#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/popups/StateConfirmationPopup.h"
#include "currentGame/ui/sfx/SfxSprite.h"
#include "play/MapFixture.h"
#include "varesk/skeletal/Armature.h"
#include "varesk/statelib/StateManager.h"

namespace currentGame {
namespace {

class MapRealm : public MapFixture {
protected:
    // Looks in the armature that holds the parts of all provinces. The plain ID, such as "P2", is
    // the province itself, whose movement is named after its owner's colour. A suffix picks
    // another part of the same province: "P2Button", "P2Activity" or "P2Arrows".
    varesk::skeletal::ArmaturePtr part(const std::string& boneName) {
        return realm().get_provincesArmature().requireChildArmature(boneName);
    }
    std::string movementOf(const std::string& boneName) { return part(boneName)->get_animation().get_movementID(); }

    /// The arrows that show, as "P1-P2".
    std::set<std::string> arrows() {
        std::set<std::string> shown;
        // Neighbours are walked from both sides, so the direction counts: "P1-P2" and "P2-P1" are
        // separate arrows. Each province's "Arrows" part holds one child per neighbour, named by
        // the neighbour's ID. An arrow counts while it is appearing ("show") as well as when it
        // stands still ("idle").
        for (const Province& from : ProvincesManager::get_instance().allProvincesIterator()) {
            for (const std::string& to : from.getNeighbours()) {
                const auto movement =
                    part(from.id + "Arrows")->requireChildArmature(to)->get_animation().get_movementID();
                if (movement == "show" || movement == "idle") shown.insert(from.id + "-" + to);
            }
        }
        return shown;
    }
};

TEST_F(MapRealm, ComputerMembersWaitForThePlayersFoothold) {
    using enum DifficultyMode;
    const struct {
        Lines gained;
        DifficultyMode difficulty;
        bool mayAttack;
    } stages[] = {{{}, DIFFICULT_IRONMAN, true},    {{"P2"}, DIFFICULT_HARD, false},
                  {{"P5"}, DIFFICULT_HARD, true},   {{"P4", "P7"}, DIFFICULT_NORMAL, false},
                  {{"P9"}, DIFFICULT_NORMAL, true}, {{}, DIFFICULT_EASY, false}};
    // The rows build on each other, since no province is taken back: by the third row the player
    // holds P2 and P5, by the fifth also P4, P7 and P9. The last row therefore shows that the easy
    // mode forbids attacks in spite of all these gains.
    for (const auto& row : stages) {
        for (const std::string& id : row.gained) giveProvince(id);
        record().get_settings().difficulty = row.difficulty;
        map().show();
        // The row must stay a reference into the array, because its index in the message is worked
        // out from its address.
        EXPECT_EQ(StaticSettings::AI_CAN_ATTACK(), row.mayAttack) << "row " << &row - stages;
    }
}

TEST_F(MapRealm, OnlyBorderCastlesShowTheirOwnersOrganization) {
    const auto gauge = [this](const std::string& id) {
        const auto sprite = part(id + "Activity")->get_display()->getChildAt(0)->as<SfxSprite>();
        return sprite->get_armature()->get_animation().get_movementID();
    };
    // With P2 in the player's hands, P1 no longer borders on an enemy there. Both castles then
    // share one owner and one timer, so the differing gauges can only come from their position.
    giveProvince("P2");
    timerOf("player1").set_progress(0.31);
    runFor(8);
    EXPECT_EQ(gauge("P1"), "0");
    EXPECT_EQ(gauge("P2"), "4");
}

TEST_F(MapRealm, AFightBetweenComputerMembersShowsUntilItIsSettled) {
    EXPECT_EQ(arrows(), (std::set<std::string>{"P1-P2"}));
    setArmy({{"DRAGON", 6}}, "cpu2");
    setArmy({{"PEASANT", 1}}, "cpu1");
    // Counted before the attack, so that a marker left behind on the button after the fight would
    // show as a higher number.
    const int emptyButton = part("P2Button")->get_display()->get_numChildren();
    launchAttack("cpu2", "P2");
    runFor(1);
    EXPECT_EQ(arrows(), (std::set<std::string>{"P5-P2"}));
    EXPECT_EQ(movementOf("P2Button"), "over");
    tapProvince("P2");
    EXPECT_FALSE(find("MemberName"));
    screenshot("map-battle", 2);

    // Six dragons against one peasant settle the outcome: P2 takes on the colour of cpu2, and the
    // player's own arrow, hidden during the fight, comes back.
    runFor(4);
    EXPECT_EQ(movementOf("P2"), member("cpu2").color);
    EXPECT_EQ(arrows(), (std::set<std::string>{"P1-P2"}));
    EXPECT_EQ(movementOf("P2Button"), "idle");
    EXPECT_EQ(part("P2Button")->get_display()->get_numChildren(), emptyButton) << "the marker is gone";

    // The tooltip is opened before the attack and no later tap closes it, so it has to go by
    // itself while the fight runs its course.
    tapProvince("P3");
    launchAttack("cpu2", "P3");
    setArmy({{"PEASANT", 1}}, "cpu1");
    runFor(3.1);
    EXPECT_FALSE(find("MemberName")) << "the tooltip does not outlast its province's owner";
}

TEST_F(MapRealm, TheWarningOfAnAttackTakesEveryTap) {
    giveProvince("P2");
    launchAttack("cpu2", "P2");
    for (const char* control : {"SettingsButton", "FastTimerButton", "premiumCoins/buyButton"}) tap(control);
    // Two taps on the home castle would otherwise open the economy. Here the map has to remain the
    // current state, as after the taps on the three controls.
    tapProvince("P1");
    tapProvince("P1");
    runFor(1);
    EXPECT_EQ(currentName(), "StateStrategicMap");
    screenshot("map-under-attack", 2);
    waitFor("StateStrategicBattle", 1.1);
    EXPECT_EQ(record().battleInProgress->attacker, "cpu2");
    EXPECT_FALSE(find("underAttack") || find("premiumCoins") || find("TopTextPanel"));
}

TEST_F(MapRealm, AnAttackWaitsOutAPopupOverTheEconomyScreen) {
    giveProvince("P2");
    openEconomy();
    screens().get_state()->openPopup(
        std::make_shared<StateConfirmationPopup>(ConfirmationTitle::INFO, "Wait", std::vector{ConfirmationResult::OK}));
    // Lets the popup come to the front before the attack starts. The fight then has two screens
    // above the map to deal with, and the popup must still be there five seconds later.
    step();
    launchAttack("cpu2", "P2");
    runFor(5);
    ASSERT_EQ(currentName(), "StateConfirmationPopup");
    tap("OkButton");
    waitFor("StateStrategicBattle", 1);
}

TEST_F(MapRealm, OnlyThePlayersGatewaysLeadOnAndNotDuringAFight) {
    giveProvince("P11");
    reenterRealm();
    tapGateway("GREEK");
    EXPECT_EQ(currentName(), "StateStrategicMap");
    tapOpenSea();

    // The same gateway is tapped in three situations: during a fight it does nothing, with the
    // realm still locked it asks for units to send, and with the realm unlocked it leads straight
    // there.
    launchAttack("cpu2", "P2");
    tapGateway("FROZEN");
    EXPECT_EQ(currentName(), "StateStrategicMap");
    tapOpenSea();
    waitForMap();

    tapGateway("FROZEN");
    waitFor("StateSendUnitsToScenario");
    tap("CancelButton");
    waitForMap();

    record().unlockedScenarios.push_back("FROZEN");
    tapGateway("FROZEN");
    EXPECT_EQ(record().get_currentScenario(), "FROZEN");
}

TEST_F(MapRealm, TheFirstWayOutThatIsTappedInAFrameHolds) {
    // Press and release without a frame in between, so that several requests can pile up before
    // the game handles any of them.
    const auto click = [this](platform::Point point) {
        press(point);
        release(point);
    };
    giveProvince("P11");
    record().unlockedScenarios.push_back("FROZEN");
    // One dragon against an empty army makes the duel at P2 a sure win, which the test needs to
    // get back to the map for its second half.
    setArmy({{"DRAGON", 1}});
    setArmy({}, "cpu1");
    reenterRealm();
    const auto& gateways = realm().get_gateways();
    const platform::Point gateway =
        centreOf(std::ranges::find(gateways, "FROZEN", &Gateway::gotoScenario)->get_castle());

    tapProvince("P2");
    // This is the second tap on the selected castle and asks for a duel. The change of realm
    // requested right after it must be dropped, so the scenario is still "MAIN" once the battle is
    // on.
    click(realm().castlePoint("P2"));
    map().gotoScenario("FROZEN");
    waitFor("StateStrategicBattle");
    EXPECT_EQ(record().get_currentScenario(), "MAIN");
    ASSERT_TRUE(fight());
    leaveResult();

    click(gateway);
    click(centreOf(*get("SettingsButton")));
    step();
    EXPECT_EQ(currentName(), "StateInitScenario");
}

TEST_F(MapRealm, OneProvinceAtATimeIsSelected) {
    realm().updateSelectedProvince("P1");
    realm().updateSelectedProvince("P2");
    EXPECT_EQ(movementOf("P1Button"), "idle");
    EXPECT_EQ(movementOf("P2Button"), "over");
    tapOpenSea();
    EXPECT_EQ(movementOf("P2Button"), "idle");
}

class EveryRealm : public MapRealm, public testing::WithParamInterface<std::string> {};

TEST_P(EveryRealm, HasLabelledCastlesAndGatewaysThatTakeTheirOwnTaps) {
    if (GetParam() != Scenario::TUTORIAL) {
        record().unlockedScenarios.push_back(GetParam());
        map().gotoScenario(GetParam());
        waitFor("StateStrategicBattle");
        // Skips the invasion.
        giveProvince("P1");
        record().battleInProgress.reset();
        reopen();
        closeSummary();
    }
    runFor(1);
    screenshot("map-realm-" + GetParam(), 2);
    for (const Province& province : ProvincesManager::get_instance().allProvincesIterator()) {
        const auto label = findText(province.name);
        ASSERT_TRUE(label) << province.name;
        // A long name may be shrunk to fit its label, but by no more than 15 percent.
        EXPECT_GE(label->get_fitScale(), 0.85) << province.name;
        EXPECT_EQ(realm().determineProvinceId(realm().castlePoint(province.id)), province.id);
        EXPECT_EQ(movementOf(province.id), member(ownerOf(province.id)).color);
        if (!province.gatewayTo.empty()) {
            EXPECT_TRUE(shows(Scenario::get(province.gatewayTo)->name));
        }
        tapProvince(province.id);
        EXPECT_EQ(textOf("DarkListItem/ProvinceName"), province.name) << "no widget lies over the castle";
        // Closes the tooltip, which could otherwise cover the next castle in the loop.
        tapOpenSea();
    }
}

// The realm's ID doubles as the name of the test case, so it may hold only characters that
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Map, EveryRealm, testing::Values("MAIN", "FROZEN", "GREEK", "ASGARD"),
                         [](const auto& realm) { return realm.param; });

}  // namespace
}  // namespace currentGame
