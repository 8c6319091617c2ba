#pragma once

#include <memory>
#include <string>
#include <vector>

#include "currentGame/mapElements/MapElement.h"
#include "currentGame/mapElements/units/unit/Animation.h"
#include "currentGame/mapElements/units/unit/Attack.h"
#include "currentGame/mapElements/units/unit/Defense.h"
#include "currentGame/mapElements/units/unit/Movement.h"
#include "currentGame/mapElements/units/unit/SpecialAbilities.h"
#include "currentGame/turns/UnitTurnInfo.h"
#include "currentGame/types/UnitCategory.h"
#include "currentGame/types/UnitRole.h"

namespace currentGame {

class IObjective;

/// One fighter, built from its kind's row of the unit table. It fights in duels (UnitDuel.cpp) and in hex battles
/// (UnitTurn.cpp), and has a picture only once it is skinned. Get one from `UnitFactory`.
class Unit : public MapElement {
public:
    static constexpr double MAX_HEALTH = 10;

    /// An unknown class, armour, weapon or ability fails the row.
    explicit Unit(const varesk::CSVRow& row);

    /// Builds the picture in a member's colour. The avatar makes no difference to it.
    void skin(const std::string& color, const std::string& avatar, bool faceLeft);
    void playMovement(const std::string& movement) { _animation.play(movement); }
    void showHealthPanel(bool visible) { _animation.showHealthPanel(visible); }
    /// Releases the picture and leaves the cell. It may be called again, and the unit's values stay readable.
    void destroy();

    double get_health() const { return _health; }
    bool get_isDead() const { return _health <= 0; }
    void heal(double amount);

    UnitType get_unitType() const { return _unitType; }
    UnitRole get_unitRole() const { return _unitRole; }
    UnitCategory get_unitCategory() const { return _unitCategory; }
    int getAttackForArmorType(TargetType armor) const { return _attack.getValueAgainst(armor); }
    TargetType get_armorType() const { return _defense.get_armorType(); }
    int getDefenseAgainstUnitType(UnitType attacker) const { return _defense.getValueAgainst(attacker); }
    int get_defense() const { return getDefenseAgainstUnitType(UnitType::GROUND); }
    const DefenseHeuristic& get_defenseHeuristic() const { return _defense.get_heuristic(); }
    double get_criticalRatio() const { return _attack.get_criticalRatio(); }
    double get_firstAttackProbability() const { return _attack.get_firstAttackProbability(); }
    std::vector<std::string> get_specialAbilityDescriptions() const { return _specialAbilities.toArrayString(); }

    // Duels.

    /// Starts a blow. It lands, perhaps as a critical hit, at the moment `get_attackEnded()` turns true.
    void strategicAttack(Unit& target, double attackMultiplier, double defenseMultiplier);
    bool get_attackEnded() const { return _animation.attackEnded; }
    void strategicDamage(const Unit& attacker, double power, double defenseMultiplier);
    /// The health that one blow would take, without chance. Unlike the multipliers above, these bonuses are added to 1.
    double simulateIdealAttack(const Unit& target, double attackBonus, double defenseBonus) const;
    double simulateDamage(const Unit& attacker, double power, double defenseBonus) const;

    // Hex battles.

    /// Leaves the old cell and becomes the `content` of the new one.
    void set_positionNode(graph::Center* cell) override;
    void executeSpecialAbilities() { _specialAbilities.execute(); }
    void startTurn();
    void startMovement(UnitTurnInfo::Cells range);
    void proceedMovement();
    void endMovement(graph::Center* cell);
    void startAttack(UnitTurnInfo::Cells range);
    void attack(Unit& target, bool counter = false);
    void attackCurrentTarget();
    /// Takes a blow and, unless that was a counter-attack itself, answers it when the attacker is in range.
    void damage(Unit& attacker, double power, bool counter = false);
    void endAttack(Unit* target);
    void endTurn();
    /// Does nothing: a turn cannot be taken back.
    void undoTurn() {}

    bool isEnemyOf(const Unit& other) const;
    /// The living enemies within the attack range.
    std::vector<Unit*> getPossibleTargets() const;
    bool hasPossibleTargets() const { return !getPossibleTargets().empty(); }
    bool hasAttackRange() const { return _currentTurnInfo.attackRange.has_value(); }
    bool centerIsOnAttackRange(const graph::Center& cell) const;
    bool canMoveTo(const graph::Center& cell) const;
    bool canAttackCenter(const graph::Center& cell) const;
    bool canDeployIn(const graph::Center& cell) const;
    bool get_canBeSelected() const { return _currentTurnInfo.active; }
    bool get_canBeMoved() const { return !_currentTurnInfo.hasMoved && !_currentTurnInfo.hasAttacked; }
    bool get_canAttack() const { return !_currentTurnInfo.hasAttacked && hasPossibleTargets(); }
    bool get_canCaptureBuildings() const { return _specialAbilities.get_canCaptureBuildings(); }

    int get_movementRange() const { return _movement.get_range(); }
    const BaseHeuristic& get_movementHeuristic() const { return _movement.get_heuristic(); }
    const BaseHeuristic& get_attackRangeHeuristic() const { return _attack.get_rangeHeuristic(); }
    int get_attackMinRange() const { return _attack.get_minRange(); }
    int get_attackMaxRange() const { return _attack.get_maxRange(); }

    UnitTurnInfo& get_currentTurnInfo() { return _currentTurnInfo; }
    std::shared_ptr<Unit> get_currentTarget() const { return _currentTurnInfo.target.lock(); }
    void set_closeAttackBonus(double bonus) { _currentTurnInfo.closeAttackBonus = bonus; }
    const std::shared_ptr<IObjective>& get_iaObjective() const { return _iaObjective; }
    /// Also makes the unit's owner the objective's.
    void set_iaObjective(std::shared_ptr<IObjective> objective);

    std::shared_ptr<Unit> shared() { return std::static_pointer_cast<Unit>(shared_from_this()); }

    /// The id of the unit's kind.
    const std::string id;
    const std::string unitName;
    /// Unlocked when the kind is first trained.
    const std::string achievementId;
    bool deployed = false;
    bool canWithdraw = false;

private:
    /// The whole health points that `amount` of damage would cost, overkill included, as the negative number shown.
    int shownLoss(double amount) const;
    void loseHealth(double amount);
    void swing(std::function<void()> onComplete);

    double _health = MAX_HEALTH;
    UnitType _unitType;
    UnitCategory _unitCategory;
    UnitRole _unitRole;
    Movement _movement;
    Attack _attack;
    Defense _defense;
    SpecialAbilities _specialAbilities;
    UnitTurnInfo _currentTurnInfo;
    std::shared_ptr<IObjective> _iaObjective;
    Animation _animation;
};

}  // namespace currentGame
