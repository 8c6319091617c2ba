/*
 * Runs the rounds of a battle over one ordered list of members and an index into it. `init` fills
 * and sorts the list, `start` opens the first member's turn, and each call to
 * `endCurrentMemberTurn` closes one turn and, if the battle goes on, opens the next. Opening may
 * roll an event, readies the units and checks for an end; closing ends the units' turn, checks
 * again and moves the index on, which begins a new round after the last member. Wins and losses go
 * out as events, whose listeners may stop or clear the battle in the meantime.
 */
#include "currentGame/turns/TurnManager.h"

#include <algorithm>
#include <utility>

#include "currentGame/events/FactionMemberEvent.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tutorial/TutorialDirector.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"

namespace currentGame {

namespace {

constexpr double EVENT_MESSAGE_SECONDS = 5;

void announce(std::string_view eventType, FactionMember& member) {
    FactionsManager::get_instance().dispatchEvent(FactionMemberEvent(eventType, &member));
}

// The id is tested before the flag, so a member with "player" in its id ranks first even when the
// computer controls it.
int turnRank(const FactionMember& member) {
    if (member.id.find("player") != std::string::npos) return 0;
    return member.cpuControlled ? 2 : 1;
}

}  // namespace

TurnManager& TurnManager::get_instance() {
    return platform::singleton<TurnManager>();
}

TurnManager::TurnManager() : _startTime(platform::runTime()) {}

void TurnManager::init(std::string provinceId, MemberInitializer memberInitializer, bool eventsActive) {
    _currentMemberTurnIndex = 0;
    set_currentTurn(0);
    _eventsActive = eventsActive;
    // The loop below has to read these fields, since the parameters have been moved from.
    _provinceId = std::move(provinceId);
    _memberInitializer = std::move(memberInitializer);
    _eventBehaviours.clear();
    _members.clear();

    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        if (!member->tacticalInfo->isPlaying) continue;
        _members.push_back(member);
        _eventBehaviours.try_emplace(member->id, *member, _provinceId);
        _memberInitializer(*member, false);
    }
    // Members of equal rank keep the registry's order, because the sort is stable.
    std::ranges::stable_sort(_members, [](const auto* a, const auto* b) { return memberSort(*a, *b) < 0; });
}

int TurnManager::memberSort(const FactionMember& a, const FactionMember& b) {
    return turnRank(a) - turnRank(b);
}

void TurnManager::start() {
    _stopped = false;
    startCurrentMemberTurn();
}

void TurnManager::restart() {
    // The field is emptied before `dispose` runs, so the manager no longer holds a director that
    // is being taken down.
    if (const auto director = std::exchange(_tutorialDirector, nullptr)) director->dispose();
    _currentMemberTurnIndex = 0;
    // Set directly, since `set_currentTurn` would also show a banner.
    _currentTurn = 0;
    _members.clear();
    _eventBehaviours.clear();
}

FactionMember* TurnManager::get_currentMember() const {
    // This covers an empty list too, where index 0 is already out of range.
    return _currentMemberTurnIndex < _members.size() ? _members[_currentMemberTurnIndex] : nullptr;
}

void TurnManager::set_currentTurn(int turn) {
    _currentTurn = turn;
    UIDirectorManager::get_instance().showTurnMessage(turn + 1);
}

int TurnManager::get_playTime() const {
    // Dividing as a double keeps the fraction for the rounding: 1,600 ms give 2, where an integer
    // division would give 1.
    return platform::roundToInt(static_cast<double>(platform::runTime() - _startTime) / 1000);
}

void TurnManager::startCurrentMemberTurn() {
    // This ends within one round: a member is passed over only while one of its enemies is left to play.
    while (get_currentMember() && !openMemberTurn()) {
        // Closing moves the index on, so the next pass opens another member. A destroyed member
        // thus has its turn closed at once, and its loss is announced each time it is passed over.
        if (!closeMemberTurn()) return;
    }
}

void TurnManager::endCurrentMemberTurn() {
    if (get_currentMember() && closeMemberTurn()) startCurrentMemberTurn();
}

void TurnManager::endTurn() {
    platform::trace("endTurn {}", _currentTurn);
    set_currentTurn(_currentTurn + 1);
    _currentMemberTurnIndex = 0;
}

