#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "platform/render/Regions.h"

namespace platform {

class DrawList;

/// Finds where a frame's draw calls differ from those of the frame on screen. The calls that both frames make in the
/// same order are left alone; every other call, gone or new, marks the pixels it covers. A pixel outside those sees
/// the same calls in the same order in both frames, and so shows the same. So does a pixel that one of the top calls
/// that both frames share paints opaque: a change beneath such a call, as a flag waving under a window, marks nothing.
class Damage {
public:
    /// The regions where `next` draws otherwise than `shown`, given the textures that have had new pixels since `shown`
    /// was drawn. False when the calls differ too much to be worth telling apart.
    [[nodiscard]] bool find(const DrawList& shown, const DrawList& next, std::span<SDL_Texture* const> written);
    const Regions& get_regions() const { return _regions; }
    /// How many bottom calls of `next` draw as those of `shown`, textures included; known also when `find` is false.
    std::size_t get_keptAtBottom() const { return _start; }

private:
    bool isKept(std::size_t shownCall, std::size_t nextCall) const;
    /// Marks the pixels of a call gone or new, less those that a shared call above paints opaque.
    void mark(SDL_Rect bounds);
    /// The calls that the shortest edit from the one span of calls to the other leaves alone.
    bool matchMiddle(std::size_t shownEnd, std::size_t nextEnd);
    int tracedEnd(int edits, int diagonal) const {
        return _trace[static_cast<std::size_t>(edits * edits + diagonal + edits)];
    }

    const DrawList* _shown = nullptr;
    const DrawList* _next = nullptr;
    std::vector<SDL_Texture*> _written;
    std::size_t _start = 0;  // Both lists' calls before this are kept.
    /// How far along the shown calls each diagonal of the search has got, and that after each number of edits.
    std::vector<int> _ends, _trace;
    std::vector<SDL_Rect> _opaqueAbove;  // What the top calls that both frames share paint opaque.

    Regions _regions;
};

}  // namespace platform
