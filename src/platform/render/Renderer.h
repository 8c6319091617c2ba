#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/DrawList.h"

namespace platform {

class Stage;

/// Draws the stage into a window through OpenGL.
class Renderer {
public:
    explicit Renderer(SDL_Window& window);

    /// From the stage to an output of that size: as large as fits, at the top, centred across.
    static Matrix fit(double width, double height);

    /// Shows the stage unless the window shows just that already. Returns whether it drew.
    bool present(Stage& stage);
    /// Makes the next `present` draw, because the window has lost what it showed.
    void invalidate() { _windowIsCurrent = false; }
    bool get_isInvalid() const { return !_windowIsCurrent; }
    /// The stage as a picture with `scale` pixels to a logical one.
    BitmapDataPtr capture(Stage& stage, double scale);

    const TextureCache& get_textures() const { return _textures; }
    /// The draw calls of the frame that shows.
    std::size_t get_batchCount() const { return _shown.get_batchCount(); }

private:
    void record(Stage& stage, const Matrix& toOutput);
    void drawRecorded();

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    TextureCache _textures;
    DrawList _recorded, _shown;
    bool _windowIsCurrent = false;
};

}  // namespace platform
