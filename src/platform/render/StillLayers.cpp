#include "platform/render/StillLayers.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <limits>

#include "platform/core/Trace.h"
#include "platform/render/GlFunction.h"

namespace platform {

void StillLayers::watchAnew() {
    _leastKept = std::numeric_limits<std::size_t>::max();
    _framesWatched = 0;
}

void StillLayers::follow(std::size_t keptAtBottom, SDL_Point outputSize) {
    if (outputSize.x != _size.x || outputSize.y != _size.y) {
        _texture.reset();
        _size = outputSize;
        _composed = 0;
        _due = 0;
        watchAnew();
    }
    if (keptAtBottom < _composed) {
        _composed = 0;
        watchAnew();
    }
    if (keptAtBottom < _due) _due = 0;
    _leastKept = std::min(_leastKept, keptAtBottom);
    if (++_framesWatched < FRAMES_TO_WATCH) return;

    // Composing anew pays when the still calls have grown by more than a few since the picture was made.
    if (!_isUnavailable && _leastKept >= FEWEST_CALLS && _leastKept >= _composed + _composed / 4 + FEWEST_CALLS)
        _due = _leastKept;
    watchAnew();
}

void StillLayers::compose(SDL_Renderer& renderer, std::size_t calls) {
    _due = 0;
    _composed = 0;
    if (_isUnavailable) return;
    if (!_texture) {
        _texture.reset(
            SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, _size.x, _size.y));
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_NONE);
    }
    static const auto copy = glFunction<decltype(&glCopyTexSubImage2D)>("glCopyTexSubImage2D");
    float width = 0, height = 0;
    // What SDL has queued must be drawn first. A texture whose coordinates count in pixels is of no use here.
    if (!_texture || !copy || SDL_RenderFlush(&renderer) != 0 ||
        SDL_GL_BindTexture(_texture.get(), &width, &height) != 0) {
        _isUnavailable = true;
        _texture.reset();
        return trace("Cannot keep the still layers: {}", SDL_GetError());
    }
    if (width == 1 && height == 1) {
        copy(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _size.x, _size.y);
        _composed = calls;
    } else {
        _isUnavailable = true;
    }
    SDL_GL_UnbindTexture(_texture.get());
}

void StillLayers::drawWithin(SDL_Renderer& renderer, const SDL_Rect& region) const {
    // The copy keeps OpenGL's rows, which count from the bottom. Each pixel's middle falls on that of its texel.
    const auto corner = [this](int x, int y) {
        return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)},
                          {255, 255, 255, 255},
                          {static_cast<float>(x) / _size.x, static_cast<float>(_size.y - y) / _size.y}};
    };
    const int right = region.x + region.w, bottom = region.y + region.h;
    const SDL_Vertex topRight = corner(right, region.y), bottomLeft = corner(region.x, bottom);
    const SDL_Vertex vertices[] = {corner(region.x, region.y), topRight,  bottomLeft, topRight,
                                   corner(right, bottom),      bottomLeft};
    SDL_RenderGeometry(&renderer, _texture.get(), vertices, 6, nullptr, 0);
}

void StillLayers::forget() {
    _texture.reset();
    _isUnavailable = false;
    _composed = 0;
    _due = 0;
    watchAnew();
}

}  // namespace platform
