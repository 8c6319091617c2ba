/*
 * Lines up the steps that every member of the loaded realm goes through together: reset, province
 * hand-out, snapshot loading, ownership repair, start and saving. The class holds no data; members
 * come from FactionsManager, ownership from ProvincesManager and the stored record from
 * GameStateManager. Set-up and a new game share the reset and hand-out, but only set-up loads
 * snapshots. Saving runs from the members into the record, and from there to storage.
 */
#include "currentGame/gamestate/GameStateController.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/Repair.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/rewards/DiamondRefill.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Singleton.h"
#include "platform/core/Trace.h"
#include "varesk/gamestate/GameStateManager.h"

namespace currentGame {
namespace {

// Save, reset, load and init all pass through here as member pointers, so each runs over the whole
// member list before the next step begins.
void forEveryMember(void (StrategicInfo::*operation)()) {
    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        (*member->strategicInfo.*operation)();
    }
}

// A province whose initial owner is no member stops the set-up with an error, so neither caller
// carries on with an ownerless province.
void giveToInitialOwner(const Province& province, bool save) {
    FactionMember* owner = FactionsManager::get_instance().getMemberByName(province.initialOwner);
    if (!owner) throw platform::Error("Province {}: its OWNER \"{}\" is no member", province.id, province.initialOwner);
    ProvincesManager::get_instance().assignProvince(*owner, province.id, save);
}

/// A rival claim would never show on the map, so nobody could take it and the realm could never be won.
void dropRivalClaims(const Province& province, const FactionMember& owner) {
    // The member that getOwner names keeps the province. If it names A while B claims the same
    // province, B loses it and one repair is reported.
    for (FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
        if (member == &owner || !member->strategicInfo->ownsProvince(province.id)) continue;
        member->strategicInfo->unAssignProvince(province.id);
        reportRepair("bugs/Province-With-Two-Owners-Bug", "{} was claimed by {} as well as by {}", province.id,
                     member->id, owner.id);
    }
}

/// Leaves every province with exactly one owner.
void repairOwnership() {
    const auto& provinces = ProvincesManager::get_instance();
    for (const Province& province : provinces.allProvincesIterator()) {
        if (const FactionMember* owner = provinces.getOwner(province.id)) {
            dropRivalClaims(province, *owner);
        } else {
            giveToInitialOwner(province, true);
            reportRepair("bugs/Province-Without-Owner-Bug", "{} had no owner", province.id);
        }
        // The owner can be dereferenced here because the branch above has just given an ownerless
        // province to its initial owner.
        platform::trace("{} belongs to {}", province.id, provinces.getOwner(province.id)->id);
    }
}

}  // namespace

GameStateController& GameStateController::get_instance() {
    return platform::singleton<GameStateController>();
}

void GameStateController::initScenario(const std::string& scenarioId) {
    platform::trace("Setting up {}", scenarioId);
    resetAllStrategicInfos();
    preAssignProvinces();
    loadAllStrategicInfos();
    // A member without a snapshot has just lost its provinces again, so this is also the first entry into a realm.
    if (!ProvincesManager::get_instance().getOwner(ProvincesManager::ENTRY_PROVINCE)) preAssignProvinces();
    // Runs after both hand-outs and the loading, since any of them can change the claims, and
    // before init, so that the members start with settled provinces.
    repairOwnership();
    initAllStrategicInfos();
    DiamondRefill::keepWithinWait();  // As the members' timers do on load.
}

void GameStateController::setupNewGame(DifficultyMode difficulty) {
    GameState& record = GameState::current();
    record.get_settings().difficulty = difficulty;
    record.powerRestart();
    resetAllStrategicInfos();
    preAssignProvinces();
    record.set_firstPlay(false);
    record.initialSessionDate = platform::Value::Date{static_cast<double>(platform::wallTime())};
    // The write comes before init, so it holds the new game as reset and handed out, without what
    // init changes afterwards.
    save();
    initAllStrategicInfos();
}

void GameStateController::save() {
    // The members must go first: they put their state into the record that the manager then
    // writes, and the other order would store their previous snapshots.
    saveAllStrategicInfos();
    varesk::GameStateManager::get_instance().save();
}

void GameStateController::saveInBackground() {
    saveAllStrategicInfos();
    varesk::GameStateManager::get_instance().saveChangesInBackground();
}

void GameStateController::load() {
    // Leaves out saveAllStrategicInfos, so the snapshots go out as the record holds them and are
    // not replaced by the members' present state.
    varesk::GameStateManager::get_instance().save();
}

void GameStateController::saveAllStrategicInfos() {
    forEveryMember(&StrategicInfo::save);
}

void GameStateController::resetAllStrategicInfos() {
    forEveryMember(&StrategicInfo::reset);
}

void GameStateController::loadAllStrategicInfos() {
    forEveryMember(&StrategicInfo::load);
}

void GameStateController::initAllStrategicInfos() {
    forEveryMember(&StrategicInfo::init);
}

void GameStateController::preAssignProvinces() {
    for (const Province& province : ProvincesManager::get_instance().allProvincesIterator()) {
        giveToInitialOwner(province, false);
    }
}

}  // namespace currentGame
