#pragma once

#include "varesk/statelib/State.h"

namespace currentGame {

/// The first screen of a run. It shows nothing, and finds out whether the player must consent to sending data.
class StatePreBoot : public varesk::State {
public:
    void init(const std::shared_ptr<platform::Sprite>& container) override;
    int update() override { return _exitForm; }

private:
    void onRequiredConsent();
    void onNoRequiredConsent();
};

}  // namespace currentGame
