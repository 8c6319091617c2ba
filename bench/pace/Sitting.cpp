/*
 * Plays the human's part in the live realm in steps of 2 virtual seconds. Each step moves the
 * clock and updates the members, then either answers an attack that a computer has launched or
 * spends money and, at intervals, looks for a target. A listener stores attacks as they come, and
 * the step settles them after the updates. A duel stops the timers, takes its time off the clock
 * and changes armies and provinces; openMap then sets the timers going again. The figures gather
 * in a record that outlives the Sitting.
 */
#include "pace/Sitting.h"

#include <fmt/ranges.h>

#include "currentGame/ai/idle/BaseIdleAIDirector.h"
#include "currentGame/ai/strategic/BeginnersTruce.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/globalMultiplier/GlobalMultiplierUtils.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/states/campaign/SimulatedBattle.h"
#include "platform/core/Clock.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace pace {

using namespace currentGame;
using support::InstantDuel;
using support::Strategist;

namespace {

// In real seconds.
constexpr double STEP = 2;
constexpr double BETWEEN_LOOKS_AT_MAP = 30;
constexpr double AROUND_A_DUEL = 15;
constexpr double BLOW = 1;
constexpr double BEFORE_LEAVING = 30;
/// Long enough for the computer members, all organized by then, to strike first.
constexpr double SHOPPING_AFTER_ABSENCE = 180;

constexpr int TAPS_PER_STEP = 4;
constexpr int SHUFFLES = 3;
constexpr double INVADED_BONUS = -0.25;

}  // namespace

double now() {
    return static_cast<double>(platform::runTime()) / 1000;
}

void pass(double seconds) {
    platform::Clock::get_instance().advance(platform::toInt<std::int64_t>(seconds * 1000));
}

// The player, its engine and the computer members are looked up once, so a Sitting serves only the
// realm that was live when it was made. The record and the options are held by reference and must
// outlive it.
Sitting::Sitting(RealmRecord& record, double start, const GameOptions& options)
    : _record(record),
      _start(start),
      _options(options),
      _player(*FactionsManager::get_instance().get_primaryPlayer()),
      _engine(*_player.strategicInfo->idleEngine),
      _strategist(_player),
      _computers(FactionsManager::get_instance().getAllMembers()),
      _attackListener(AIDirector::eventDispatcher().addEventListener<StrategicAttackEvent>(
          AIDirector::EVENT_STRATEGIC_ATTACK, [this](const StrategicAttackEvent& attack) {
              // The event can come in the middle of tickMembers, so the duel is left to step.
              // Stopping the timers meanwhile keeps the other members from striking too.
              _launched.emplace(attack.provinceId, attack.attacker, attack.defender);
              stopTimers();
          })) {
    std::erase(_computers, &_player);
}

void Sitting::play(double seconds) {
    const double end = now() + seconds;
    openMap();
    // On a return visit the realm's start lies in the past. The first look at the map then waits
    // 180 seconds instead of the 30 that openMap has just set, so this has to follow it.
    if (now() > _start) _nextLookAtMap = now() + SHOPPING_AFTER_ABSENCE;
    while (now() < end && !_record.won) {
        step(now() > end - BEFORE_LEAVING);
        if (FactionsManager::get_instance().isCPUDestroyed()) _record.won = now() - _start;
    }
    // Closes the last lull, which would go unrecorded if play ended without another purchase or
    // duel.
    noteAction();
}

std::vector<std::string> Sitting::raiseExpedition() {
    openMap();
    do {
        step(false);
    } while (_strategist.chooseExpedition().empty());
    const auto units = _strategist.chooseExpedition();
    // The units leave the home army before the outcome is known; invade creates them again in the
    // other realm.
    for (const std::string& id : units) _player.strategicInfo->removeUnit(id);
    return units;
}

