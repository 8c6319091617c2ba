#pragma once

#include "platform/display/MovieClip.h"

namespace platform {
class MouseEvent;
}

namespace currentGame {

/// Two steps of advice over a screen. Each marks a touch area, whose tap goes on to what lies beneath the overlay and
/// brings the next step. Its owner takes it away when it is finished.
class OverlayTutorial : public platform::Sprite {
public:
    OverlayTutorial();

    bool isFinished() const;

private:
    void nextStep();
    void onTap(const platform::MouseEvent& tap);

    platform::MovieClipPtr _tutorialMc, _avatarMc;
    int _currentStep = -1;
    platform::ScopedHandle _tapListener;
};

}  // namespace currentGame
