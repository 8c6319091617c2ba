/*
 * Works out a battle from two drawn lines of units and each side's organization bonus, then
 * applies it in order: losses on both sides, loot and the province if the attacker won, events,
 * and last the attack counters. Side reads its line and bonus on construction, so both are fixed
 * before anything changes. Both members need a strategicInfo with an aiDirector, as neither is
 * checked for null.
 */
#include "currentGame/states/campaign/SimulatedBattle.h"

#include <algorithm>

#include "currentGame/events/ProvinceConqueredEvent.h"
#include "currentGame/events/StrategicAttackEndedEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "varesk/utils/RandomHelper.h"

namespace currentGame {
namespace {

constexpr int MAX_WINNER_LOSSES = 2;
constexpr int MAX_LOSER_LOSSES = 3;
// Loot, in game seconds of the winner's income.
constexpr double MIN_LOOT_SECONDS = 360;
constexpr double MAX_LOOT_SECONDS = 900;

struct Side {
    explicit Side(FactionMember& fighting)
        : member(fighting),
          line(fighting.getRandomAvailableUnits(StrategicInfoUtils::LINE_LENGTH)),
          bonus(StrategicInfoUtils::getBattleBonus(fighting.strategicInfo->get_actionTimer().get_progress())) {}

    /// Draws a number of losses and takes them from the front of the line, as far as that reaches.
    int suffer(int least, int most) const {
        constexpr double ALMOST_HALF = 0.4999;
        most = std::min(most, static_cast<int>(line.size()));
        // Just under a half at both ends gives each whole number an equal share after rounding:
        // for 1 to 2 the draw runs from 0.5001 to 2.4999, where a full half could round up to 3.
        const int losses = platform::roundToInt(varesk::RandomHelper::real(least - ALMOST_HALF, most + ALMOST_HALF));
        for (int lost = 0; lost < losses && lost < std::ssize(line); ++lost)
            member.strategicInfo->removeUnit(line[lost]);
        // The number drawn, which can exceed the units removed when the line is short.
        return losses;
    }

    FactionMember& member;
    std::vector<std::string> line;
    double bonus;
};

}  // namespace

void processSimulatedBattle(FactionMember& attacker, FactionMember& defender, const std::string& provinceId) {
    const Side attack(attacker);
    const Side defence(defender);
    // A result of 0 goes to the attacker.
    const bool conquered =
        StrategicInfoUtils::simulateBattleBetween(attack.line, defence.line, attack.bonus, defence.bonus) >= 0;
    const Side& winner = conquered ? attack : defence;
    const Side& loser = conquered ? defence : attack;
    // The inner call runs first, and its draw is the loser's minimum: if the winner draws 2, a
    // loser with three or more units in line loses 2 or 3.
    loser.suffer(winner.suffer(1, MAX_WINNER_LOSSES), MAX_LOSER_LOSSES);

    ProvincesManager& provinces = ProvincesManager::get_instance();
    platform::EventDispatcher& bus = AIDirector::eventDispatcher();
    if (conquered) {
        // The income is read before the province changes hands. At a rate of 2 the loot is 720 to
        // 1800.
        IdleEngine& economy = *attacker.strategicInfo->idleEngine;
        const double loot =
            economy.globalNetIncomeRate * varesk::RandomHelper::real(MIN_LOOT_SECONDS, MAX_LOOT_SECONDS);
        economy.set_money(economy.get_money() + loot);
        provinces.assignProvince(attacker, provinceId);
        bus.dispatchEvent(ProvinceConqueredEvent(provinceId));
    } else {
        bus.dispatchEvent(TextMessageEvent(&defender, "Defended " + provinces.getProvinceById(provinceId)->name));
    }
    bus.dispatchEvent(StrategicAttackEndedEvent(provinceId, &attacker, &defender, &winner.member));
    attacker.strategicInfo->aiDirector->resetAttackCounter();
    defender.strategicInfo->aiDirector->resetAttackCounter();
}

}  // namespace currentGame
