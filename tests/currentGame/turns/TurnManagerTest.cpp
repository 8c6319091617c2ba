/*
 * Drives the battle's turn loop on a small map and checks who plays, in what order, and when
 * someone wins or loses. The usual path is enlist(), which marks the members and prepares the
 * loop, then start(), then one endCurrentMemberTurn() for each turn. Wins and losses arrive as
 * events and are collected in outcomes, while messages are read from a real HUD layout. Random
 * events are decided by scripted rolls, which must be set before the call that uses them.
 */
#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/turns/BattleTest.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Random.h"
#include "platform/toolkit/LayoutBuilder.h"
#include "support/VirtualTime.h"

namespace currentGame {

namespace {

using platform::scriptRandom;
using testing::ElementsAre;
using testing::IsEmpty;

/// player1 defends P1, whose neighbours belong to cpu1 and cpu2. cpu1 holds the only building, so that it leads once
/// the opening turns are over.
class Turns : public BattleTest {
protected:
    // cpu1 has to defend the Mill and all other members have to capture it, so whoever holds that
    // building decides the outcome. The Keep leaves cpu1 a building when the Mill is lost.
    Turns() {
        loadField({{"SOLDIER", "player1", 0, 0},
                   {"SOLDIER", "cpu1", 2, 0},
                   {"SOLDIER", "cpu2", 4, 0},
                   {"SOLDIER", "rebels", 6, 0}},
                  {{"City", "cpu1", 4, 4, named("Keep")}, {"City", "cpu1", 7, 4, named("Mill")}});
        UIDirectorManager::get_instance().init(nullptr, nullptr, hud);
        for (FactionMember* member : factions().getAllMembers())
            member->tacticalInfo->addObjective(objective(member->id == "cpu1" ? "defend->Mill" : "capture->Mill"));
        record(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, " won");
        record(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, " lost");
    }

    // The listener keeps the bare pointer to verb, so pass a string literal or something else that
    // outlives the fixture.
    void record(std::string_view type, const char* verb) {
        scope += factions().addEventListener<FactionMemberEvent>(
            type, [this, verb](const FactionMemberEvent& event) { outcomes.push_back(event.member->id + verb); });
    }
    static std::vector<std::string> order() {
        std::vector<std::string> ids;
        for (const FactionMember* member : turns().get_playingMembers()) ids.push_back(member->id);
        return ids;
    }
    static std::string current() { return turns().get_currentMember()->id; }
    std::string message() { return hud->require("MessageText").get_text(); }

