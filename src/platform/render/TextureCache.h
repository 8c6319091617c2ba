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

/// While on, the texture reads as white wherever it is opaque. It takes effect for what is drawn from now on.
void showAsSilhouette(SDL_Texture& texture, bool on);

/// The textures of pictures and of rasterised artwork. Each is uploaded when its source changes and dropped with it.
class TextureCache {
public:
    /// How many frames artwork that does not show keeps its texture.
    static constexpr std::uint64_t FRAMES_TO_KEEP_ARTWORK = 600;

    /// A texture, the part of it in use (0 to 1), and where that lies in the source's coordinates.
    struct Patch {
        SDL_Texture* texture = nullptr;
        Rectangle used, place;
    };

    explicit TextureCache(SDL_Renderer& renderer);

    const Patch& patchFor(const BitmapData& image);
    /// `scale` is the output pixels to a unit, across and down. The artwork must have ink.
    const Patch& patchFor(const Artwork& artwork, Point scale);

    /// Keeps the artwork's texture, if it has one, as though it had shown in this frame.
    void keep(const Artwork& artwork);
    /// Makes the picture's texture without filling it. False when there is one already.
    bool reserve(const BitmapData& image);
    /// Whether the picture has been uploaded.
    bool holds(const BitmapData& image) const;

    /// Call between frames. Drops what is gone, and artwork that has not shown for a while.
    void sweep();
    std::uint64_t get_uploadCount() const { return _uploads; }
    /// The textures that have had new pixels since `forgetWritten`, once or more each. A call that shows one may look
    /// different although it did not change.
    std::span<SDL_Texture* const> get_written() const { return _written; }
    void forgetWritten() { _written.clear(); }
    std::size_t get_size() const { return _entries.size(); }
    /// What the textures take, with their mipmaps.
    std::size_t get_bytes() const;

private:
    struct Entry {
        std::weak_ptr<std::uint64_t> source;
        std::uint64_t revision = 0, keptUntil = UINT64_MAX;
        Point scale;
        Texture texture;
        int width = 0, height = 0;
        bool hasMipmaps = false;
        Patch patch;
    };

    Entry& entryFor(const Revision& revision);
    void allocate(Entry& entry, int width, int height);
    void upload(Entry& entry, std::span<const std::uint32_t> pixels);

    SDL_Renderer& _renderer;
    int _largestSide;
    std::unordered_map<const void*, Entry> _entries;
    Entry _spare;  // The latest large texture to be dropped, for a moment: its successor is often of the same size.
    std::vector<std::uint32_t> _scratch;
    std::vector<SDL_Texture*> _written;
    std::uint64_t _frame = 0, _uploads = 0;
};

}  // namespace platform
