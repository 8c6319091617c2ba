#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Owned.h"

namespace platform {

class Artwork;
class BitmapData;
class Revision;

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// The textures of pictures and of rasterised artwork. Each is uploaded when its source changes and dropped with it.
class TextureCache {
public:
    /// A texture, the part of it in use (0 to 1), and where that lies in the source's coordinates.
    struct Patch {
        SDL_Texture* texture = nullptr;
        Rectangle used, place;
    };
    /// A silhouette is white wherever its source is opaque.
    enum class Look { NORMAL, SILHOUETTE };

    explicit TextureCache(SDL_Renderer& renderer);

    const Patch& patchFor(const BitmapData& image, Look look);
    /// `scale` is the output pixels to a unit, across and down. The artwork must have ink.
    const Patch& patchFor(const Artwork& artwork, Point scale, Look look);

    /// Call between frames. Drops what is gone, and artwork that has not shown for a while.
    void sweep();
    std::uint64_t get_uploadCount() const { return _uploads; }
    std::size_t get_size() const { return _normal.size() + _silhouettes.size(); }

private:
    struct Entry {
        std::weak_ptr<std::uint64_t> source;
        std::uint64_t revision = 0, keptUntil = UINT64_MAX;
        Point scale;
        Texture texture;
        int width = 0, height = 0;
        Patch patch;
    };
    using Entries = std::unordered_map<const void*, Entry>;

    Entry& entryFor(const Revision& revision, Look look);
    void allocate(Entry& entry, int width, int height);
    void upload(Entry& entry, std::span<const std::uint32_t> pixels, Look look);

    SDL_Renderer& _renderer;
    int _largestSide;
    Entries _normal, _silhouettes;
    std::vector<std::uint32_t> _scratch;
    std::uint64_t _frame = 0, _uploads = 0;
};

}  // namespace platform
