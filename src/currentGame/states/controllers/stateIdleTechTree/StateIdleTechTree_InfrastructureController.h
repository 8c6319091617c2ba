#pragma once

#include "currentGame/states/controllers/stateIdleTechTree/BuildingCard.h"

namespace currentGame {

class IdleInfrastructure;

/// The card of a building that earns money.
class StateIdleTechTree_InfrastructureController final : public BuildingCard {
public:
    /// `timeCorrection` is real seconds per game second.
    StateIdleTechTree_InfrastructureController(const IdleInfrastructure& infrastructure,
                                               const IdleBuldingStatus& status, UpgradeCallback onUpgradeCallback,
                                               double timeCorrection);

private:
    void layOutResources(platform::Sprite& icons) const override { layOutInRow(icons, 1); }
    void showLevel(int level) override;

    const IdleInfrastructure& _infrastructure;
    double _timeCorrection;
    varesk::TextController _incomeRate;
};

}  // namespace currentGame