bool TurnManager::openMemberTurn() {
    platform::trace("startMemberTurn {}", get_currentMember()->id);
    if (_eventsActive && !_tutorialDirector) rollTacticEvent(*get_currentMember());

    // The event may have put another member first.
    FactionMember& member = *get_currentMember();
    for (const auto& unit : member.tacticalInfo->get_units()) {
        unit->executeSpecialAbilities();
        unit->startTurn();
    }

    if (member.cpuControlled) {
        UIDirectorManager::get_instance().deactivateAllButtons(false);
    } else if (!_tutorialDirector) {
        UIDirectorManager::get_instance().activateAllButtons(false);
    }

    // The win is tested first, so a member without units still wins if its enemies are gone as
    // well. Neither announcement ends the loop from here: the turn counts as opened, and
    // `closeMemberTurn` tests again.
    if (hasWon(member)) {
        announce(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, member);
    } else if (member.tacticalInfo->hasFailedAnyObjective()) {
        announce(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, member);
    } else if (isDestroyed(member)) {
        return false;
    }
    return true;
}

bool TurnManager::closeMemberTurn() {
    FactionMember& member = *get_currentMember();
    for (const auto& unit : member.tacticalInfo->get_units()) unit->endTurn();
    platform::trace("endCurrentMemberTurn {}", member.id);

    if (hasWon(member)) {
        // The flag is set before the news goes out, so listeners already find the battle stopped.
        stop();
        announce(FactionMemberEvent::EVENT_FACTION_MEMBER_WON, member);
        return false;
    }
    if (member.tacticalInfo->hasFailedAnyObjective() || isDestroyed(member))
        announce(FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE, member);

    // A listener may have stopped the battle, or closed it.
    if (_stopped || _members.empty()) return false;
    // With three members, index 2 becomes 3, and `endTurn` puts it back to 0 and counts a new
    // round.
    if (++_currentMemberTurnIndex >= _members.size()) endTurn();
    return true;
}

bool TurnManager::isDestroyed(const FactionMember& member) {
    return member.tacticalInfo->get_isDestroyed() && !member.tacticalInfo->get_canDeployUnits();
}

// A member that has no enemy in the list passes this test as well, since there is none left to
// find.
bool TurnManager::allEnemiesDestroyed(const FactionMember& member) const {
    return std::ranges::none_of(_members, [&member](const FactionMember* other) {
        return FactionsManager::get_instance().areEnemies(member.id, other->id) && !isDestroyed(*other);
    });
}

bool TurnManager::hasWon(const FactionMember& member) const {
    return member.tacticalInfo->hasCompletedAllObjectives() || allEnemiesDestroyed(member);
}

void TurnManager::rollTacticEvent(FactionMember& member) {
    // Behaviours are made in `init` alone, so a member that joined later rolls no event.
    const auto behaviour = _eventBehaviours.find(member.id);
    if (behaviour == _eventBehaviours.end()) return;

    switch (behaviour->second.chooseTacticEvent()) {
        case TacticEventType::NONE: break;
        case TacticEventType::NEIGHBOUR_ATTACK: bringIn(findIdleNeighbour(), "Event: Neighbour Attack!"); break;
        case TacticEventType::REINFORCEMENTS:
            member.tacticalInfo->deployPoints += REINFORCEMENT_DEPLOY_POINTS;
            UIDirectorManager::get_instance().showMessage("Event: New Reinforcementes!", EVENT_MESSAGE_SECONDS);
            break;
        case TacticEventType::REBELS:
            bringIn(FactionsManager::get_instance().getMemberByName(TacticalInfoUtils::REBELS_ID),
                    "Event: Rebels Attack!");
            break;
    }
}

// Takes the first neighbouring province whose owner is not in the battle. Null, when there is
// none, makes `bringIn` do nothing.
FactionMember* TurnManager::findIdleNeighbour() const {
    const ProvincesManager& provinces = ProvincesManager::get_instance();
    const Province* province = provinces.getProvinceById(_provinceId);
    if (!province) return nullptr;
    for (const std::string& neighbour : province->getNeighbours()) {
        FactionMember* owner = provinces.getOwner(neighbour);
        if (owner && !owner->tacticalInfo->isPlaying) return owner;
    }
    return nullptr;
}

void TurnManager::bringIn(FactionMember* member, std::string_view message) {
    if (!member || member->tacticalInfo->isPlaying) return;
    // Inserting at the index makes the newcomer current and puts the displaced member right behind
    // it: with index 1, the list A, B becomes A, C, B, and C plays before B.
    _members.insert(_members.begin() + static_cast<std::ptrdiff_t>(_currentMemberTurnIndex), member);
    _memberInitializer(*member, true);
    UIDirectorManager::get_instance().showMessage(message, EVENT_MESSAGE_SECONDS);
}

}  // namespace currentGame
