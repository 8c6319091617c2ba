/*
 * Leads through the texts one tap at a time: each tap is repeated on what lies below, and then
 * `nextStep` swaps text, frame and listener until the texts run out.
 */
#include "currentGame/tutorial/OverlayTutorial.h"

#include <iterator>

#include "DEF.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Trace.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/VirtualPointer.h"

namespace currentGame {

using platform::MouseEvent;

namespace {

constexpr const char* STEP_TEXTS[] = {
    "Este es el texto de la primera parte del tutorial",
    "Y este es el texto de la segunda parte del tutorial, vemos como anda joyisima papu",
};

}  // namespace

OverlayTutorial::OverlayTutorial()
    : _tutorialMc(platform::Symbols::create("TutorialMc")), _avatarMc(platform::Symbols::create("TutorialAvatarMc")) {
    addChild(_tutorialMc);
    addChild(_avatarMc);
    _avatarMc->set_y(DEF::STAGE_HEIGHT);
    _avatarMc->gotoAndStop("show");
    nextStep();
}

// The signed size lets the starting value of -1 compare correctly; with two texts, step 2 is the
// finished state.
bool OverlayTutorial::isFinished() const {
    return _currentStep >= std::ssize(STEP_TEXTS);
}

void OverlayTutorial::nextStep() {
    ++_currentStep;
    // Dropped before the check, so that after the last step no further tap is taken.
    _tapListener.reset();
    if (isFinished()) return;

    _avatarMc->child<platform::TextField>("text")->set_text(STEP_TEXTS[_currentStep]);
    _tutorialMc->gotoAndStop("step" + std::to_string(_currentStep));
    // The area is looked up after the jump to the step's frame, so the listener belongs to what
    // that frame shows.
    _tapListener =
        _tutorialMc->child("touchArea")->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](const MouseEvent& tap) {
            onTap(tap);
        });
}

void OverlayTutorial::onTap(const MouseEvent& tap) {
    platform::trace("CLICK!!");
    // What is clicked may take the overlay away.
    const auto self = shared_from_this();
    platform::VirtualPointer pointer(platform::Stage::get_instance(), tap.stageX, tap.stageY);
    // Without this the repeated click could land on the overlay again.
    pointer.ignore(*this);
    pointer.click();
    nextStep();
}

}  // namespace currentGame
