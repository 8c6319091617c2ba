/*
 * Turns painting calls into a list of textured triangles and later plays that list, whole or in
 * parts, through SDL's renderer. A draw is first tested against the innermost clip, then laid down
 * as one or more passes; neighbouring calls with the same texture, blend and clip share a batch,
 * so that they go to SDL together. `begin` has to come before the first draw, since it sets the
 * bottom clip that the tests read. Along with its vertices a call records which pixels it may
 * change and which it surely covers, from which two frames can be compared.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Numbers.h"
#include "platform/display/Artwork.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PixelBox.h"
#include "platform/render/StillLayers.h"

namespace platform {
namespace {

using Patch = TextureCache::Patch;

/// Less than this rounds to nothing in an eight-bit channel.
constexpr double FAINTEST = 0.5 / 255;
// Two triangles without an index buffer, so two corners are stored twice. Call n starts at vertex
// 6n; comparing and submitting calls both rely on that.
constexpr std::size_t VERTICES_PER_CALL = 6;

// A share of 0.5 gives 128. Shares below 0 or above 1 end at 0 or 255, which lets callers pass
// negative amounts for channels that a pass should leave alone.
Uint8 toByte(double share) {
    return static_cast<Uint8>(std::clamp(toInt(share * 255 + 0.5), 0, 255));
}

// SDL_RenderGeometry expects texture coordinates from 0 to 1, so an excess from rounding is cut
// off here.
SDL_Vertex vertex(Point position, SDL_Color color, double u, double v) {
    return {{static_cast<float>(position.x), static_cast<float>(position.y)},
            color,
            {static_cast<float>(std::clamp(u, 0.0, 1.0)), static_cast<float>(std::clamp(v, 0.0, 1.0))}};
}

SDL_Rect pixelsOf(const Rectangle& area) {
    return {toInt(area.x), toInt(area.y), toInt(area.width), toInt(area.height)};
}

// The far edges are summed in 64 bits, as x + w may not fit an int.
PixelBox boxOf(const SDL_Rect& pixels) {
    return {pixels.x, pixels.y, 1LL * pixels.x + pixels.w, 1LL * pixels.y + pixels.h};
}

/// A pixel is drawn when its middle is covered, so these are all that the triangles can reach. They are met with the
/// clip before they become whole numbers, since a corner far off the window may lie beyond all of those.
SDL_Rect pixelsCovered(std::span<const SDL_Vertex> vertices, const SDL_Rect& clip) {
    double left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& vertex : vertices.subspan(1)) {
        left = std::min<double>(left, vertex.position.x);
        right = std::max<double>(right, vertex.position.x);
        top = std::min<double>(top, vertex.position.y);
        bottom = std::max<double>(bottom, vertex.position.y);
    }
    // Edges at 10.2 and 20.6 within a clip from 0 to 100 become 10 and 21, a width of 11.
    left = std::max(std::floor(left), 1.0 * clip.x);
    top = std::max(std::floor(top), 1.0 * clip.y);
    right = std::min(std::ceil(right), 1.0 * clip.x + clip.w);
    bottom = std::min(std::ceil(bottom), 1.0 * clip.y + clip.h);
    // Put as a negation so that an edge that is not a number gives the empty rectangle too.
    if (!(left < right && top < bottom)) return {};
    return {toInt(left), toInt(top), toInt(right - left), toInt(bottom - top)};
}

}  // namespace

void DrawList::begin(const Rectangle& area) {
    clear();
    _clips.assign(1, area);
}

SDL_Rect DrawList::get_area() const {
    return pixelsOf(_clips.front());
}

// The clips stay as they are, because `drawImage` also clears in the middle of a frame, while
// pushed clips are still in force.
void DrawList::clear() {
    _vertices.clear();
    _batches.clear();
    _calls.clear();
}

bool DrawList::reaches(const Rectangle& target, const Matrix& matrix) const {
    const Rectangle bounds = matrix.transformBounds(target);
    // The sum is not finite if either edge is infinite or not a number, so one test rejects both
    // before such a corner gets into the vertices.
    return !bounds.isEmpty() && std::isfinite(bounds.get_right() + bounds.get_bottom()) &&
           bounds.intersects(_clips.back());
}

bool DrawList::hidesAllBeneath(const Rectangle& target, const PaintState& state) const {
    // A turned or skewed picture does not fill its bounding box, so only an upright one can count.
    if (state.color.get_opacity() < 1 || state.matrix.b != 0 || state.matrix.c != 0) return false;
    const PixelBox painted = PixelBox::surelyPaintedBy(state.matrix.transformBounds(target));
    // The picture shows only within the current clip, so under a pushed clip that is smaller than
    // the frame's area this is false.
    return painted.intersection(boxOf(pixelsOf(_clips.back()))).contains(boxOf(get_area()));
}

void DrawList::addQuad(const Patch& patch, const Matrix& matrix, Rgb color, double alpha, Blend blend) {
    if (_batches.empty() || _batches.back().texture != patch.texture || _batches.back().blend != blend ||
        _batches.back().clip != _clips.back()) {
        // The batch starts where the vertices now end, so batches follow one another without gaps
        // and in the order of drawing.
        _batches.push_back({patch.texture, blend, _clips.back(), _vertices.size(), 0});
    }
    // Textures and output are premultiplied, so the tint's channels are scaled by alpha too. A
    // multiplier above 1 is capped: 1.5 at alpha 0.5 gives 128 here, and `addRecoloured` brings in
    // the other 0.5 with a pass of its own, which gives 64.
    const auto premultiply = [alpha](double channel) { return toByte(std::min(channel, 1.0) * alpha); };
    const SDL_Color tint{premultiply(color.red), premultiply(color.green), premultiply(color.blue), toByte(alpha)};
    const auto corner = [&](double across, double down) {
        const Point point{patch.place.x + across * patch.place.width, patch.place.y + down * patch.place.height};
        return vertex(matrix.transformPoint(point), tint, patch.used.x + across * patch.used.width,
                      patch.used.y + down * patch.used.height);
    };
    const SDL_Vertex topRight = corner(1, 0), bottomLeft = corner(0, 1);
    _vertices.insert(_vertices.end(), {corner(0, 0), topRight, bottomLeft, topRight, corner(1, 1), bottomLeft});
    _batches.back().count += VERTICES_PER_CALL;
    // Taken only after the insertion, which may move the vertices elsewhere in memory.
    const std::span<const SDL_Vertex> added(_vertices.end() - VERTICES_PER_CALL, _vertices.end());
    _calls.push_back({_batches.size() - 1, pixelsCovered(added, pixelsOf(_clips.back())), {}});
}

void DrawList::addRecoloured(const Patch& patch, const PaintState& state) {
    const ColorTransform& color = state.color;
    const double alpha = color.get_opacity();
    addQuad(patch, state.matrix, {color.redMultiplier, color.greenMultiplier, color.blueMultiplier}, alpha,
            Blend::OVER);

    // A vertex's colour can only darken, so the rest of the transform is added to or taken from what is now there.
    const auto addPass = [&](Rgb amount, Blend blend) {
        // With a red multiplier of 1.5, a red offset of -51 and the other channels unchanged, the
        // ADD pass adds 0.5 of red, the ADD_SILHOUETTE pass is left out as its largest amount is
        // 0, and the last pass takes away 0.2 of red.
        if (std::max({amount.red, amount.green, amount.blue}) < FAINTEST) return;
        addQuad(patch, state.matrix, amount, alpha, blend);
    };
    const Rgb offset{color.redOffset / 255, color.greenOffset / 255, color.blueOffset / 255};
    addPass({color.redMultiplier - 1, color.greenMultiplier - 1, color.blueMultiplier - 1}, Blend::ADD);
    // Offsets do not depend on the texture's colour, only on where it is opaque, hence the
    // silhouettes. With offsets of both signs both passes run, and in each the channels of the
    // wrong sign become 0.
    addPass(offset, Blend::ADD_SILHOUETTE);
    addPass({-offset.red, -offset.green, -offset.blue}, Blend::SUBTRACT_SILHOUETTE);
}

void DrawList::drawImage(const BitmapData& image, const Rectangle& source, const Rectangle& target,
                         const PaintState& state) {
    if (image.get_rect().isEmpty() || !reaches(target, state.matrix)) return;
    // An opaque picture over the whole area makes the earlier calls pointless, so they are dropped
    // before its own are added.
    if (image.get_isOpaque() && hidesAllBeneath(target, state)) clear();
    const double width = image.get_width(), height = image.get_height();
    const Rectangle used{source.x / width, source.y / height, source.width / width, source.height / height};
    // Remembers the first pass, as `addRecoloured` may add several calls.
    const std::size_t call = _calls.size();
    addRecoloured({_textures->patchFor(image).texture, used, target}, state);
    const auto opaque = image.get_opaqueRect();
    if (!opaque || _calls.size() == call) return;
    // The opaque part of the picture that lies in the source, where the target shows it.
    const Rectangle shown = opaque->intersection(source);
    if (shown.isEmpty()) return;
    const double across = target.width / source.width, down = target.height / source.height;
    // If a source 100 wide starting at 0 is shown 200 wide, an opaque part from 10 to 60 lies 20
    // to 120 into the target.
    const Rectangle area{target.x + (shown.x - source.x) * across, target.y + (shown.y - source.y) * down,
                         shown.width * across, shown.height * down};
    // The first pass is the one over what lies beneath; the others add to it or take from it.
    noteOpaque(call, area, state);
}

void DrawList::noteOpaque(std::size_t call, const Rectangle& area, const PaintState& state) {
    if (state.color.get_opacity() < 1 || state.matrix.b != 0 || state.matrix.c != 0) return;
    // Within the pixels that the clip lets through, as the call is drawn with it.
    const PixelBox painted = PixelBox::surelyPaintedBy(state.matrix.transformBounds(area));
    const PixelBox inside = painted.intersection(boxOf(pixelsOf(_clips.back())));
    if (inside.isEmpty()) return;
    _calls[call].opaque = {toInt(inside.left), toInt(inside.top), toInt(inside.right - inside.left),
                           toInt(inside.bottom - inside.top)};
}

void DrawList::fillRect(const Rectangle& target, std::uint32_t color, double alpha, const PaintState& state) {
    ColorTransform result = state.color;
    result.concat(ColorTransform::tint(color));
    alpha *= result.get_opacity();
    // A fill too faint to change a byte adds no call at all.
    if (alpha < FAINTEST || !reaches(target, state.matrix)) return;
    // Without a texture the colour is the same all over, so multiplier and offset fold into one
    // tint and a single pass is enough.
    addQuad({nullptr, {}, target}, state.matrix,
            {result.redMultiplier + result.redOffset / 255, result.greenMultiplier + result.greenOffset / 255,
             result.blueMultiplier + result.blueOffset / 255},
            alpha, Blend::OVER);
    // The state's opacity is already part of `alpha`, so a fresh colour transform is passed on. An
    // alpha of 0.999 becomes the byte 255 and thus counts as opaque.
    if (toByte(alpha) == SDL_ALPHA_OPAQUE) noteOpaque(_calls.size() - 1, target, {state.matrix, {}, nullptr});
}

void DrawList::drawArtwork(const Artwork& artwork, const PaintState& state) {
    const auto ink = artwork.get_inkBounds();
    if (!ink || !reaches(*ink, state.matrix)) return;
    PaintState placed = state;
    Matrix& matrix = placed.matrix;
    if (matrix.b == 0 && matrix.c == 0) {
        // Upright artwork is copied pixel for pixel.
        matrix.tx = std::round(matrix.tx);
        matrix.ty = std::round(matrix.ty);
    }
    // The lengths of the matrix's two axes, which turning leaves alone: a quarter turn at double
    // size has a = 0 and b = 2, and still gives 2.
    const Point scale{std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
    addRecoloured(_textures->patchFor(artwork, scale), placed);
}

bool DrawList::drawsAlike(std::size_t call, const DrawList& other, std::size_t otherCall) const {
    // Batches are compared by what they hold, since equal calls may sit in batches with different
    // numbers in the two lists.
    const Batch &batch = _batches[_calls[call].batch], &otherBatch = other._batches[other._calls[otherCall].batch];
    return batch.texture == otherBatch.texture && batch.blend == otherBatch.blend && batch.clip == otherBatch.clip &&
           std::memcmp(&_vertices[call * VERTICES_PER_CALL], &other._vertices[otherCall * VERTICES_PER_CALL],
                       VERTICES_PER_CALL * sizeof(SDL_Vertex)) == 0;
}

void DrawList::submit(SDL_Renderer& renderer, const Batch& batch, const SDL_Rect& clip,
                      std::span<const SDL_Vertex> vertices) const {
    // OVER keeps what the source's alpha lets through. The other blends add to or take from the
    // colour there and leave its alpha as it was.
    const bool over = batch.blend == Blend::OVER;
    const auto kept = over ? SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA : SDL_BLENDFACTOR_ONE;
    const auto operation =
        batch.blend == Blend::SUBTRACT_SILHOUETTE ? SDL_BLENDOPERATION_REV_SUBTRACT : SDL_BLENDOPERATION_ADD;
    const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, kept, operation, over ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO, kept, operation);
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    if (batch.texture) {
        SDL_SetTextureBlendMode(batch.texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer, mode);
    }
    SDL_RenderSetClipRect(&renderer, &clip);
    const bool silhouette = batch.blend == Blend::ADD_SILHOUETTE || batch.blend == Blend::SUBTRACT_SILHOUETTE;
    // Set back right after drawing, because ordinary passes use the same texture.
    if (silhouette) showAsSilhouette(*batch.texture, true);
    SDL_RenderGeometry(&renderer, batch.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
    if (silhouette) showAsSilhouette(*batch.texture, false);
}

void DrawList::submit(SDL_Renderer& renderer, std::size_t first, std::size_t last) const {
    const std::size_t firstVertex = first * VERTICES_PER_CALL;
    // Compared before multiplying, as six times the default SIZE_MAX would overflow.
    const std::size_t lastVertex = last >= _calls.size() ? _vertices.size() : last * VERTICES_PER_CALL;
    for (const Batch& batch : _batches) {
        // A range may start inside a batch: with vertices 12 to 30 and a first call of 3, drawing
        // starts at 18.
        const std::size_t from = std::max(batch.first, firstVertex);
        const std::size_t end = std::min(batch.first + batch.count, lastVertex);
        if (from < end) submit(renderer, batch, pixelsOf(batch.clip), {&_vertices[from], end - from});
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
}

void DrawList::submitWithin(SDL_Renderer& renderer, std::span<const SDL_Rect> regions, const StillLayers& beneath) {
    const std::size_t first = std::min(beneath.get_callCount(), _calls.size());
    for (const SDL_Rect& region : regions) {
        // Needed anew for each region, since submitting a batch replaces the clip.
        SDL_RenderSetClipRect(&renderer, &region);
        if (first > 0) {
            beneath.drawWithin(renderer, region);
        } else {
            // Without blending the black replaces the old pixels, so nothing of an earlier frame
            // shines through.
            SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
            SDL_RenderFillRect(&renderer, &region);
        }

        std::size_t call = first;
        for (std::size_t index = call < _calls.size() ? _calls[call].batch : _batches.size(); index < _batches.size();
             ++index) {
            const Batch& batch = _batches[index];
            const SDL_Rect batchClip = pixelsOf(batch.clip);
            SDL_Rect clip{};
            const bool reachesRegion = SDL_IntersectRect(&batchClip, &region, &clip);
            _picked.clear();
            // Runs on even when the batch misses the region, because `call` must reach the next
            // batch's first call.
            for (; call < _calls.size() && _calls[call].batch == index; ++call) {
                if (!reachesRegion || !SDL_HasIntersection(&_calls[call].bounds, &region)) continue;
                const auto vertices = _vertices.begin() + static_cast<std::ptrdiff_t>(call * VERTICES_PER_CALL);
                _picked.insert(_picked.end(), vertices, vertices + VERTICES_PER_CALL);
            }
            if (!_picked.empty()) submit(renderer, batch, clip, _picked);
        }
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
}

}  // namespace platform
