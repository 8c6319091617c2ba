/*
 * Times the attacks of one computer member. When a check falls due, update() asks
 * StrategicBehaviour for a province, and announceAttack() stores it with its owner and launch
 * time. Once the warning has passed, startAttack() sends the attack over the campaign bus. The
 * directors share that bus and listen for attacks on it, so one member's attack cancels what the
 * others have announced.
 */
#include "currentGame/ai/strategic/AIDirector.h"

#include <utility>

#include "currentGame/ai/strategic/StrategicBehaviour.h"
#include "currentGame/events/StrategicAttackEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/media/SoundCatalogue.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Singleton.h"
#include "varesk/media/MediaPlayer.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

constexpr std::int64_t WARNING_MS = 10'000;
// Must not be shorter than WARNING_MS. An announced attack is then due no later than the next
// check, so a second announcement cannot overwrite it.
constexpr double MIN_CHECK_INTERVAL_MS = 10'000;
constexpr double MAX_CHECK_INTERVAL_MS = 120'000;

// A type of its own gives the campaign bus its own singleton.
struct CampaignEventBus : platform::EventDispatcher {};

}  // namespace

platform::EventDispatcher& AIDirector::eventDispatcher() {
    return platform::singleton<CampaignEventBus>();
}

AIDirector::AIDirector(FactionMember& owner)
    : _owner(owner),
      _attackListener(eventDispatcher().addEventListener(EVENT_STRATEGIC_ATTACK, [this] { onSomeoneAttacked(); })) {}

void AIDirector::update() {
    const StrategicInfo& state = *_owner.strategicInfo;
    if (!state.get_actionTimer().get_started() || state.get_provinces().empty() || !state.hasAnyDeployableUnit())
        return;
    // The first check is drawn only once the conditions above hold, so a member does not attack
    // the moment it becomes able to.
    if (!_nextAttackCheck) resetNextAttackCheck();
    if (!StaticSettings::AI_CAN_ATTACK()) return;

    const std::int64_t now = platform::runTime();
    // A due attack goes before a due check, which then waits for the next update.
    if (_nextAttackInfo && now > _nextAttackInfo->time) {
        startAttack();
    } else if (static_cast<double>(now) > *_nextAttackCheck) {
        if (const auto provinceId = StrategicBehaviour(_owner).selectProvinceToInvade())
            announceAttack(*provinceId, now);
        // Drawn anew even when no province was chosen; otherwise the choice would be repeated on
        // each update until it succeeded.
        resetNextAttackCheck();
    }
}

void AIDirector::announceAttack(const std::string& provinceId, std::int64_t now) {
    eventDispatcher().dispatchEvent(TextMessageEvent(&_owner, "Preparing to attack..."));
    varesk::MediaPlayer::get_instance().play(SND_MARCHING);
    // The owner is kept to be compared at launch time, when the province may have changed hands.
    _nextAttackInfo = {now + WARNING_MS, ProvincesManager::get_instance().getOwner(provinceId), provinceId};
}

void AIDirector::startAttack() {
    // Taken out into a local copy, which stays valid while the events below run, even if a
    // listener resets _nextAttackInfo.
    const std::optional<AttackInfo> attack = std::exchange(_nextAttackInfo, std::nullopt);
    // The player may have taken the province in a duel since the attack was announced.
    if (!attack || ProvincesManager::get_instance().getOwner(attack->provinceId) != attack->enemy) return;
    const std::string& provinceName = ProvincesManager::get_instance().getProvinceById(attack->provinceId)->name;
    eventDispatcher().dispatchEvent(TextMessageEvent(&_owner, "Attacking " + provinceName + "!!"));
    eventDispatcher().dispatchEvent(StrategicAttackEvent(attack->provinceId, &_owner, attack->enemy));
}

void AIDirector::start() {
    StrategicInfo& state = *_owner.strategicInfo;
    // The timer gets the number of provinces held now; resetAttackCounter() restarts it with the
    // current number.
    state.get_actionTimer().start(static_cast<double>(state.get_provinces().size()));
}

void AIDirector::stop() {
    _owner.strategicInfo->get_actionTimer().stop();
}

void AIDirector::resume() {
    _owner.strategicInfo->get_actionTimer().resume(!_owner.cpuControlled);
    // A check that fell due during the pause would otherwise run at once.
    resetNextAttackCheck();
}

void AIDirector::resetAttackCounter() {
    stop();
    start();
}

void AIDirector::resetNextAttackCheck() {
    _nextAttackCheck = static_cast<double>(platform::runTime()) +
                       varesk::RandomHelper::real(MIN_CHECK_INTERVAL_MS, MAX_CHECK_INTERVAL_MS);
}

void AIDirector::destroy() {
    // Dropping the listener matters because it captures this object, which the bus outlives.
    _nextAttackInfo.reset();
    _attackListener.reset();
}

}  // namespace currentGame
