#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/DrawList.h"
#include "platform/render/Preloader.h"

namespace platform {

class Stage;

/// Draws the stage into a window through OpenGL.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// From the stage to an output of that size: as large as fits, at the top, centred across.
    static Matrix fit(double width, double height);

    /// The first half of `present`: lists the draw calls and brings their textures up to date, but draws nothing.
    void record(Stage& stage);
    /// Shows the stage unless the window shows just that already. Returns whether it drew.
    bool present(Stage& stage);
    /// One step towards the textures that `Assets::preload` has asked for. Call after a frame has been shown.
    void preload();
    /// Makes the next `present` draw, because the window has lost what it showed.
    void invalidate() { _windowIsCurrent = false; }
    bool get_isInvalid() const { return !_windowIsCurrent; }
    /// The stage as a picture with `scale` pixels to a logical one.
    BitmapDataPtr capture(Stage& stage, double scale);

    const TextureCache& get_textures() const { return _textures; }
    bool get_isPreloading() const { return _preloader.get_isBusy(); }
    /// The draw calls of the frame that shows.
    std::size_t get_batchCount() const { return _shown.get_batchCount(); }

private:
    void record(Stage& stage, const Matrix& toOutput);
    void drawRecorded();

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    TextureCache _textures;
    Preloader _preloader;
    DrawList _recorded, _shown;
    std::uint64_t _frameUploads = 0;
    bool _windowIsCurrent = false;
};

}  // namespace platform
