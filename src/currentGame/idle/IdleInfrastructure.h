#pragma once

#include "currentGame/idle/IdleUpgradableBuilding.h"
#include "currentGame/idle/SelfFactory.h"
#include "currentGame/idle/utils/IdleGenerator.h"

namespace currentGame {

/// A building that earns money.
class IdleInfrastructure : public IdleUpgradableBuilding, public SelfFactory<IdleInfrastructure> {
public:
    explicit IdleInfrastructure(const varesk::CSVRow& row);

    /// Money per game second at the given level.
    double getIncomeRate(double level) const { return _generator.getIncomeRate(level); }

private:
    IdleGenerator _generator;
};

}  // namespace currentGame