    platform::toolkit::ComponentPtr hud = platform::toolkit::buildLayout("ui/BattleHud.xml");
    std::vector<std::string> outcomes;
    // Declared after outcomes and therefore destroyed before it, so the vector that the listeners
    // write to outlasts the scope.
    platform::Scope scope;
};

TEST_F(Turns, ThePlayerGoesFirstThenOtherHumansThenTheComputer) {
    enlist({"cpu1", "tutorialPlayer", "squire", "player1", "cpu2"});
    // player1 was named fourth and cpu1 first, so this order cannot come from the list given to
    // enlist().
    EXPECT_THAT(order(), ElementsAre("player1", "squire", "cpu1", "tutorialPlayer", "cpu2"));
}

TEST_F(Turns, OnlyTheCurrentMembersUnitsAndOnlyAHumansButtonsAndMessagesAreActive) {
    enlist({"player1", "cpu1"});
    turns().start();
    // The turn number rises when play returns to the first member, not with each change of member:
    // 0 for player1, 0 for cpu1, then 1.
    for (const auto& [turn, id] : {std::pair{0, "player1"}, {0, "cpu1"}, {1, "player1"}}) {
        const bool human = current() == "player1";
        EXPECT_EQ(current(), id);
        EXPECT_EQ(turns().get_currentTurn(), turn);
        EXPECT_EQ(unitAt(0, 0).get_canBeSelected(), human);
        EXPECT_EQ(unitAt(2, 0).get_canBeSelected(), !human);
        EXPECT_EQ(hud->require("EndTurnButton").get_disabled(), !human);
        EXPECT_FALSE(hud->require("PauseButton").get_disabled());
        UIDirectorManager::get_instance().showMessage(id);
        // The same on cpu1's turn: its message is dropped and the text from player1's turn stays.
        EXPECT_EQ(message(), "player1");
        turns().endCurrentMemberTurn();
    }
    EXPECT_THAT(outcomes, IsEmpty());
    passSeconds(2.5);
    EXPECT_EQ(turns().get_playTime(), 3);
}

TEST_F(Turns, AWinAtTheStartOfATurnLeavesTheLoopRunningAndOneAtItsEndStopsIt) {
    // Puts cpu2's soldier on the Mill, which it captures when its turn begins.
    unitAt(4, 0).set_positionNode(&at(7, 4));
    enlist({"cpu1", "cpu2"});
    turns().start();
    turns().endCurrentMemberTurn();
    EXPECT_THAT(outcomes, ElementsAre("cpu2 won")) << "by the capture with which its turn starts";
    // The win is reported a second time, and this time the loop stops without passing the turn on,
    // so cpu2 stays current.
    turns().endCurrentMemberTurn();
    EXPECT_THAT(outcomes, ElementsAre("cpu2 won", "cpu2 won"));
    EXPECT_EQ(current(), "cpu2");
}

TEST_F(Turns, AMemberThatFailedPlaysOnAndADestroyedOneIsPassedOver) {
    // With the Mill gone cpu1 has failed its objective but still has a soldier and the Keep, so it
    // gets its turn. squire has nothing on the map and is skipped. Both are reported as lost.
    at(7, 4).building->set_owner("nobody");
    enlist({"player1", "squire", "cpu1", "cpu3"});
    turns().start();
    turns().endCurrentMemberTurn();
    EXPECT_EQ(current(), "cpu1");
    EXPECT_THAT(outcomes, ElementsAre("squire lost", "cpu1 lost"));

    // cpu3 has no units either, but a deploy point together with a unit to spend it on is enough
    // to keep it in play.
    side("cpu3").deployPoints = 1;
    side("cpu3").deployableUnits["PEASANT"] = 1;
    turns().endCurrentMemberTurn();
    EXPECT_EQ(current(), "cpu3") << "it can still deploy";
}

TEST_F(Turns, TheLoopEndsWithNobodyLeftOrWhenAListenerClosesTheBattle) {
    turns().start();
    turns().endCurrentMemberTurn();
    EXPECT_THAT(outcomes, IsEmpty());

    enlist({"squire", "cpu3"});
    turns().start();
    EXPECT_THAT(outcomes, ElementsAre("squire won")) << "it has no enemy left";

    // The listener restarts the turn manager while start() is still handling the loss, so the loop
    // must notice that and end with no current member.
    scope += factions().addEventListener(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, [] { turns().restart(); });
    enlist({"cpu1"});
    turns().start();
    EXPECT_EQ(turns().get_currentMember(), nullptr);
}

TEST_F(Turns, ANeighbourThatIsNotPlayingJoinsAheadOfTheCurrentMember) {
    enlist({"player1", "cpu1"}, "P1", true);
    // cpu1 is already playing, which leaves cpu2 as the one neighbour that can join. This roll
    // brings it in, and it takes the turn at once, ahead of player1.
    scriptRandom({0.005});
    turns().start();
    EXPECT_THAT(order(), ElementsAre("cpu2", "player1", "cpu1"));
    EXPECT_TRUE(unitAt(4, 0).get_canBeSelected());
    EXPECT_FALSE(unitAt(0, 0).get_canBeSelected());

    // Even the lowest roll adds nobody now, as both neighbours are in the battle.
    scriptRandom({0});
    turns().endCurrentMemberTurn();
    EXPECT_EQ(current(), "player1") << "no neighbour is left";
    EXPECT_EQ(order().size(), 3);
}

TEST_F(Turns, ALosingDefenderGetsRebelsOrReinforcementsButOnlyTwice) {
    enlist({"player1", "cpu1"}, "P1", true);
    turns().set_currentTurn(4);
    // Just too high for an event, so no message appears.
    scriptRandom({0.0051});
    turns().start();
    EXPECT_EQ(message(), "");

    // The first roll triggers the event and the second picks its kind: 0.51 gives reinforcements,
    // while 0.5 further down gives rebels. Starting the same member's turn again rolls anew
    // without moving the loop on.
    scriptRandom({0, 0.51});
    turns().startCurrentMemberTurn();
    EXPECT_EQ(side("player1").deployPoints, 2);
    EXPECT_EQ(message(), "Event: New Reinforcementes!");

    scriptRandom({0, 0.5});
    turns().startCurrentMemberTurn();
    EXPECT_THAT(order(), ElementsAre("rebels", "player1", "cpu1"));

    // These rolls would bring reinforcements again, but two events have already happened, so the
    // deploy points stay at 2.
    scriptRandom({0, 0.9});
    turns().endCurrentMemberTurn();
    EXPECT_EQ(current(), "player1");
    EXPECT_EQ(side("player1").deployPoints, 2);
}

TEST_F(Turns, NobodyJoinsWithEventsOffOrInAnUnknownProvince) {
    // One case has events on but a province that is not known, the other a known province with
    // events off. The roll of 0 is below the 0.005 that lets cpu2 join above, so chance is not
    // what keeps the neighbours out.
    for (const auto& [province, events] : {std::pair{"Atlantis", true}, {"P1", false}}) {
        enlist({"player1", "cpu1"}, province, events);
        scriptRandom({0});
        turns().start();
        EXPECT_THAT(order(), ElementsAre("player1", "cpu1")) << province;
    }
}

}  // namespace

}  // namespace currentGame
