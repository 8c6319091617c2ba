#pragma once

#include <SDL.h>

#include <vector>

#include "platform/display/Painter.h"
#include "platform/render/TextureCache.h"

namespace platform {

/// One frame as batches of textured triangles. Two lists that are equal draw the same, as long as no texture changed
/// in between; so nothing in the display list has to report its changes. A list that is reused allocates nothing.
class DrawList : public Painter {
public:
    explicit DrawList(TextureCache& textures) : _textures(&textures) {}

    /// Empties the list; what follows is limited to `area`.
    void begin(const Rectangle& area);
    void submit(SDL_Renderer& renderer) const;
    bool drawsTheSameAs(const DrawList& other) const;
    std::size_t get_batchCount() const { return _batches.size(); }

    void drawImage(const BitmapData& image, const Rectangle& source, const Rectangle& target,
                   const PaintState& state) override;
    void fillRect(const Rectangle& target, std::uint32_t color, double alpha, const PaintState& state) override;
    void drawArtwork(const Artwork& artwork, const PaintState& state) override;
    void pushClip(const Rectangle& area) override { _clips.push_back(_clips.back().intersection(area)); }
    void popClip() override { _clips.pop_back(); }

private:
    /// A silhouette is white wherever its texture is opaque.
    enum class Blend { OVER, ADD, ADD_SILHOUETTE, SUBTRACT_SILHOUETTE };
    struct Batch {
        SDL_Texture* texture;
        Blend blend;
        Rectangle clip;
        std::size_t first, count;

        bool operator==(const Batch&) const = default;
    };
    struct Rgb {
        double red, green, blue;
    };

    bool reaches(const Rectangle& target, const Matrix& matrix) const;
    /// Whether an opaque picture there would leave nothing to see of what has been drawn so far.
    bool hidesAllBeneath(const Rectangle& target, const PaintState& state) const;
    /// Draws the patch with as many passes as its colour transform takes.
    void addRecoloured(const TextureCache::Patch& patch, const PaintState& state);
    void addQuad(const TextureCache::Patch& patch, const Matrix& matrix, Rgb color, double alpha, Blend blend);

    TextureCache* _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Rectangle> _clips;
};

}  // namespace platform
