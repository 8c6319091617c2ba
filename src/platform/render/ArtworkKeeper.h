#pragma once

#include "platform/display/Painter.h"

namespace platform {

class TextureCache;

/// A painting that draws nothing and keeps the textures of the artwork it meets, as though it had shown. Run over what
/// an opaque cover hides now and then, it keeps that artwork ready for the moment the cover goes.
class ArtworkKeeper : public Painter {
public:
    explicit ArtworkKeeper(TextureCache& textures) : _textures(textures) {}

    void drawImage(const BitmapData&, const Rectangle&, const Rectangle&, const PaintState&) override {}
    void fillRect(const Rectangle&, std::uint32_t, double, const PaintState&) override {}
    void drawArtwork(const Artwork& artwork, const PaintState& state) override;
    void pushClip(const Rectangle&) override {}
    void popClip() override {}

private:
    TextureCache& _textures;
};

}  // namespace platform
