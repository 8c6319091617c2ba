#pragma once

#include "currentGame/states/campaign/StateLevelFinished.h"

namespace currentGame {

/// The defeat screen. A computer member that attacked takes the province.
class StateLevelLose : public StateLevelFinished {
public:
    StateLevelLose(DuelResult result, Units destroyedUnits);

    void init(const platform::SpritePtr& container) override;
};

}  // namespace currentGame