bool Sitting::invade(const std::vector<std::string>& units) {
    // Created before the duel, so that they are in the player's army when it is mustered.
    for (const std::string& id : units) _engine.forceProductCreation(id);
    const std::string entry = ProvincesManager::ENTRY_PROVINCE;
    const bool won = duel(_player, *ProvincesManager::get_instance().getOwner(entry), entry, INVADED_BONUS);
    // Taking the entry province counts as a conquest in duel. It is cleared here so that the
    // figure stands for the first province won during the realm's own play.
    _record.firstConquest.reset();
    return won;
}

/// Timers that a duel has stopped start from nothing; those restored from the saved game run on.
void Sitting::openMap() {
    StrategicInfo& info = *_player.strategicInfo;
    info.get_actionTimer().start(static_cast<double>(info.get_provinces().size()));
    for (Member* computer : _computers) computer->strategicInfo->aiDirector->start();
    resumeTimers();
    // Decided anew at each opening, as a duel may have changed who holds which province.
    StaticSettings::AI_CAN_ATTACK() = computerMayAttack(info);
    _nextLookAtMap = now() + BETWEEN_LOOKS_AT_MAP;
}

void Sitting::stopTimers() {
    _player.strategicInfo->get_actionTimer().stop();
    for (Member* computer : _computers) computer->strategicInfo->aiDirector->stop();
}

void Sitting::resumeTimers() {
    _player.strategicInfo->get_actionTimer().resume(true);
    for (Member* computer : _computers) computer->strategicInfo->aiDirector->resume();
}

void Sitting::step(bool leaving) {
    pass(STEP);
    tickMembers();
    // The stored attack is cleared before it is answered, so it cannot be settled twice. The rest
    // of the step, spending included, is skipped.
    if (const auto attack = std::exchange(_launched, {})) return answer(*attack);
    spend(leaving);
    if (now() < _nextLookAtMap) return;
    _nextLookAtMap = now() + BETWEEN_LOOKS_AT_MAP;
    noteWealth();
    // The next look is already set, so a patient player whose timer is not due tries again 30
    // seconds later.
    if (_options.patient && !_player.strategicInfo->get_actionTimer().isDue()) return;
    if (const auto target = _strategist.chooseAttack()) {
        duel(_player, *ProvincesManager::get_instance().getOwner(*target), *target);
        // The duel has left the timers stopped, whatever its outcome.
        openMap();
    }
}

void Sitting::tickMembers() {
    _engine.update();
    for (Member* computer : _computers) {
        StrategicInfo& info = *computer->strategicInfo;
        // A member without provinces is out of the game and neither earns nor attacks.
        if (info.get_provinces().empty()) continue;
        info.idleEngine->update();
        // Once to plan and once to buy, since a step stands for several ticks.
        info.idleAIDirector->update();
        info.idleAIDirector->update();
        info.aiDirector->update();
    }
}

void Sitting::spend(bool leaving) {
    // At most 4 purchases in a step of 2 seconds, or two taps a second.
    for (int tap = 0; tap < TAPS_PER_STEP; ++tap) {
        const auto purchase = _strategist.choosePurchase(leaving);
        if (!purchase) return;
        const std::string& id = purchase->id;
        bool first = false;
        switch (purchase->kind) {
            case Strategist::Purchase::INFRASTRUCTURE:
                // Has to be read before the upgrade, which may itself make the building active.
                first = !_engine.getInfrastructureStatus(id)->active;
                _engine.upgradeInfrastructure(id);
                break;
            case Strategist::Purchase::FACTORY:
                first = !_engine.getFactoryStatus(id)->active;
                _engine.upgradeFactory(id);
                break;
            case Strategist::Purchase::UNIT:
                // The insertion succeeds only for a unit not yet in the record, which also
                // remembers earlier sittings in this realm.
                first = _record.trained.insert(id).second;
                _engine.produce(id);
                break;
        }
        if (first) write("first " + id);
        noteAction();
    }
}

void Sitting::answer(const StrategicAttackEvent& attack) {
    // A battle between computers takes no time off the clock, and the timers are resumed without
    // the fresh start that openMap gives them.
    if (attack.defender->cpuControlled) {
        ++_record.computerBattles;
        processSimulatedBattle(*attack.attacker, *attack.defender, attack.provinceId);
        return resumeTimers();
    }
    ++_record.attacksSuffered;
    // The attacker is a computer here, so a won duel adds 1 to the provinces lost and a failed one
    // adds 0.
    _record.provincesLost += duel(*attack.attacker, _player, attack.provinceId);
    openMap();
}

