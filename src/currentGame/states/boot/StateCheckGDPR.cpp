/*
 * Asks for consent and records the answer before start-up continues. Both buttons end in `goOn()`,
 * so declining does not stop the game.
 */
#include "currentGame/states/boot/StateCheckGDPR.h"

#include "DEF.h"
#include "currentGame/states/boot/StateBoot.h"
#include "platform/services/Consent.h"

namespace currentGame {

StateCheckGDPR::StateCheckGDPR()
    : StateSymbolUI("StateGDPRCheck",
                    {{"acceptButton", [this] { onAccepted(); }}, {"declineButton", [this] { onDeclined(); }}}) {}

void StateCheckGDPR::init(const platform::SpritePtr& container) {
    StateSymbolUI::init(container);
    // `_background` is placed after the base `init()`, which has to run first.
    _background->set_position(DEF::SCREEN_WIDTH * 0.5, DEF::SCREEN_HEIGHT * 0.5);
}

void StateCheckGDPR::onAccepted() {
    platform::Consent::get_instance().optIn();
    goOn();
}

void StateCheckGDPR::onDeclined() {
    platform::Consent::get_instance().optOut();
    goOn();
}

void StateCheckGDPR::goOn() {
    // The next screen is set together with the exit code that ends this one.
    _nextState = std::make_shared<StateBoot>();
    _exitForm = NEXT_AND_DESTROY;
}

}  // namespace currentGame
