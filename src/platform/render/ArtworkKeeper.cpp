/*
 * Passes each artwork straight to the texture cache, whatever its paint state.
 */
#include "platform/render/ArtworkKeeper.h"

#include "platform/render/TextureCache.h"

namespace platform {

void ArtworkKeeper::drawArtwork(const Artwork& artwork, const PaintState&) {
    _textures.keep(artwork);
}

}  // namespace platform
