#include "platform/render/TextureCache.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Artwork.h"
#include "platform/display/BitmapData.h"
#include "platform/render/Canvas.h"
#include "platform/render/GlFunction.h"

namespace platform {
namespace {

constexpr std::uint64_t FRAMES_TO_KEEP_SPARE = 10;
/// Artwork's textures grow in steps, so that a changing counter keeps its texture.
constexpr int GROWTH_STEP = 32;
/// Transparent pixels around artwork, for the filter to fade into.
constexpr int BORDER = 1;
constexpr int LARGEST_ARTWORK = 4096;
/// Larger pictures are scenery and windows, which show at their own size and can do without mipmaps.
constexpr std::size_t MOST_PIXELS_TO_SHRINK = 256 * 256;

std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Two channels at a time, each with room above it for the sum.
    constexpr std::uint32_t ALTERNATE = 0x00FF00FF, ROUNDING = 0x00020002;
    const auto mean = [=](int shift) {
        const auto pair = [shift](std::uint32_t pixel) { return pixel >> shift & ALTERNATE; };
        return ((pair(a) + pair(b) + pair(c) + pair(d) + ROUNDING) / 4 & ALTERNATE) << shift;
    };
    return mean(0) | mean(8);
}

/// Writes the picture at half its size to `half`, which may be where the picture itself lies.
void halve(const std::uint32_t* pixels, std::size_t width, std::size_t height, std::uint32_t* half) {
    for (std::size_t row = 0; row + 1 < height; row += 2) {
        const std::uint32_t *upper = pixels + row * width, *lower = upper + width;
        for (std::size_t x = 0; x + 1 < width; x += 2) *half++ = meanOf(upper[x], upper[x + 1], lower[x], lower[x + 1]);
    }
}

/// SDL has no mipmaps of its own, and without them small figures sparkle. They are worked out here, because a driver
/// may stop for a tenth of a second to compile the shaders with which it would make them.
void addMipmaps(SDL_Texture& texture, const BitmapData& image) {
    // Deeper levels would mix the neighbours in an atlas; the bias keeps art sharp near half its size.
    constexpr int DEEPEST_LEVEL = 3;
    constexpr float BIAS = -0.6F;
    const auto define = glFunction<decltype(&glTexImage2D)>("glTexImage2D");
    const auto store = glFunction<decltype(&glPixelStorei)>("glPixelStorei");
    const auto set = glFunction<decltype(&glTexParameterf)>("glTexParameterf");
    if (!define || !store || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;

    int width = image.get_pixelWidth(), height = image.get_pixelHeight(), level = 0;
    std::vector<std::uint32_t> reduced(image.get_pixels().size() / 4);
    store(GL_UNPACK_ROW_LENGTH, 0);
    while (level < DEEPEST_LEVEL && width > 1 && height > 1) {
        halve(level == 0 ? image.get_pixels().data() : reduced.data(), width, height, reduced.data());
        define(GL_TEXTURE_2D, ++level, GL_RGBA8, width /= 2, height /= 2, 0, GL_BGRA, GL_UNSIGNED_BYTE, reduced.data());
    }
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(level));
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, BIAS);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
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

void showAsSilhouette(SDL_Texture& texture, bool on) {
    constexpr GLint ALPHA_ONLY[] = {GL_ALPHA, GL_ALPHA, GL_ALPHA, GL_ALPHA};
    constexpr GLint AS_IT_IS[] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    const auto set = glFunction<void (*)(GLenum, GLenum, const GLint*)>("glTexParameteriv");
    // Binding makes SDL carry out the drawing that it has queued for the texture.
    if (!set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
    set(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, on ? ALPHA_ONLY : AS_IT_IS);
    SDL_GL_UnbindTexture(&texture);
}

TextureCache::TextureCache(SDL_Renderer& renderer) : _renderer(renderer), _largestSide(largestSide(renderer)) {}

TextureCache::Entry& TextureCache::entryFor(const Revision& revision) {
    const auto [place, isNew] = _entries.try_emplace(revision.get_identity().get());
    if (isNew) place->second.source = revision.get_identity();
    return place->second;
}

const TextureCache::Patch& TextureCache::patchFor(const BitmapData& image) {
    Entry& entry = entryFor(image.get_revision());
    if (entry.patch.texture && entry.revision == image.get_revision().get_number()) return entry.patch;

    const auto pixels = image.get_pixels();
    reserve(image);
    upload(entry, pixels);
    entry.hasMipmaps = pixels.size() <= MOST_PIXELS_TO_SHRINK || image.get_isFigureSheet();
    if (entry.hasMipmaps) addMipmaps(*entry.texture, image);
    image.releasePixels();
    entry.revision = image.get_revision().get_number();
    entry.patch = {entry.texture.get(), {0, 0, 1, 1}, image.get_rect()};
    return entry.patch;
}

const TextureCache::Patch& TextureCache::patchFor(const Artwork& artwork, Point scale) {
    Entry& entry = entryFor(artwork.get_revision());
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
    upload(entry, _scratch);
    entry.revision = artwork.get_revision().get_number();
    entry.patch = {entry.texture.get(),
                   {0, 0, 1.0 * width / entry.width, 1.0 * height / entry.height},
                   {left / scale.x, top / scale.y, width / scale.x, height / scale.y}};
    return entry.patch;
}

void TextureCache::keep(const Artwork& artwork) {
    const auto found = _entries.find(artwork.get_revision().get_identity().get());
    if (found != _entries.end()) found->second.keptUntil = _frame + FRAMES_TO_KEEP_ARTWORK;
}

void TextureCache::allocate(Entry& entry, int width, int height) {
    Texture texture(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw Error("cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    entry.texture = std::move(texture);
    entry.width = width;
    entry.height = height;
}

void TextureCache::upload(Entry& entry, std::span<const std::uint32_t> pixels) {
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.data(), entry.width * 4);
    _written.push_back(entry.texture.get());
    ++_uploads;
}

bool TextureCache::reserve(const BitmapData& image) {
    Entry& entry = entryFor(image.get_revision());
    if (entry.texture) return false;
    const int width = image.get_pixelWidth(), height = image.get_pixelHeight();
    if (_spare.texture && _spare.width == width && _spare.height == height) {
        entry.texture = std::exchange(_spare, {}).texture;
        entry.width = width;
        entry.height = height;
    } else {
        allocate(entry, width, height);
    }
    return true;
}

bool TextureCache::holds(const BitmapData& image) const {
    const auto found = _entries.find(image.get_revision().get_identity().get());
    return found != _entries.end() && found->second.patch.texture;
}

std::size_t TextureCache::get_bytes() const {
    std::size_t bytes = sizeof(std::uint32_t) * _spare.width * _spare.height;
    for (const auto& [source, entry] : _entries) {
        const std::size_t base = sizeof(std::uint32_t) * entry.width * entry.height;
        bytes += entry.hasMipmaps ? base * 4 / 3 : base;
    }
    return bytes;
}

void TextureCache::sweep() {
    ++_frame;
    if (_spare.keptUntil < _frame) _spare = {};
    for (auto place = _entries.begin(); place != _entries.end();) {
        Entry& entry = place->second;
        if (!entry.source.expired() && entry.keptUntil >= _frame) {
            ++place;
            continue;
        }
        if (!entry.hasMipmaps && 1U * entry.width * entry.height > MOST_PIXELS_TO_SHRINK) {
            _spare = std::move(entry);
            _spare.keptUntil = _frame + FRAMES_TO_KEEP_SPARE;
        }
        place = _entries.erase(place);
    }
}

}  // namespace platform
