// A unit's blows in a duel, and their estimates.

#include <algorithm>

#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/ui/UIDirectorManager.h"
#include "platform/core/Random.h"

namespace currentGame {

// The power is settled as the swing starts, from the attacker's health at that moment. The
// target's defence is read only when the blow lands.
void Unit::strategicAttack(Unit& target, double attackMultiplier, double defenseMultiplier) {
    const double power = _attack.get_heuristic().getAttackPower(target, 0, true) * attackMultiplier;
    // The target is held weakly, so a unit that is gone by the end of the swing is not kept alive
    // and the blow is dropped.
    swing([this, weakTarget = std::weak_ptr(target.shared()), power, defenseMultiplier] {
        const auto struck = weakTarget.lock();
        if (!struck) return;
        double critical = 1;
        if (platform::random() < get_criticalRatio()) {
            UIDirectorManager::get_instance().showCritical(*struck);
            // The factor starts at 1.5, and a draw of 0.5 makes it 1.75.
            critical = 1.5 + 0.5 * platform::random();
        }
        struck->strategicDamage(*this, power * critical, defenseMultiplier);
    });
}

// Unlike `damage`, this never strikes back. The number is shown before the health changes, since
// `shownLoss` needs the old value.
void Unit::strategicDamage(const Unit& attacker, double power, double defenseMultiplier) {
    const double amount = power - get_defenseHeuristic().getDefensePower(attacker) * defenseMultiplier;
    if (amount <= 0) return;
    UIDirectorManager::get_instance().showDamage(*this, shownLoss(amount));
    loseHealth(amount);
}

// A bonus of 0.25 here equals a multiplier of 1.25 in `strategicAttack`.
double Unit::simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const {
    const double power = _attack.get_heuristic().getAttackPower(target, 0, true) * (1 + attackBonus);
    return target.simulateDamage(*this, power, defenseBonus);
}

double Unit::simulateDamage(const Unit& attacker, double power, double defenseBonus) const {
    return std::max(power - get_defenseHeuristic().getDefensePower(attacker) * (1 + defenseBonus), 0.0);
}

}  // namespace currentGame
