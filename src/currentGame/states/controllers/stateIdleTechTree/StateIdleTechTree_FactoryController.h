#pragma once

#include <vector>

#include "currentGame/states/controllers/stateIdleTechTree/BuildingCard.h"
#include "currentGame/states/controllers/stateIdleTechTree/StateIdleTechTree_TrainableController.h"

namespace currentGame {

class IdleFactory;

/// The card of a factory, with a tile for each unit that its levels unlock.
class StateIdleTechTree_FactoryController final : public BuildingCard {
public:
    StateIdleTechTree_FactoryController(const IdleFactory& factory, const IdleBuldingStatus& status,
                                        UpgradeCallback onUpgradeCallback);

private:
    void layOutResources(platform::Sprite& icons) const override;
    void showLevel(int level) override;

    std::vector<StateIdleTechTree_TrainableController> _units;
};

}  // namespace currentGame
