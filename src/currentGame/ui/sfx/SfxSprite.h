#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display/Sprite.h"

namespace varesk::skeletal {
class Armature;
}

namespace currentGame {

/// An effect: one armature that plays "show", "idle" and "hide", and at the end takes itself off the display list.
/// It is hidden until it is shown, and does nothing more once destroyed.
class SfxSprite : public platform::Sprite {
public:
    static constexpr std::string_view EVENT_DESTROYED = "SfxSprite::EVENT_DESTROYED";

    /// With `useDirector`, the UI director's events of the given types show the sprite and, after that, hide it.
    explicit SfxSprite(std::string_view armatureName, bool useDirector = false, std::string_view showEvent = {},
                       std::string_view hideEvent = {});

    /// Plays "show", and stays on "idle".
    void show();
    /// Plays "hide", and is then destroyed.
    void hide();
    /// Plays "show", and is then destroyed.
    void showAndDestroy();
    void destroy();
    /// Starts a movement of a bone's nested armature, if there is one.
    void changeBone(std::string_view boneName, std::string_view movement);

    /// Null once destroyed.
    const std::shared_ptr<varesk::skeletal::Armature>& get_armature() const { return _armature; }

protected:
    /// Called whichever way the sprite is shown.
    virtual void onShow() {}
    virtual void onShowComplete();
    /// Waits for the end of the current movement, in place of whatever waited before.
    void whenComplete(std::function<void()> next);

    std::shared_ptr<varesk::skeletal::Armature> _armature;

private:
    void initArmature(std::string_view armatureName);
    void playShow();
    void onShowCompleteDestroy();
    void listenToDirector(std::string_view type, void (SfxSprite::*reaction)());

    bool _useDirector;
    std::string _hideEvent;
    platform::ScopedHandle _completion, _directorEvent;
};

}  // namespace currentGame
