// Starting a member afresh, saving it and restoring it.
#include <algorithm>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/MemberSnapshot.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/Repair.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/idle/IdleFactory.h"
#include "currentGame/idle/IdleInfrastructure.h"
#include "currentGame/idle/IdleResource.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Strings.h"
#include "platform/core/Trace.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

void addMissing(auto& statuses, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (!statuses.contains(id)) statuses.set(id, {});
    }
}

bool coversAll(const auto& statuses, const std::vector<std::string>& ids) {
    return std::ranges::all_of(ids, [&statuses](const std::string& id) { return statuses.contains(id); });
}

}  // namespace

void StrategicInfo::reset() {
    const GameState& record = GameState::current();
    _campaignSerial = record.get_campaignSerial();
    _timeUnit = record.get_settings().getUpdateTimeUnit(_parent.cpuControlled);

    _economy = {};
    addMissing(_economy.factories, IdleFactory::getIds());
    addMissing(_economy.infrastructures, IdleInfrastructure::getIds());
    completeMissingResources();
    _economy.productionSpots.resize(static_cast<std::size_t>(idleEngine->maxProductionSpots));
    _economy.lastDate = static_cast<double>(platform::wallTime());
    idleEngine->resetMoney(record.get_settings().getMoneyMultiplier(_parent.cpuControlled));

    _provincesOwned.clear();
    recalculateFromProvinces();
    _actionTimer.reset();
    _alreadyProducedResources.clear();
    for (const auto& [unitId, count] : _initialArmy) {
        for (int made = 0; made < count; ++made) idleEngine->forceProductCreation(unitId);
    }
}

void StrategicInfo::save() {
    if (!belongsToCurrentCampaign()) return;
    MemberSnapshot snapshot{_economy, _provincesOwned, savedDialMoment()};
    if (_actionTimer.get_actionTime() != SimpleTimerComponent::NEVER_ARMED && _actionTimer.get_totalSeconds() >= 0) {
        snapshot.actionLength = _actionTimer.get_totalSeconds();
    }
    GameState::current().getScenarioIdleInfo(_scenarioId)[_parent.id] = snapshot.encode();
    platform::trace("Saved {} in {} with {}", _parent.id, _scenarioId, platform::join(_provincesOwned, ","));
}

bool StrategicInfo::belongsToCurrentCampaign() const {
    return _campaignSerial == GameState::current().get_campaignSerial();
}

void StrategicInfo::load() {
    GameState& record = GameState::current();
    if (record.get_currentScenario() != _scenarioId) {
        platform::trace("Can't load from another scenario: {} belongs to {}", _parent.id, _scenarioId);
        return;
    }
    const GameState::Snapshots& snapshots = record.getScenarioIdleInfo(_scenarioId);
    const auto stored = snapshots.find(_parent.id);
    if (stored == snapshots.end()) {
        reset();
        return;
    }
    try {
        restore(stored->second);
    } catch (const platform::Error& error) {
        reportRepair("Corrupted-Save-Exception-Reset", "{} starts afresh, as its record cannot be restored: {}",
                     _parent.id, error.what());
        startAfresh();
    }
    if (!sanityCheck()) {
        reportRepair("Corrupted-Save-Sanity-Reset-" + _parent.id, "{} starts afresh, as its record fails the checks",
                     _parent.id);
        startAfresh();
    }
}

void StrategicInfo::startAfresh() {
    platform::trace("{} starts {} afresh", _parent.id, _scenarioId);
    varesk::GameStateManager::get_instance().keepDamagedRecord();
    reset();
    // The next write then holds a snapshot that loads, so that the next start does not find the damage again.
    save();
}

void StrategicInfo::restore(const std::string& snapshotText) {
    MemberSnapshot snapshot = MemberSnapshot::decode(snapshotText);
    const GameState& record = GameState::current();
    _campaignSerial = record.get_campaignSerial();
    _timeUnit = record.get_settings().getUpdateTimeUnit(_parent.cpuControlled);
    _economy = std::move(snapshot.economy);
    _provincesOwned = std::move(snapshot.provincesOwned);
    recalculateFromProvinces();
    completeMissingResources();
    restoreDial(snapshot.nextActionTime, snapshot.actionLength);
}

// While the clock is behind the moment up to which the member was paid, it has been set back, or the session saved
// ran fast. The time played since that moment is counted on from it, not from the clock, and so is the dial's: a
// snapshot saved then keeps the due moment as far from that date as it is from now, and a load with the clock behind
// it gives the dial the time left that it had at that date. So a full dial stays full, and a reload with the clock
// still behind leaves the dial as playing on would.
double StrategicInfo::savedDialMoment() const {
    const double due = _actionTimer.get_actionTime();
    const double now = SimpleTimerComponent::get_currentTime(), paidUpTo = _economy.lastDate / 1000;
    return due == SimpleTimerComponent::NEVER_ARMED || now >= paidUpTo ? due : paidUpTo + (due - now);
}

void StrategicInfo::restoreDial(double nextActionTime, std::optional<double> armedLength) {
    const double now = SimpleTimerComponent::get_currentTime(), paidUpTo = _economy.lastDate / 1000;
    const double due = nextActionTime == SimpleTimerComponent::NEVER_ARMED || now >= paidUpTo
                           ? nextActionTime
                           : now + (nextActionTime - paidUpTo);
    // No number of provinces in the realm arms the dial for longer than this.
    const auto realmSize = static_cast<int>(ProvincesManager::get_instance().allProvincesIterator().size());
    const double longest = _actionTimer.get_longestLength(realmSize);
    if (armedLength) {
        _actionTimer.restartFrom(due, std::min(*armedLength, longest));
        return;
    }
    // A snapshot of an earlier version keeps no length, and the dial may have been armed with more provinces than the
    // member owns now: a reload must not shorten the wait that playing on would give. The wait held is the length at
    // least, so that the dial fills from 0.
    const double lengthNow = _actionTimer.get_lengthFor(static_cast<double>(_provincesOwned.size()));
    const double wait = std::clamp(due - now, 0.0, longest);
    _actionTimer.restartFrom(due, std::max(lengthNow, wait));
}

bool StrategicInfo::sanityCheck() const {
    if (GameState::current().get_currentScenario() != _scenarioId) return true;
    return coversAll(_economy.factories, IdleFactory::getIds()) &&
           coversAll(_economy.infrastructures, IdleInfrastructure::getIds());
}

void StrategicInfo::completeMissingResources() {
    addMissing(_economy.resources, IdleResource::getIds());
}

}  // namespace currentGame
