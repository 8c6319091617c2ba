#pragma once

#include "platform/display/BitmapData.h"
#include "platform/render/Damage.h"
#include "platform/render/DrawList.h"
#include "platform/render/Preloader.h"
#include "platform/render/RecentRegions.h"
#include "platform/render/StillLayers.h"
#include "platform/render/WindowBuffer.h"

namespace platform {

class Stage;

/// Draws the stage into a window through OpenGL. A frame draws only the regions where its draw calls differ from
/// those on screen, and whatever the back buffer lacks of the frames in between; the screens know nothing of it.
class Renderer {
public:
    /// A single buffer, as an off-screen window has, always holds the frame drawn last.
    Renderer(SDL_Window& window, bool isSingleBuffer);

    /// From the stage to an output of that size: as large as fits, at the top, centred across.
    static Matrix fit(double width, double height);

    /// The first half of `present`: lists the draw calls and brings their textures up to date, but draws nothing.
    void record(Stage& stage);
    /// Shows the stage unless the window shows just that already. Returns whether it drew.
    bool present(Stage& stage);
    /// One step towards the textures that `Assets::preload` has asked for. Call after a frame has been shown.
    void preload();
    /// Makes the next `present` draw the whole window, because the window has lost what it showed.
    void invalidate() { _windowIsCurrent = false; }
    /// As `invalidate`, when the driver has lost the textures too.
    void loseTextures();
    bool get_isInvalid() const { return !_windowIsCurrent; }
    /// The stage as a picture with `scale` pixels to a logical one.
    BitmapDataPtr capture(Stage& stage, double scale);

    const TextureCache& get_textures() const { return _textures; }
    bool get_isPreloading() const { return _preloader.get_isBusy(); }
    /// The draw calls of the frame that shows.
    std::size_t get_batchCount() const { return _shown.get_batchCount(); }
    /// The size of the output that the latest frame was laid out for, in pixels; none before the first.
    SDL_Point get_outputSize() const { return _recordedSize; }
    /// The pixels that the latest frame drew: all of the output's when it drew the whole frame.
    long long get_drawnArea() const { return _drawnArea; }
    /// The bottom calls of the frame that shows that are kept as one picture, to mend regions over.
    std::size_t get_stillCallCount() const { return _stillLayers.get_callCount(); }
    /// What that picture takes.
    std::size_t get_stillBytes() const { return _stillLayers.get_bytes(); }

private:
    void record(Stage& stage, const Matrix& toOutput);
    /// What an opaque cover hides is neither recorded nor drawn, yet it is still on the stage and shows the moment the
    /// cover goes. Now and then its artwork is kept, so that it does not have to be rasterised again then.
    void keepHiddenArtwork(Stage& stage);
    /// Over black; the bottom `toCompose` calls are also kept as still layers. Where `overStillLayers`, those that are
    /// kept are copied instead of drawn.
    void drawWhole(std::size_t toCompose, bool overStillLayers);
    /// What this frame must draw, or nothing when it must draw all.
    const Regions* findRepair();

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    TextureCache _textures;
    Preloader _preloader;
    DrawList _recorded, _shown;
    Damage _damage;
    StillLayers _stillLayers;
    WindowBuffer _windowBuffer;
    RecentRegions _recent;
    Regions _repair;
    SDL_Point _recordedSize{}, _shownSize{};
    std::uint64_t _frameUploads = 0, _framesLeavingOut = 0;
    long long _drawnArea = 0;
    bool _windowIsCurrent = false;
};

}  // namespace platform
