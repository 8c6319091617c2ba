/*
 * Answers the campaign's questions about duels from the managers' current state and keeps none of
 * its own. A timer's progress is turned into a bonus, and a bonus into a picture name, through one
 * shared table, so the two cannot disagree. The battle forecast works on unit prototypes looked up
 * by id, not on units standing on a map.
 */
#include "currentGame/utils/StrategicInfoUtils.h"

#include <algorithm>

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/DifficultyMode.h"

namespace currentGame {
namespace {

// One step of the bonus scale: the lowest progress that earns it, its value and its picture name.
struct BattleBonus {
    double fromProgress;
    double value;
    const char* text;
};

// Ordered from the highest threshold down, since the first one reached wins. Progress 0.6 passes
// over 1 and 0.75 and stops at 0.5, which gives a bonus of 0.
constexpr BattleBonus BONUSES[] = {
    {1, 0.5, "plus50"}, {0.75, 0.25, "plus25"}, {0.5, 0, "zero"}, {0.25, -0.25, "minus25"}, {0, -0.5, "minus50"},
};

}  // namespace

int StrategicInfoUtils::simulateBattleBetween(const std::vector<std::string>& attackerIds,
                                              const std::vector<std::string>& defenderIds, double attackerBonus,
                                              double defenderBonus) {
    // The same number as a battle lost by one pairing, so callers cannot tell the two apart by the
    // score.
    if (attackerIds.empty() || defenderIds.empty()) return -1;

    int score = 0;
    auto attackerId = attackerIds.begin();
    auto defenderId = defenderIds.begin();
    // The winner of a pairing stays and meets the next opponent at full strength, as prototypes
    // carry no damage over. One attacker that beats three defenders in a row scores 3.
    while (attackerId != attackerIds.end() && defenderId != defenderIds.end()) {
        const Unit& attacker = UnitFactory::get_instance().requirePrototypeFor(*attackerId);
        const Unit& defender = UnitFactory::get_instance().requirePrototypeFor(*defenderId);
        const double blow = attacker.simulateIdealAttack(defender, attackerBonus, defenderBonus);
        // The reply counts double, which makes the computer a cautious attacker.
        const double reply = defender.simulateIdealAttack(attacker, 1, 1);
        if (blow > reply) {
            ++score;
            ++defenderId;
        } else if (reply > blow) {
            --score;
            ++attackerId;
        } else {
            // An even pairing removes both units and leaves the score alone.
            ++attackerId;
            ++defenderId;
        }
    }
    return score;
}

double StrategicInfoUtils::getBattleBonus(double progress) {
    for (const BattleBonus& bonus : BONUSES) {
        if (progress >= bonus.fromProgress) return bonus.value;
    }
    // Reached only by a progress below 0 or one that is not a number; both get the lowest bonus.
    return std::rbegin(BONUSES)->value;
}

std::string StrategicInfoUtils::bonusToString(double bonus) {
    // Exact comparison works because quarters have exact binary forms. A new value such as 0.1
    // would have to be passed on unchanged to be found.
    const BattleBonus* found = std::ranges::find(BONUSES, bonus, &BattleBonus::value);
    return found == std::end(BONUSES) ? "" : found->text;
}

std::vector<std::string> StrategicInfoUtils::getRandomOrderedUnits(int count, const FactionMember& member,
                                                                   DifficultyMode difficulty) {
    const bool lenient = difficulty == DifficultyMode::DIFFICULT_EASY || difficulty == DifficultyMode::DIFFICULT_NORMAL;
    // The flag is set for computer members only, so difficulty makes no difference to a human's
    // line.
    return member.getRandomAvailableUnits(count, member.cpuControlled && lenient);
}

std::vector<std::string> StrategicInfoUtils::getAttackableProvinces(const FactionMember& member) {
    const ProvincesManager& provinces = ProvincesManager::get_instance();
    std::vector<std::string> targets;
    for (const Province& province : provinces.allProvincesIterator()) {
        if (!member.strategicInfo->ownsProvince(province.id)) continue;
        for (const std::string& neighbour : province.getNeighbours()) {
            // Several owned provinces may border the same target, and it is listed at the first
            // meeting.
            if (std::ranges::find(targets, neighbour) != targets.end()) continue;
            const FactionMember* owner = provinces.getOwner(neighbour);
            // A province without an owner is no target.
            if (owner && FactionsManager::get_instance().areEnemies(member.id, owner->id)) targets.push_back(neighbour);
        }
    }
    return targets;
}

}  // namespace currentGame
