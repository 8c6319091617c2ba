#pragma once

#include <string>
#include <vector>

namespace currentGame {

class FactionMember;
enum class DifficultyMode;

/// The campaign's rules around a duel: who can be attacked, who fights, with what bonus, and who would win.
class StrategicInfoUtils {
public:
    /// The most units that one side sends into a duel.
    static constexpr int LINE_LENGTH = 6;

    /// Pairings won minus pairings lost by the attacker, without chance; -1 when either line is empty.
    static int simulateBattleBetween(const std::vector<std::string>& attackerIds,
                                     const std::vector<std::string>& defenderIds, double attackerBonus,
                                     double defenderBonus);

    /// From -0.5 to 0.5 in quarters, by the progress of a member's organization timer.
    static double getBattleBonus(double progress);

    /// The name of a bonus's picture, such as "minus25"; empty for a number that is no bonus.
    static std::string bonusToString(double bonus);

    /// A member's battle line in fighting order. On the two easier difficulties the computer does not favour its
    /// stronger units.
    static std::vector<std::string> getRandomOrderedUnits(int count, const FactionMember& member,
                                                          DifficultyMode difficulty);

    /// The enemy provinces that neighbour one of the member's own, each once.
    static std::vector<std::string> getAttackableProvinces(const FactionMember& member);
};

}  // namespace currentGame