bool Sitting::duel(Member& attacker, Member& defender, const std::string& provinceId,
                   std::optional<double> defenderBonus) {
    const bool attacking = &attacker == &_player;
    InstantDuel::Side left;
    InstantDuel::Side right;
    int shuffles = SHUFFLES;
    // Musters up to 4 times: once, then again for each of the 3 shuffles, as long as the
    // strategist wants one. The last muster is the one that fights.
    do {
        left = InstantDuel::muster(attacker);
        right = InstantDuel::muster(defender);
        right.bonus = defenderBonus.value_or(right.bonus);
    } while (shuffles-- > 0 && _strategist.wantsShuffle(left, right, attacking));

    noteAction();
    stopTimers();
    const InstantDuel fight(left, right);
    write(fmt::format("{} {} {} of {}, -{}/-{}: {:+} {} against {:+} {}", attacker.id,
                      fight.attackerWon ? "TAKES" : "FAILS at", provinceId, defender.id, fight.fallenAttackers.size(),
                      fight.fallenDefenders.size(), left.bonus, fmt::join(left.line, ","), right.bonus,
                      fmt::join(right.line, ",")));
    // A duel of 12 blows takes 15 + 12 * 1 = 27 seconds.
    pass(AROUND_A_DUEL + fight.blows * BLOW);
    // The lull before the duel was closed above, and the next one counts from here, so the duel
    // itself is never part of a lull.
    _lastAction = now();

    // Both sides bear their losses even when the attack fails.
    for (const std::string& id : fight.fallenAttackers) attacker.strategicInfo->removeUnit(id);
    for (const std::string& id : fight.fallenDefenders) defender.strategicInfo->removeUnit(id);
    if (!fight.attackerWon) return false;
    ProvincesManager::get_instance().assignProvince(attacker, provinceId, false);
    if (attacking) {
        // Only the player is paid for a conquest. A random draw of 0.5 gives 45 + 67.5 = 112.5
        // times the net income rate.
        _engine.set_money(_engine.get_money() + _engine.globalNetIncomeRate * (45 + 135 * platform::random()));
        noteConquest();
    }
    return true;
}

void Sitting::noteAction() {
    // With the last action at 100 and now at 160, the lull is 60 and counting restarts at 160. A
    // new Sitting begins at its own now(), so absences do not count.
    _record.longestLull = std::max(_record.longestLull, now() - std::exchange(_lastAction, now()));
}

void Sitting::noteConquest() {
    if (!_record.firstConquest) _record.firstConquest = now() - _start;
    _record.longestSiege = std::max(_record.longestSiege, now() - std::exchange(_lastConquest, now()));
}

// Sampled only at looks at the map, so a peak between two looks is missed. The player's income is
// overwritten each time and ends as the latest sample, while the other figures keep their maximum.
void Sitting::noteWealth() {
    _record.income = _engine.globalIncomeRate;
    _record.mostMoney = std::max(_record.mostMoney, _engine.get_money());
    for (const Member* computer : _computers) {
        const IdleEngine& engine = *computer->strategicInfo->idleEngine;
        _record.bestComputerIncome = std::max(_record.bestComputerIncome, engine.globalIncomeRate);
        _record.mostMoney = std::max(_record.mostMoney, engine.get_money());
    }
    const double totalIncome = GameState::current().getTotalIncome();
    if (!_record.firstCoin &&
        GlobalMultiplierUtils::get_instance().getMaxRestartCoinsFor(0, totalIncome).quantity > 0) {
        _record.firstCoin = now() - _start;
    }
}

void Sitting::write(const std::string& entry) const {
    if (_options.diary)
        fmt::print("{:7.1f} min {:8.2g}/s  {}\n", (now() - _start) / MINUTE, _engine.globalIncomeRate, entry);
}

}  // namespace pace
