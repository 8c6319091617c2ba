#pragma once

#include <SDL.h>

#include <cstddef>

#include "platform/render/TextureCache.h"

namespace platform {

/// The bottom draw calls of a frame that have stayed the same for a while, kept as one picture of the whole output. A
/// region mended over them then draws that picture once, instead of the sea, the land and all else that lies beneath
/// what moves. The calls are drawn into the picture as they are into the window, pixel for pixel, so the look cannot
/// change. It is of no use once one of those calls differs, or a texture that they show gets new pixels; `follow`
/// finds that out in every frame.
class StillLayers {
public:
    /// Takes in a frame that has been recorded, of which `keptAtBottom` bottom calls draw as those of the frame on
    /// screen, textures included; 0 when that is not known. Call it for every frame, drawn or not.
    void follow(std::size_t keptAtBottom, SDL_Point outputSize);
    /// How many bottom calls the next frame that draws should compose, as a whole frame; 0 for none.
    std::size_t get_due() const { return _due; }
    /// Keeps what the window's back buffer holds as the picture of the `calls` bottom calls, which have just been
    /// drawn there over black, alone. A copy of the very pixels, so that a region mended over the picture shows what
    /// a whole drawing shows at any scale.
    void compose(SDL_Renderer& renderer, std::size_t calls);
    /// The bottom calls of the present frame that the picture holds: 0 when it holds none.
    std::size_t get_callCount() const { return _composed; }
    /// Draws the picture over the region, replacing what is there.
    void drawWithin(SDL_Renderer& renderer, const SDL_Rect& region) const;
    /// Lets the picture go, because the driver has lost its textures.
    void forget();
    std::size_t get_bytes() const { return _texture ? 4ULL * _size.x * _size.y : 0; }

private:
    /// A second without a change among the bottom calls, so that a screen that is still moving in is not composed.
    static constexpr int FRAMES_TO_WATCH = 61;
    /// Fewer calls save too little drawing to be worth a whole frame.
    static constexpr std::size_t FEWEST_CALLS = 4;

    void watchAnew();

    Texture _texture;
    SDL_Point _size{};
    std::size_t _composed = 0, _due = 0;
    std::size_t _leastKept = 0;  // Of the frames watched.
    int _framesWatched = 0;
    bool _isUnavailable = false;  // Since the driver refused to copy into the picture.
};

}  // namespace platform
