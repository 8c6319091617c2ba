#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

/// OpenGL or nothing: SDL's software fallback cannot blend premultiplied colours.
SDL_Renderer* createRenderer(SDL_Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) != 0 || std::string_view(info.name) != "opengl") continue;
        if (auto* renderer = SDL_CreateRenderer(&window, index, SDL_RENDERER_PRESENTVSYNC)) return renderer;
    }
    throw Error("cannot draw with OpenGL: {}", SDL_GetError());
}

}  // namespace

Renderer::Renderer(SDL_Window& window)
    : _renderer(createRenderer(window)), _textures(*_renderer), _recorded(_textures), _shown(_textures) {}

Matrix Renderer::fit(double width, double height) {
    const double scale = std::min(width / Stage::WIDTH, height / Stage::HEIGHT);
    return {scale, 0, 0, scale, std::round((width - Stage::WIDTH * scale) / 2), 0};
}

void Renderer::record(Stage& stage, const Matrix& toOutput) {
    _textures.sweep();
    _recorded.begin({toOutput.tx, 0, std::round(Stage::WIDTH * toOutput.a), std::round(Stage::HEIGHT * toOutput.d)});
    stage.paint(_recorded, {toOutput});
}

void Renderer::drawRecorded() {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    _recorded.submit(*_renderer);
}

void Renderer::record(Stage& stage) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    const std::uint64_t uploads = _textures.get_uploadCount();
    // A picture that cannot be read is reported, and left out of the frames that follow.
    runGuarded([&] { record(stage, fit(width, height)); });
    _frameUploads = _textures.get_uploadCount() - uploads;
    if (_frameUploads > 0) invalidate();
}

void Renderer::preload() {
    // The first frame of a screen has enough to do.
    constexpr std::uint64_t BUSY_FRAME_UPLOADS = 10;
    if (std::exchange(_frameUploads, 0) >= BUSY_FRAME_UPLOADS) return;
    runGuarded([this] { _preloader.advance(_textures); });
}

bool Renderer::present(Stage& stage) {
    record(stage);
    if (_windowIsCurrent && _recorded.drawsTheSameAs(_shown)) return false;

    drawRecorded();
    SDL_RenderPresent(_renderer.get());
    std::swap(_recorded, _shown);
    _windowIsCurrent = true;
    return true;
}

BitmapDataPtr Renderer::capture(Stage& stage, double scale) {
    auto picture = std::make_shared<BitmapData>(Stage::WIDTH, Stage::HEIGHT, 0, scale);
    const int width = picture->get_pixelWidth(), height = picture->get_pixelHeight();
    invalidate();
    record(stage, Matrix{}.scale(scale, scale));

    // Destroying the target, on any way out, gives the window back to the renderer.
    const Texture target(
        SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) {
        throw Error("cannot draw off the screen: {}", SDL_GetError());
    }
    drawRecorded();
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->editPixels().data(),
                             width * 4)) {
        throw Error("cannot read the drawn picture: {}", SDL_GetError());
    }
    return picture;
}

}  // namespace platform
