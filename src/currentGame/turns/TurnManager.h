#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "currentGame/ai/tactic/events/TacticEventsBehaviour.h"

namespace currentGame {

class FactionMember;
class TutorialDirector;

/// The turn loop of a hex battle: who plays when, the random events that start a turn, and the checks for a win or a
/// loss, which it announces as `FactionMemberEvent`s on the faction registry. It does not play a turn: the battle's
/// screen lets the member act and then calls `endCurrentMemberTurn`. Call `restart` before the realm's members go.
class TurnManager {
public:
    /// Sets a member up for the battle; the flag says that it joins one that is under way.
    using MemberInitializer = std::function<void(FactionMember&, bool joinsLate)>;

    static constexpr int REINFORCEMENT_DEPLOY_POINTS = 2;

    static TurnManager& get_instance();
    TurnManager();

    /// Prepares a battle between the members that are marked as playing.
    void init(std::string provinceId, MemberInitializer memberInitializer, bool eventsActive);
    void start();
    void stop() { _stopped = true; }
    /// Forgets the battle and disposes of the tutorial director.
    void restart();

    /// Passes over members that are destroyed, so another may be current afterwards.
    void startCurrentMemberTurn();
    /// Also starts the next member's turn, unless the battle is won or stopped.
    void endCurrentMemberTurn();
    /// Goes on to the next round through all members.
    void endTurn();

    /// Null outside a battle.
    FactionMember* get_currentMember() const;
    const std::vector<FactionMember*>& get_playingMembers() const { return _members; }
    /// Counted from 0.
    int get_currentTurn() const { return _currentTurn; }
    /// Also shows the turn's banner.
    void set_currentTurn(int turn);
    /// Whole seconds since the manager was made.
    int get_playTime() const;

    /// While a director is set there are no events, and the HUD's buttons are left to it.
    const std::shared_ptr<TutorialDirector>& get_tutorialDirector() const { return _tutorialDirector; }
    void set_tutorialDirector(std::shared_ptr<TutorialDirector> director) { _tutorialDirector = std::move(director); }

    /// Whether the member has no units and cannot deploy any.
    static bool isDestroyed(const FactionMember& member);
    bool allEnemiesDestroyed(const FactionMember& member) const;
    /// Negative when `a` plays before `b`: the players first, then other humans, then the computer.
    static int memberSort(const FactionMember& a, const FactionMember& b);

private:
    /// False when the member is destroyed and has nothing to play.
    bool openMemberTurn();
    /// False when no further turn is to start.
    bool closeMemberTurn();
    bool hasWon(const FactionMember& member) const;

    void rollTacticEvent(FactionMember& member);
    FactionMember* findIdleNeighbour() const;
    /// Lets a member join ahead of the current one, unless it is null or plays already.
    void bringIn(FactionMember* member, std::string_view message);

    std::vector<FactionMember*> _members;
    std::size_t _currentMemberTurnIndex = 0;
    int _currentTurn = 0;
    std::string _provinceId;
    MemberInitializer _memberInitializer;
    std::map<std::string, tactic::TacticEventsBehaviour> _eventBehaviours;
    bool _eventsActive = false;
    bool _stopped = true;
    std::shared_ptr<TutorialDirector> _tutorialDirector;
    std::int64_t _startTime;
};

}  // namespace currentGame
