#include "platform/render/Damage.h"

#include <algorithm>

#include "platform/render/DrawList.h"

namespace platform {
namespace {

/// Beyond this many calls gone or new, finding the rest would cost more than drawing everything.
constexpr int MOST_EDITS = 300;

}  // namespace

bool Damage::isKept(std::size_t shownCall, std::size_t nextCall) const {
    return _next->drawsAlike(nextCall, *_shown, shownCall) &&
           !std::ranges::binary_search(_written, _next->textureOf(nextCall));
}

bool Damage::find(const DrawList& shown, const DrawList& next, std::span<SDL_Texture* const> written) {
    _shown = &shown;
    _next = &next;
    _written.assign(written.begin(), written.end());
    std::ranges::sort(_written);
    _regions.clear();

    std::size_t shownEnd = shown.get_callCount(), nextEnd = next.get_callCount();
    _start = 0;
    while (_start < shownEnd && _start < nextEnd && isKept(_start, _start)) ++_start;
    while (shownEnd > _start && nextEnd > _start && isKept(shownEnd - 1, nextEnd - 1)) --shownEnd, --nextEnd;
    _opaqueAbove.clear();
    for (std::size_t call = nextEnd; call < next.get_callCount(); ++call) {
        if (!SDL_RectEmpty(&next.opaqueOf(call))) _opaqueAbove.push_back(next.opaqueOf(call));
    }
    return matchMiddle(shownEnd, nextEnd);
}

void Damage::mark(SDL_Rect bounds) {
    // What an opaque call covers all across, or all the way down, is cut off; what it covers whole is nothing.
    for (const SDL_Rect& opaque : _opaqueAbove) {
        const int left = std::max(bounds.x, opaque.x), right = std::min(bounds.x + bounds.w, opaque.x + opaque.w);
        const int top = std::max(bounds.y, opaque.y), bottom = std::min(bounds.y + bounds.h, opaque.y + opaque.h);
        if (left >= right || top >= bottom) continue;
        if (left == bounds.x && right == bounds.x + bounds.w) {
            if (top == bounds.y && bottom == bounds.y + bounds.h) return;
            // A rectangle is left only where the opaque part reaches one end.
            if (top == bounds.y) bounds = {bounds.x, bottom, bounds.w, bounds.y + bounds.h - bottom};
            if (bottom == bounds.y + bounds.h) bounds.h = top - bounds.y;
        } else if (top == bounds.y && bottom == bounds.y + bounds.h) {
            if (left == bounds.x) bounds = {right, bounds.y, bounds.x + bounds.w - right, bounds.h};
            if (right == bounds.x + bounds.w) bounds.w = left - bounds.x;
        }
    }
    _regions.add(bounds);
}

// The greedy search for the shortest edit script, walking diagonals of the grid of shown calls against next calls.
bool Damage::matchMiddle(std::size_t shownEnd, std::size_t nextEnd) {
    const int shownCount = static_cast<int>(shownEnd - _start), nextCount = static_cast<int>(nextEnd - _start);
    if (std::abs(shownCount - nextCount) > MOST_EDITS) return false;
    const int mostEdits = std::min(shownCount + nextCount, MOST_EDITS);
    const int offset = mostEdits + 1;
    _ends.assign(static_cast<std::size_t>(2 * offset + 1), 0);
    _trace.clear();
    const auto end = [&](int diagonal) -> int& { return _ends[static_cast<std::size_t>(diagonal + offset)]; };

    int edits = 0;
    for (bool reached = false; !reached; ++edits) {
        if (edits > mostEdits) return false;
        for (int diagonal = -edits; diagonal <= edits && !reached; diagonal += 2) {
            const bool fromAbove = diagonal == -edits || (diagonal != edits && end(diagonal - 1) < end(diagonal + 1));
            int x = fromAbove ? end(diagonal + 1) : end(diagonal - 1) + 1, y = x - diagonal;
            while (x < shownCount && y < nextCount && isKept(_start + x, _start + y)) ++x, ++y;
            end(diagonal) = x;
            reached = x >= shownCount && y >= nextCount;
        }
        for (int diagonal = -edits; diagonal <= edits; ++diagonal) _trace.push_back(end(diagonal));
    }

    // Back from the end: each edit is a call of one list that the other lacks.
    int x = shownCount, y = nextCount;
    for (--edits; edits > 0; --edits) {
        const int diagonal = x - y;
        const bool fromAbove = diagonal == -edits || (diagonal != edits && tracedEnd(edits - 1, diagonal - 1) <
                                                                               tracedEnd(edits - 1, diagonal + 1));
        const int previousDiagonal = fromAbove ? diagonal + 1 : diagonal - 1;
        const int previousX = tracedEnd(edits - 1, previousDiagonal), previousY = previousX - previousDiagonal;
        if (fromAbove) {
            mark(_next->boundsOf(_start + previousY));
        } else {
            mark(_shown->boundsOf(_start + previousX));
        }
        x = previousX;
        y = previousY;
    }
    return true;
}

}  // namespace platform
