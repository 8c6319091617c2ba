#include "platform/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Artwork.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Canvas.h"

namespace platform {
namespace {

constexpr std::uint64_t FRAMES_TO_KEEP_ARTWORK = 600;
/// Artwork's textures grow in steps, so that a changing counter keeps its texture.
constexpr int GROWTH_STEP = 32;
/// Transparent pixels around artwork, for the filter to fade into.
constexpr int BORDER = 1;
constexpr int LARGEST_ARTWORK = 4096;

template <class Function>
Function glFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// SDL has no mipmaps of its own, and without them small figures sparkle.
void generateMipmaps(SDL_Texture& texture) {
    // Deeper levels would mix the neighbours in an atlas; the bias keeps art sharp near half its size.
    constexpr float DEEPEST_LEVEL = 3, BIAS = -0.6F;
    const auto generate = glFunction<void (*)(GLenum)>("glGenerateMipmap");
    const auto set = glFunction<void (*)(GLenum, GLenum, GLfloat)>("glTexParameterf");
    if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, DEEPEST_LEVEL);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, BIAS);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    generate(GL_TEXTURE_2D);
    SDL_GL_UnbindTexture(&texture);
}

int largestSide(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return std::min({info.max_texture_width, info.max_texture_height, LARGEST_ARTWORK});
}

int roundedUp(int length) {
    return (length + GROWTH_STEP - 1) / GROWTH_STEP * GROWTH_STEP;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : _renderer(renderer), _largestSide(largestSide(renderer)) {}

TextureCache::Entry& TextureCache::entryFor(const Revision& revision, Look look) {
    const auto [place, isNew] =
        (look == Look::NORMAL ? _normal : _silhouettes).try_emplace(revision.get_identity().get());
    if (isNew) place->second.source = revision.get_identity();
    return place->second;
}

const TextureCache::Patch& TextureCache::patchFor(const BitmapData& image, Look look) {
    Entry& entry = entryFor(image.get_revision(), look);
    if (entry.texture && entry.revision == image.get_revision().get_number()) return entry.patch;

    const auto pixels = image.get_pixels();
    if (!entry.texture) allocate(entry, image.get_pixelWidth(), image.get_pixelHeight());
    upload(entry, pixels, look);
    generateMipmaps(*entry.texture);
    image.releasePixels();
    entry.revision = image.get_revision().get_number();
    entry.patch = {entry.texture.get(), {0, 0, 1, 1}, image.get_rect()};
    return entry.patch;
}

const TextureCache::Patch& TextureCache::patchFor(const Artwork& artwork, Point scale, Look look) {
    Entry& entry = entryFor(artwork.get_revision(), look);
    entry.keptUntil = _frame + FRAMES_TO_KEEP_ARTWORK;
    // A turning object's scale wavers in its last digits.
    const bool sameScale = (entry.scale - scale).get_length() < 1e-6;
    if (entry.texture && sameScale && entry.revision == artwork.get_revision().get_number()) return entry.patch;
    entry.scale = scale;

    const Rectangle ink = artwork.get_inkBounds().value();
    const double room = _largestSide - 2 * GROWTH_STEP;
    scale = {std::min(scale.x, room / ink.width), std::min(scale.y, room / ink.height)};
    const double left = std::floor(ink.x * scale.x) - BORDER, top = std::floor(ink.y * scale.y) - BORDER;
    const int width = toInt(std::ceil(ink.get_right() * scale.x) - left) + BORDER;
    const int height = toInt(std::ceil(ink.get_bottom() * scale.y) - top) + BORDER;
    if (width > entry.width || height > entry.height) allocate(entry, roundedUp(width), roundedUp(height));

    // The whole texture is written, so that nothing of the former artwork shows at the edge.
    _scratch.assign(static_cast<std::size_t>(entry.width) * entry.height, 0);
    {
        Canvas canvas(_scratch, entry.width, entry.height);
        canvas.set_matrix({scale.x, 0, 0, scale.y, -left, -top});
        artwork.rasterise(canvas);
    }
    upload(entry, _scratch, look);
    entry.revision = artwork.get_revision().get_number();
    entry.patch = {entry.texture.get(),
                   {0, 0, 1.0 * width / entry.width, 1.0 * height / entry.height},
                   {left / scale.x, top / scale.y, width / scale.x, height / scale.y}};
    return entry.patch;
}

void TextureCache::allocate(Entry& entry, int width, int height) {
    Texture texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw Error("cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    entry.width = width;
    entry.height = height;
}

void TextureCache::upload(Entry& entry, std::span<const std::uint32_t> pixels, Look look) {
    if (look == Look::SILHOUETTE) {
        _scratch.resize(pixels.size());
        std::ranges::transform(pixels, _scratch.begin(),
                               [](std::uint32_t pixel) { return (pixel >> 24) * 0x01010101; });
        pixels = _scratch;
    }
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), entry.width * 4);
    ++_uploads;
}

void TextureCache::sweep() {
    ++_frame;
    const auto isStale = [this](const auto& item) {
        return item.second.source.expired() || item.second.keptUntil < _frame;
    };
    std::erase_if(_normal, isStale);
    std::erase_if(_silhouettes, isStale);
}

}  // namespace platform
