/*
 * Drives the game through taps and waits, with the campaign's managers used directly where a test
 * needs to set or read state. Each wait runs the game until a named screen or condition holds, and
 * a failed one in this code throws with what went wrong. The taps on provinces and gateways go
 * through map(), so the strategic map must be in front; attack(), fight() and leaveResult() then
 * form one chain from map to map. The helpers for money, armies and provinces reach their target
 * through member(), which looks it up afresh on each call.
 */
#include "support/game/Player.h"

#include "currentGame/events/StrategicAttackEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/core/Error.h"

namespace support {

using namespace currentGame;

void Player::startNewGame(DifficultyMode difficulty, Tutorial tutorial) {
    // Indexed by the numeric value of the difficulty, so the order must match DifficultyMode.
    constexpr const char* BUTTONS[] = {"EasyButton", "NormalButton", "HardButton", "IronManButton"};
    start();
    if (tutorial == Tutorial::OFF) TutorialManager::get_instance().stop();
    tap(BUTTONS[static_cast<int>(difficulty)]);
    waitForMap();
}

void Player::waitForMap() {
    const auto isReady = [this] {
        // The order matters: the player is looked up only once the map is active, and member()
        // throws if the realm has no such player.
        const auto screen = current<StateStrategicMap>();
        return screen && screen->get_active() && member().strategicInfo->get_canAttack();
    };
    if (!runUntil(isReady)) throw platform::Error("waited for the map, but the screen is {}", currentName());
}

void Player::closeSummary() {
    waitFor("StateInitialSummary");
    tap("ContinueButton");
    waitForMap();
}

StateStrategicMap& Player::map() {
    const auto screen = current<StateStrategicMap>();
    if (!screen) throw platform::Error("the screen is {}, not the map", currentName());
    return *screen;
}

void Player::tapProvince(const std::string& provinceId) {
    tap(map().get_realmView().castlePoint(provinceId));
}

void Player::tapGateway(const std::string& realmId) {
    for (const Gateway& gateway : map().get_realmView().get_gateways()) {
        if (gateway.gotoScenario == realmId) return tap(gateway.get_castle());
    }
    throw platform::Error("the map has no gateway to {}", realmId);
}

void Player::openEconomy() {
    tapProvince(ProvincesManager::ENTRY_PROVINCE);
    tapProvince(ProvincesManager::ENTRY_PROVINCE);
    waitFor("StateIdleTechTree");
}

void Player::attack(const std::string& provinceId) {
    tapProvince(provinceId);
    // Lets the game run on between the tap on the castle and the tap on the button.
    runFor(0.5);
    tap("attackButton");
    waitFor("StateStrategicBattle");
}

bool Player::fight() {
    tap("ContinueButton");
    // Any other screen ends the wait, not just a result, so whatever is not StateLevelWon counts
    // as no victory.
    if (!runUntil([this] { return currentName() != "StateStrategicBattle"; }, 300)) {
        throw platform::Error("the duel does not end");
    }
    // Read before the extra running time, so a later change of screen cannot alter the answer.
    const bool won = currentName() == "StateLevelWon";
    runFor(0.6);
    return won;
}

void Player::leaveResult() {
    tap("ContinueButton");
    waitForMap();
}

FactionMember& Player::member(const std::string& id) {
    FactionMember* found = FactionsManager::get_instance().getMemberByName(id);
    if (!found) throw platform::Error("the realm has no member {}", id);
    return *found;
}

std::string Player::ownerOf(const std::string& provinceId) {
    const FactionMember* owner = ProvincesManager::get_instance().getOwner(provinceId);
    return owner ? owner->id : "";
}

double Player::money() {
    return member().strategicInfo->idleEngine->get_money();
}

void Player::setMoney(double amount) {
    member().strategicInfo->idleEngine->set_money(amount);
}

Player::Army Player::army(const std::string& memberId) {
    const StrategicInfo& info = *member(memberId).strategicInfo;
    Army units;
    for (const std::string& unitId : info.get_deployableUnits()) units[unitId] = info.getResourceCount(unitId);
    return units;
}

void Player::setArmy(const Army& units, const std::string& memberId) {
    StrategicInfo& info = *member(memberId).strategicInfo;
    // Clears first, so that units missing from the argument end at zero: with 3 of A and 2 of B,
    // setting only A to 5 leaves 5 and 0.
    for (const std::string& unitId : info.get_deployableUnits()) info.setResource(unitId, 0);
    for (const auto& [unitId, count] : units) info.setResource(unitId, count);
}

void Player::giveProvince(const std::string& provinceId, const std::string& memberId) {
    ProvincesManager::get_instance().assignProvince(member(memberId), provinceId);
}

void Player::launchAttack(const std::string& attackerId, const std::string& provinceId) {
    // Both members are looked up before the event goes out, so an unknown attacker throws and
    // nothing is dispatched.
    AIDirector::eventDispatcher().dispatchEvent(
        StrategicAttackEvent(provinceId, &member(attackerId), &member(ownerOf(provinceId))));
}

}  // namespace support
