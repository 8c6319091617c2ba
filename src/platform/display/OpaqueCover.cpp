/*
 * Works out, during one painting, which opaque pictures together hide everything below them.
 * `begin` sets the area and the path to the object where painting starts; then containers ask
 * `firstPaintedChild`, and clips and offers arrive in painting order. `finish` takes the offers
 * from the area, topmost first, until nothing is left uncovered. All of it is reckoned in whole
 * output pixels.
 */
#include "platform/display/OpaqueCover.h"

#include <algorithm>

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"
#include "platform/display/Sprite.h"

namespace platform {
namespace {

/// A cover is made of a few large pictures. Small ones would only cut what is uncovered into pieces.
constexpr long long LEAST_SHARE_OF_AREA = 16;
// Each cover can cut a piece into four, so this bounds the work.
constexpr std::size_t MOST_PIECES = 32;

}  // namespace

void OpaqueCover::begin(const Rectangle& area, const DisplayObject* lowest) {
    _path.clear();
    for (const DisplayObject* step = lowest; step; step = step->get_parent()) _path.push_back(step);
    std::ranges::reverse(_path);
    _pathStep = 0;
    _offers.clear();
    _clips.assign(1, PixelBox::around(area));
    // For an output of 1600 by 900 pixels, an offer must cover at least 90,000.
    _leastOffer = _clips.front().get_area() / LEAST_SHARE_OF_AREA;
}

// Follows the path in step with the painting. For a path of stage, panel and picture, the stage
// gets the panel and the panel the picture; the picture itself, and containers off the path, get
// null and are painted whole.
const DisplayObject* OpaqueCover::firstPaintedChild(const DisplayObject& container) {
    if (_pathStep >= _path.size() || _path[_pathStep] != &container) return nullptr;
    ++_pathStep;
    return _pathStep < _path.size() ? _path[_pathStep] : nullptr;
}

void OpaqueCover::offer(const DisplayObject& object, const Rectangle& box, const PaintState& state) {
    const Matrix& matrix = state.matrix;
    if (matrix.b != 0 || matrix.c != 0 || state.color.get_opacity() < 1) return;
    const PixelBox covered = PixelBox::surelyPaintedBy(matrix.transformBounds(box)).intersection(_clips.back());
    // The minimum of 1 keeps empty boxes out when the area is so small that its share rounds down
    // to 0.
    if (covered.get_area() >= std::max(_leastOffer, 1LL)) _offers.emplace_back(&object, covered);
}

void OpaqueCover::pushClip(const Rectangle& area) {
    // Cut by the clip around it, so an inner clip can only narrow, and popping restores the outer
    // one.
    _clips.push_back(PixelBox::around(area).intersection(_clips.back()));
}

void OpaqueCover::popClip() {
    // The first entry is the whole area and stays, as `finish` starts from it.
    if (_clips.size() > 1) _clips.pop_back();
}

const DisplayObject* OpaqueCover::finish() {
    _uncovered.assign(1, _clips.front());
    if (_uncovered.front().isEmpty()) return nullptr;
    // From the top down, as what is painted last is seen.
    for (auto offer = _offers.rbegin(); offer != _offers.rend(); ++offer) {
        // Too many pieces means giving up, and null lets the next painting leave out nothing.
        if (!takeOut(offer->second)) return nullptr;
        if (_uncovered.empty()) return offer->first;
    }
    return nullptr;
}

bool OpaqueCover::takeOut(const PixelBox& cover) {
    _pieces.clear();
    for (const PixelBox& piece : _uncovered) {
        const PixelBox cut = piece.intersection(cover);
        if (cut.isEmpty()) {
            _pieces.push_back(piece);
            continue;
        }
        // The strips above and below take the full width, those beside only the height of the cut,
        // so none overlap. Taking {20, 30, 80, 60} from {0, 0, 100, 100} leaves {0, 0, 100, 30},
        // {0, 60, 100, 100}, {0, 30, 20, 60} and {80, 30, 100, 60}.
        if (piece.top < cut.top) _pieces.push_back({piece.left, piece.top, piece.right, cut.top});
        if (cut.bottom < piece.bottom) _pieces.push_back({piece.left, cut.bottom, piece.right, piece.bottom});
        if (piece.left < cut.left) _pieces.push_back({piece.left, cut.top, cut.left, cut.bottom});
        if (cut.right < piece.right) _pieces.push_back({cut.right, cut.top, piece.right, cut.bottom});
    }
    if (_pieces.size() > MOST_PIECES) return false;
    std::swap(_uncovered, _pieces);
    return true;
}

}  // namespace platform
