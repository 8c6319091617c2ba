#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <span>

namespace platform {

/// A few rectangles of output pixels that together cover all that was added to them. A rectangle that lies close to
/// another is joined with it, so that two changes far apart stay apart and the list stays short.
class Regions {
public:
    void clear() { _count = 0; }
    void add(const SDL_Rect& area);
    void add(const Regions& other);

    std::span<const SDL_Rect> get_rectangles() const { return {_rectangles.data(), _count}; }
    bool get_isEmpty() const { return _count == 0; }
    /// The pixels covered, those where rectangles overlap counted once for each.
    long long get_area() const;

private:
    static constexpr std::size_t MOST_RECTANGLES = 16;

    /// Joins the two whose join wastes the fewest pixels.
    void joinClosest();
    void joinInto(std::size_t kept, std::size_t gone);

    std::array<SDL_Rect, MOST_RECTANGLES + 1> _rectangles{};
    std::size_t _count = 0;
};

}  // namespace platform
