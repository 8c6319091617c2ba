#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/Painter.h"
#include "platform/render/TextureCache.h"

namespace platform {

class StillLayers;

/// One frame as batches of textured triangles. Each picture or rectangle drawn is a call of two triangles. Two calls
/// that are equal draw the same, as long as their texture did not change in between; so nothing in the display list has
/// to report its changes. A list that is reused allocates nothing.
class DrawList : public Painter {
public:
    explicit DrawList(TextureCache& textures) : _textures(&textures) {}

    /// Empties the list; what follows is limited to `area`.
    void begin(const Rectangle& area);
    /// Draws the calls from `first` up to `last` over what the output holds; all from `first` on by default.
    void submit(SDL_Renderer& renderer, std::size_t first = 0, std::size_t last = SIZE_MAX) const;
    /// Paints the regions black, or with the still layers where they hold the bottom calls, and draws over them the
    /// other calls that reach into them, each clipped to the region.
    void submitWithin(SDL_Renderer& renderer, std::span<const SDL_Rect> regions, const StillLayers& beneath);
    std::size_t get_batchCount() const { return _batches.size(); }
    /// The output pixels that the calls are limited to, as `begin` was given them.
    SDL_Rect get_area() const;

    std::size_t get_callCount() const { return _calls.size(); }
    /// Whether the call draws what the other list's call draws, given the same contents of their texture.
    bool drawsAlike(std::size_t call, const DrawList& other, std::size_t otherCall) const;
    /// The texture of a call; null for a plain rectangle.
    SDL_Texture* textureOf(std::size_t call) const { return _batches[_calls[call].batch].texture; }
    /// The output pixels that a call may change.
    const SDL_Rect& boundsOf(std::size_t call) const { return _calls[call].bounds; }
    /// The output pixels that a call surely paints opaque, whatever lies beneath them; often none.
    const SDL_Rect& opaqueOf(std::size_t call) const { return _calls[call].opaque; }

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
    };
    struct Call {
        std::size_t batch;
        SDL_Rect bounds, opaque;
    };
    struct Rgb {
        double red, green, blue;
    };

    bool reaches(const Rectangle& target, const Matrix& matrix) const;
    /// Whether an opaque picture there would leave nothing to see of what has been drawn so far.
    bool hidesAllBeneath(const Rectangle& target, const PaintState& state) const;
    /// Notes the output pixels that `area`, in the object's coordinates, surely paints as painted opaque by the call,
    /// unless `state` turns it or lets anything through.
    void noteOpaque(std::size_t call, const Rectangle& area, const PaintState& state);
    /// Draws the patch with as many passes as its colour transform takes.
    void addRecoloured(const TextureCache::Patch& patch, const PaintState& state);
    void addQuad(const TextureCache::Patch& patch, const Matrix& matrix, Rgb color, double alpha, Blend blend);
    void clear();
    void submit(SDL_Renderer& renderer, const Batch& batch, const SDL_Rect& clip,
                std::span<const SDL_Vertex> vertices) const;

    TextureCache* _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Call> _calls;
    std::vector<SDL_Vertex> _picked;  // The vertices of a batch's calls that reach into a region.
    std::vector<Rectangle> _clips;
};

}  // namespace platform
