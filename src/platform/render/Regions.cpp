#include "platform/render/Regions.h"

#include <limits>

namespace platform {
namespace {

/// Pixels that may be drawn in vain to save a rectangle: a rectangle of its own costs OpenGL a pass over its calls.
constexpr long long AFFORDABLE_WASTE = 32 * 32;

long long areaOf(const SDL_Rect& area) {
    return 1LL * area.w * area.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

long long wasteOfJoining(const SDL_Rect& a, const SDL_Rect& b) {
    return areaOf(joined(a, b)) - areaOf(a) - areaOf(b);
}

}  // namespace

void Regions::add(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    _rectangles[_count++] = area;
    // A join may bring the grown rectangle near another.
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t other = 0; other + 1 < _count && !joinedAny; ++other) {
            if (wasteOfJoining(_rectangles[other], _rectangles[_count - 1]) <= AFFORDABLE_WASTE) {
                joinInto(other, _count - 1);
                // The grown one goes last, to be tried against the rest.
                std::swap(_rectangles[other], _rectangles[_count - 1]);
                joinedAny = true;
            }
        }
    }
    if (_count > MOST_RECTANGLES) joinClosest();
}

void Regions::add(const Regions& other) {
    for (const SDL_Rect& area : other.get_rectangles()) add(area);
}

long long Regions::get_area() const {
    long long area = 0;
    for (const SDL_Rect& rectangle : get_rectangles()) area += areaOf(rectangle);
    return area;
}

void Regions::joinClosest() {
    std::size_t kept = 0, gone = 1;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < _count; ++a) {
        for (std::size_t b = a + 1; b < _count; ++b) {
            if (const long long waste = wasteOfJoining(_rectangles[a], _rectangles[b]); waste < leastWaste) {
                leastWaste = waste;
                kept = a;
                gone = b;
            }
        }
    }
    joinInto(kept, gone);
}

void Regions::joinInto(std::size_t kept, std::size_t gone) {
    _rectangles[kept] = joined(_rectangles[kept], _rectangles[gone]);
    _rectangles[gone] = _rectangles[--_count];
}

}  // namespace platform
