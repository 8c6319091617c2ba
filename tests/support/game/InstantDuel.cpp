/*
 * Plays a duel to its end in the constructor, with no frames or timers. The front units of both
 * lines trade blows until one dies, the next in its line steps up, and the duel ends when a line
 * has nobody left. Chance comes from the platform's random source.
 */
#include "support/game/InstantDuel.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/utils/StrategicInfoUtils.h"
#include "platform/core/Random.h"

namespace support {

using namespace currentGame;

InstantDuel::Side InstantDuel::muster(const FactionMember& member) {
    return {StrategicInfoUtils::getRandomOrderedUnits(StrategicInfoUtils::LINE_LENGTH, member,
                                                      GameState::current().get_settings().difficulty),
            StrategicInfoUtils::getBattleBonus(member.strategicInfo->get_actionTimer().get_progress())};
}

InstantDuel::InstantDuel(const Side& attacker, const Side& defender) {
    const auto next = [](const Side& side, const Line& fallen) -> std::shared_ptr<Unit> {
        // The number of the fallen is also the index of the next fighter: with one fallen of
        // three, side.line[1] steps up.
        if (fallen.size() == side.line.size()) return nullptr;
        return UnitFactory::get_instance().createUnitById(side.line[fallen.size()]);
    };
    auto left = next(attacker, fallenAttackers);
    auto right = next(defender, fallenDefenders);
    while (left && right) {
        // Drawn anew for each pairing. The survivor of the last one stays the same object and
        // keeps its wounds.
        bool defenderStrikes = right->get_firstAttackProbability() > platform::random();
        for (; !left->get_isDead() && !right->get_isDead(); defenderStrikes = !defenderStrikes, ++blows) {
            if (defenderStrikes) {
                right->strategicAttack(*left, 1, 1);
            } else {
                // The bonuses count only when the attacker strikes; the defender's blows pass 1
                // for both.
                left->strategicAttack(*right, 1 + attacker.bonus, 1 + defender.bonus);
            }
        }
        if (left->get_isDead()) {
            fallenAttackers.push_back(left->id);
            left = next(attacker, fallenAttackers);
        } else {
            fallenDefenders.push_back(right->id);
            right = next(defender, fallenDefenders);
        }
    }
    // An empty defending line leaves this true with no blow struck.
    attackerWon = !right;
}

}  // namespace support
