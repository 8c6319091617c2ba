#pragma once

#include <string>

#include "platform/core/Scope.h"
#include "platform/display/MovieClip.h"

namespace varesk {

/// What buttons and tabs share: a drawn symbol whose child "touchArea" takes the pointer and whose child "button" has
/// the frames "idle", "over", "pressed" and "disabled".
class ClipControl {
public:
    virtual ~ClipControl() = default;

    const std::string& get_id() const { return _id; }
    const platform::SpritePtr& get_asset() const { return _asset; }
    bool get_enabled() const { return _asset->get_mouseEnabled(); }
    /// Does nothing when there is no change. The training card enables its buttons on every frame and the building
    /// cards at every refresh; showing "idle" each time would put out the highlight under the pointer and the press.
    void set_enabled(bool enabled);
    bool get_visible() const { return _asset->get_visible(); }
    void set_visible(bool visible) { _asset->set_visible(visible); }
    /// Stops listening to the pointer.
    void destroy() { _scope.clear(); }

protected:
    ClipControl(std::string id, platform::SpritePtr asset);

    virtual void onClick() = 0;
    virtual void onOut() = 0;
    void onOver() { _button->gotoAndStop("over"); }

    std::string _id;
    platform::SpritePtr _asset;
    platform::SpritePtr _touchArea;
    platform::MovieClipPtr _button;
    platform::Scope _scope;

private:
    void applyEnabled(bool enabled);
};

}  // namespace varesk
