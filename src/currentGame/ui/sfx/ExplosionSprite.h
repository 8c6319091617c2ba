/*
 * Adds the bang by overriding `onShow`, so it sounds as the picture starts, with `show` and
 * `showAndDestroy` alike.
 */
#pragma once

#include "currentGame/ui/sfx/SfxSprite.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {

/// An explosion, with its bang.
class ExplosionSprite final : public SfxSprite {
public:
    ExplosionSprite() : SfxSprite("Sprites/SFX/Explosion") {}

private:
    void onShow() override { varesk::MediaPlayer::get_instance().play("SND_EXPLOSION_LIGHT"); }
};

}  // namespace currentGame
