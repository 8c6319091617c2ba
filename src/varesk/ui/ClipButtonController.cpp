#include "varesk/ui/ClipButtonController.h"

#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "varesk/media/MediaPlayer.h"

namespace varesk {

using platform::MouseEvent;

constexpr double PRESS_SECONDS = 0.1;

ClipButtonController::ClipButtonController(std::string id, platform::SpritePtr asset,
                                           std::function<void()> clickCallback, ShowTooltip showTooltip,
                                           std::function<void()> hideTooltip)
    : ClipControl(std::move(id), std::move(asset)), _clickCallback(std::move(clickCallback)) {
    if (!showTooltip || !hideTooltip) return;
    _scope += _touchArea->addEventListener<MouseEvent>(
        MouseEvent::ROLL_OVER,
        [id = _id, showTooltip](const MouseEvent& event) { showTooltip(id, event.stageX, event.stageY); });
    _scope += _touchArea->addEventListener(MouseEvent::ROLL_OUT, std::move(hideTooltip));
}

void ClipButtonController::set_icon(std::string_view label) {
    _asset->child<platform::MovieClip>("icon")->gotoAndStop(label);
}

void ClipButtonController::onClick() {
    _button->gotoAndStop("pressed");
    // A mouse rests on the button after a click. Left on "pressed", the button would look held down until the
    // pointer leaves, and a second click would show nothing, so it springs back to "over".
    platform::delayedCall(_scope, PRESS_SECONDS, [this] {
        if (_button->get_currentLabel() == "pressed") onOver();
    });
    MediaPlayer::get_instance().play(SND_BUTTON_CLICK);
    if (const auto callback = _clickCallback) callback();
}

void ClipButtonController::onOut() {
    if (get_enabled()) _button->gotoAndStop("idle");
}

}  // namespace varesk
