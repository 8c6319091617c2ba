#pragma once

#include <optional>
#include <vector>

#include "currentGame/ai/idle/BaseIdleAIDirector.h"
#include "currentGame/ai/idle/IdleUpgradePlan.h"

namespace currentGame {

class FactionMember;
class IdleEngine;

/// Spends a computer member's money: one update plans the purchase that weighs best against the income, a later one
/// carries it out. A member with fewer than four units gets the units that it plans at once and for free.
class IdleAIDirector : public BaseIdleAIDirector {
public:
    using Plan = std::optional<IdleUpgradePlan>;

    IdleAIDirector(IdleEngine& idleEngine, FactionMember& owner) : _idleEngine(idleEngine), _owner(owner) {}

    void update() override;
    std::string toString() const override;
    void destroy() override { _upgradeNext.reset(); }

    Plan chooseNextUpgrade();

    // Each gives none for something that is not worth considering now.
    Plan getMinCostInfrastructureRating(const std::string& id) const;
    Plan getInfrastructureRating(const std::string& id) const;
    Plan getFactoryRating(const std::string& id) const;
    Plan getUnitRating(const std::string& id) const;

private:
    using Rating = Plan (IdleAIDirector::*)(const std::string&) const;

    /// The lowest-rated plan; the first among equals.
    Plan chooseMinRating(const std::vector<std::string>& ids, Rating rate) const;
    void carryOut(const IdleUpgradePlan& plan);
    bool needsFreeUnits() const;

    IdleEngine& _idleEngine;
    FactionMember& _owner;
    Plan _upgradeNext;
    Plan _bestUnitRating;
};

}  // namespace currentGame
