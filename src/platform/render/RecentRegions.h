#pragma once

#include <array>
#include <cstddef>

#include "platform/render/Regions.h"

namespace platform {

/// What the latest frames drew anew, so that a back buffer that holds an older frame can be brought up to date.
class RecentRegions {
public:
    /// A frame that drew only `regions`.
    void add(const Regions& regions);
    /// A frame that drew everything.
    void addWhole() { _count = 0; }
    /// Adds to `regions` what changed since the frame of that age was drawn. False when that is not known.
    [[nodiscard]] bool gatherSince(int age, Regions& regions) const;

private:
    /// Drivers keep two or three buffers, and a frame that repeats what shows is not drawn.
    static constexpr std::size_t MOST_FRAMES = 4;

    std::array<Regions, MOST_FRAMES> _frames;
    std::size_t _latest = 0, _count = 0;  // The frames known since the latest that drew everything.
};

}  // namespace platform
