#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/PixelBox.h"

namespace platform {

class DisplayObject;
struct PaintState;

/// Watches a painting of the stage for the opaque parts of pictures, and finds the lowest picture from which up they
/// cover the whole output. A painting may leave out all that comes before such a picture of the painting before, on the
/// bet that the cover still stands; what the painting finds tells whether the bet held. Only a picture that is drawn
/// upright and fully opaque counts, so a cover that fades, turns or leaves a strip uncovered hides nothing.
class OpaqueCover {
public:
    /// Starts a painting of `area`, in output pixels, that leaves out what comes before `lowest`; all is painted
    /// without it.
    void begin(const Rectangle& area, const DisplayObject* lowest);
    /// For a container about to be painted: the child from which on it is painted, leaving out its own drawing and the
    /// children before; null to paint it whole.
    const DisplayObject* firstPaintedChild(const DisplayObject& container);
    /// Notes that `box`, in the object's own coordinates, is drawn opaque, unless `state` turns it or lets anything
    /// through.
    void offer(const DisplayObject& object, const Rectangle& box, const PaintState& state);
    void pushClip(const Rectangle& area);
    void popClip();
    /// After the painting: the lowest object from which up the opaque parts cover the whole area, or null.
    const DisplayObject* finish();

private:
    /// Takes `cover` from what is still uncovered. False when that would leave it in too many pieces to follow.
    bool takeOut(const PixelBox& cover);

    std::vector<const DisplayObject*> _path;  // From the stage down to what is painted first.
    std::size_t _pathStep = 0;
    std::vector<std::pair<const DisplayObject*, PixelBox>> _offers;
    std::vector<PixelBox> _clips, _uncovered, _pieces;
    long long _leastOffer = 0;
};

}  // namespace platform
