#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace currentGame {

class UnitPortrait;

/// A unit's tile on a factory card: the level that unlocks it, and its figure, greyed until then.
class StateIdleTechTree_TrainableController {
public:
    StateIdleTechTree_TrainableController(std::string productId, int neededLevel);

    void update(int factoryLevel);

    const platform::MovieClipPtr view;

private:
    std::string _productId;
    int _neededLevel;
    std::shared_ptr<UnitPortrait> _image;
};

}  // namespace currentGame
