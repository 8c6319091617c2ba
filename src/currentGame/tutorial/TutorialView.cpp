/*
 * Draws one tutorial step at a time. `update` fades the general only when his visibility changes,
 * but replaces his text and restarts the hands on every call; `hideHands` clears the hands alone
 * and leaves the general as he is.
 */
#include "currentGame/tutorial/TutorialView.h"

#include <fmt/format.h>

#include "DEF.h"
#include "platform/assets/Symbols.h"
#include "platform/core/Tween.h"
#include "platform/display/TextField.h"

namespace currentGame {

TutorialView::TutorialView() {
    set_name("tutorial");
    set_mouseEnabled(false);
    set_mouseChildren(false);
    for (size_t i = 0; i < _hands.size(); ++i) {
        _hands[i] = platform::Symbols::create("TutorialHandMc");
        _hands[i]->set_name(fmt::format("hand{}", i));
        addChild(_hands[i]);
    }
    hideHands();

    _avatarMc = platform::Symbols::create("TutorialAvatarMc");
    _avatarMc->set_name("avatar");
    _avatarMc->set_y(DEF::STAGE_HEIGHT);
    // Agrees with `_isVisible` starting as false, so the first visible step fades him in.
    _avatarMc->gotoAndStop("hide");
    addChild(_avatarMc);
}

void TutorialView::update(std::string_view text, bool visible, std::span<const platform::Point> points) {
    if (std::exchange(_isVisible, visible) != visible) fadeAvatar(visible);
    _avatarMc->child<platform::TextField>("text")->set_text(text);

    hideHands();
    for (size_t i = 0; i < points.size(); ++i) {
        // `at` throws on a fourth point instead of writing past the three hands.
        const platform::MovieClipPtr& hand = _hands.at(i);
        const platform::Point spot = globalToLocal(points[i]);
        hand->set_x(spot.x);
        hand->set_y(spot.y);
        // Transparent before it becomes visible, so the hand does not flash up ahead of its fade.
        hand->set_alpha(0);
        hand->set_visible(true);
        hand->play();
        platform::tween(hand, FADE_SECONDS).alpha(1);
    }
}

void TutorialView::hideHands() {
    for (const auto& hand : _hands) {
        // A fade that has yet to take its first step would show the hand again.
        platform::stopTweens(hand.get());
        hand->set_visible(false);
        hand->stop();
    }
}

void TutorialView::fadeAvatar(bool in) {
    _avatarMc->set_alpha(in ? 0 : 1);
    _avatarMc->set_visible(true);
    if (in) {
        _avatarMc->gotoAndStop("show");
        platform::tween(_avatarMc, FADE_SECONDS).alpha(1);
    } else {
        // The frame changes only after the fade, so that he does not switch while still in sight.
        platform::tween(_avatarMc, FADE_SECONDS).alpha(0).onComplete(_scope, [this] {
            _avatarMc->gotoAndStop("hide");
        });
    }
}

}  // namespace currentGame
