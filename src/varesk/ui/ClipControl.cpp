/*
 * Finds the symbol's two required children, listens to the pointer and switches the control on and
 * off. The enabled state has no field of its own: it is the asset's `mouseEnabled` flag.
 */
#include "varesk/ui/ClipControl.h"

#include "platform/core/Error.h"
#include "platform/display/MouseEvent.h"

namespace varesk {

using platform::MouseEvent;

ClipControl::ClipControl(std::string id, platform::SpritePtr asset)
    : _id(std::move(id)),
      _asset(std::move(asset)),
      _touchArea(_asset->findChild<platform::Sprite>("touchArea")),
      _button(_asset->findChild<platform::MovieClip>("button")) {
    if (!_touchArea) throw platform::Error("ClipButtonController has no touchArea {}", _asset->toString());
    if (!_button) throw platform::Error("ClipButtonController has no button {}", _asset->toString());
    _scope += _touchArea->addEventListener(MouseEvent::CLICK, [this] { onClick(); });
    _scope += _touchArea->addEventListener(MouseEvent::MOUSE_OVER, [this] { onOver(); });
    _scope += _touchArea->addEventListener(MouseEvent::MOUSE_OUT, [this] { onOut(); });
    // Called directly because `set_enabled` would do nothing on an asset that already takes the
    // mouse, and the button would not be put on "idle".
    applyEnabled(true);
}

void ClipControl::set_enabled(bool enabled) {
    if (enabled != get_enabled()) applyEnabled(enabled);
}

void ClipControl::applyEnabled(bool enabled) {
    _asset->set_mouseEnabled(enabled);
    _asset->set_mouseChildren(enabled);
    _asset->set_buttonMode(enabled);
    _button->gotoAndStop(enabled ? "idle" : "disabled");
}

}  // namespace varesk
