/*
 * Chooses the screen that follows by asking the consent service whether an opt-in is needed. Its
 * two callbacks set `_nextState` and the exit code that `update()` returns, leading either to the
 * consent page or straight to `StateBoot`.
 */
#include "currentGame/states/boot/StatePreBoot.h"

#include "currentGame/states/boot/StateBoot.h"
#include "currentGame/states/boot/StateCheckGDPR.h"
#include "platform/services/Consent.h"

namespace currentGame {

void StatePreBoot::init(const platform::SpritePtr& container) {
    State::init(container);
    // The first callback is for consent being required, the second for it not being required.
    platform::Consent::get_instance().askOptInRequired([this] { onRequiredConsent(); },
                                                       [this] { onNoRequiredConsent(); });
}

void StatePreBoot::onRequiredConsent() {
    _nextState = std::make_shared<StateCheckGDPR>();
    _exitForm = NEXT_AND_DESTROY;
}

void StatePreBoot::onNoRequiredConsent() {
    _nextState = std::make_shared<StateBoot>();
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
