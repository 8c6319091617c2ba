#pragma once

#include <functional>
#include <string>

#include "platform/core/ScopedHandle.h"
#include "platform/display/MovieClip.h"

namespace currentGame {

class IdleProduct;

/// One row of the list of trainable units. A tap selects the unit; it never trains it.
class StateIdleTechTree_TrainButtonController {
public:
    StateIdleTechTree_TrainButtonController(const IdleProduct& product,
                                            std::function<void(const std::string& unitId)> selectCallback);
    StateIdleTechTree_TrainButtonController(StateIdleTechTree_TrainButtonController&&) = delete;

    /// Tells the tutorial where the Peasant's row is now.
    void update() const;
    void unselect() { _button->gotoAndStop("idle"); }

    const platform::MovieClipPtr view;

private:
    std::string _unitId;
    platform::MovieClipPtr _button;
    platform::ScopedHandle _tapListener;
};

}  // namespace currentGame
