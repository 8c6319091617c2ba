#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/render/ArtworkKeeper.h"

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

Renderer::Renderer(SDL_Window& window, bool isSingleBuffer)
    : _renderer(createRenderer(window)),
      _textures(*_renderer),
      _recorded(_textures),
      _shown(_textures),
      _windowBuffer(window, isSingleBuffer) {}

Matrix Renderer::fit(double width, double height) {
    const double scale = std::min(width / Stage::WIDTH, height / Stage::HEIGHT);
    return {scale, 0, 0, scale, std::round((width - Stage::WIDTH * scale) / 2), 0};
}

void Renderer::record(Stage& stage, const Matrix& toOutput) {
    _textures.sweep();
    const Rectangle area{toOutput.tx, 0, std::round(Stage::WIDTH * toOutput.a), std::round(Stage::HEIGHT * toOutput.d)};
    _recorded.begin(area);
    if (!stage.paintShown(_recorded, toOutput, area)) {
        // A cover went, and what it hid is wanted after all.
        _recorded.begin(area);
        stage.paintShown(_recorded, toOutput, area);
    }
    keepHiddenArtwork(stage);
}

void Renderer::keepHiddenArtwork(Stage& stage) {
    // Often enough that nothing ages out, seldom enough that a cover still saves all the walks over what it hides.
    constexpr std::uint64_t FRAMES_BETWEEN_KEEPS = TextureCache::FRAMES_TO_KEEP_ARTWORK / 2;
    if (!stage.get_leftOutCovered()) {
        _framesLeavingOut = 0;
        return;
    }
    if (++_framesLeavingOut % FRAMES_BETWEEN_KEEPS != 0) return;
    ArtworkKeeper keeper(_textures);
    stage.paint(keeper, {});
}

void Renderer::drawWhole(std::size_t toCompose, bool overStillLayers) {
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    if (toCompose > 0) {
        _recorded.submit(*_renderer, 0, toCompose);
        _stillLayers.compose(*_renderer, toCompose);
        _recorded.submit(*_renderer, toCompose);
        return;
    }
    // Beyond the stage, the picture is as black as the cleared window.
    const std::size_t still = overStillLayers ? _stillLayers.get_callCount() : 0;
    if (still > 0) _stillLayers.drawWithin(*_renderer, _recorded.get_area());
    _recorded.submit(*_renderer, still);
}

void Renderer::loseTextures() {
    invalidate();
    _stillLayers.forget();
}

void Renderer::record(Stage& stage) {
    _recordedSize = _windowBuffer.prepare(*_renderer);
    const std::uint64_t uploads = _textures.get_uploadCount();
    // A picture that cannot be read is reported, and left out of the frames that follow.
    runGuarded([&] { record(stage, fit(_recordedSize.x, _recordedSize.y)); });
    _frameUploads = _textures.get_uploadCount() - uploads;
}

void Renderer::preload() {
    // The first frame of a screen has enough to do.
    constexpr std::uint64_t BUSY_FRAME_UPLOADS = 10;
    if (std::exchange(_frameUploads, 0) >= BUSY_FRAME_UPLOADS) return;
    runGuarded([this] { _preloader.advance(_textures); });
}

const Regions* Renderer::findRepair() {
    // The still layers follow the calls also while the window needs drawing whole.
    const bool isSameSize = _recordedSize.x == _shownSize.x && _recordedSize.y == _shownSize.y;
    const bool isFound = isSameSize && _damage.find(_shown, _recorded, _textures.get_written());
    _stillLayers.follow(isSameSize ? _damage.get_keptAtBottom() : 0, _recordedSize);
    const Regions& changed = _damage.get_regions();
    if (isFound && changed.get_isEmpty() && _windowIsCurrent) return &changed;
    if (!isFound || !_windowIsCurrent || _stillLayers.get_due() > 0) {
        _recent.addWhole();
        return nullptr;
    }

    _repair = changed;
    const bool isKnown = _recent.gatherSince(_windowBuffer.get_age(), _repair);
    _recent.add(changed);
    // Beyond this, the passes over the calls of each region cost more than drawing everything once.
    const long long mostWorthRepairing = 1LL * _recordedSize.x * _recordedSize.y / 2;
    return isKnown && _repair.get_area() <= mostWorthRepairing ? &_repair : nullptr;
}

bool Renderer::present(Stage& stage) {
    record(stage);
    const Regions* repair = findRepair();
    _textures.forgetWritten();
    if (repair && repair->get_isEmpty()) {
        // The window shows what these calls draw, though they may differ from its own beneath an opaque call that
        // both share. The next frame is compared with them, so that it does not search that difference again.
        std::swap(_recorded, _shown);
        return false;
    }

    if (repair) {
        _recorded.submitWithin(*_renderer, repair->get_rectangles(), _stillLayers);
        _drawnArea = repair->get_area();
    } else {
        // A window that has lost what it showed is drawn from nothing.
        drawWhole(_stillLayers.get_due(), _windowIsCurrent);
        _drawnArea = 1LL * _recordedSize.x * _recordedSize.y;
    }
    _windowBuffer.show(*_renderer, repair);
    std::swap(_recorded, _shown);
    _shownSize = _recordedSize;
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
    // The textures that got new pixels here stay written down for the next frame's search: the window draws whole
    // next, but the still layers' picture may show their old pixels, and the frames after it mend over that picture.
    drawWhole(0, false);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture->editPixels().data(),
                             width * 4)) {
        throw Error("cannot read the drawn picture: {}", SDL_GetError());
    }
    return picture;
}

}  // namespace platform
