/*
 * Turns the pointer events on an armature's display into movements and a callback. The listeners
 * are held in `_scope` and capture `this`, so they answer until `destroy` clears it.
 */
#include "currentGame/ui/ArmatureButton.h"

#include <utility>

#include "platform/display/Sprite.h"
#include "varesk/skeletal/Armature.h"

namespace currentGame {

using platform::MouseEvent;

ArmatureButton::ArmatureButton(std::shared_ptr<varesk::skeletal::Armature> armature, Callback onClick, std::string id)
    : _armature(std::move(armature)),
      _touchPanel(_armature->get_display()),
      _onClick(std::move(onClick)),
      _id(std::move(id)) {
    const auto play = [this](const char* movement) { _armature->get_animation().gotoAndPlay(movement); };
    _touchPanel->set_buttonMode(true);
    _scope += _touchPanel->addEventListener(MouseEvent::MOUSE_OVER, [play] { play("over"); });
    _scope += _touchPanel->addEventListener(MouseEvent::MOUSE_OUT, [play] { play("idle"); });
    _scope += _touchPanel->addEventListener<MouseEvent>(MouseEvent::CLICK, [this, play](const MouseEvent& click) {
        // "pressed" starts before the callback runs, because afterwards neither the button nor its
        // armature needs to exist.
        play("pressed");
        // A copy, as the callback may release the button.
        if (const Callback callback = _onClick) callback(ArmatureButtonEvent(click, _id));
    });
}

// Ends the button mode and the listeners, but leaves the armature and its display as they stand,
// for the owner to remove.
void ArmatureButton::destroy() {
    _touchPanel->set_buttonMode(false);
    _scope.clear();
}

}  // namespace currentGame
