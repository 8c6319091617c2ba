#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/MovieClip.h"

namespace currentGame {

/// The tutorial's overlay: the general with his speech at the foot of the stage, and the pointing hands. Taps pass
/// through all of it.
class TutorialView : public platform::Sprite {
public:
    static constexpr double FADE_SECONDS = 1;

    TutorialView();

    /// Shows a step, with a hand on each of up to three stage points.
    void update(std::string_view text, bool visible, std::span<const platform::Point> points);
    void hideHands();

private:
    void fadeAvatar(bool in);

    std::array<platform::MovieClipPtr, 3> _hands;
    platform::MovieClipPtr _avatarMc;
    bool _isVisible = false;
    platform::Scope _scope;
};

}  // namespace currentGame
