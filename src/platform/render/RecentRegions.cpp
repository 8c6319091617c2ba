#include "platform/render/RecentRegions.h"

#include <algorithm>

namespace platform {

void RecentRegions::add(const Regions& regions) {
    _latest = (_latest + 1) % MOST_FRAMES;
    _frames[_latest] = regions;
    _count = std::min(_count + 1, MOST_FRAMES);
}

bool RecentRegions::gatherSince(int age, Regions& regions) const {
    // The buffer of age 1 holds the latest frame; each frame after the one it holds has changed it.
    if (age < 1 || static_cast<std::size_t>(age) - 1 > _count) return false;
    for (std::size_t back = 0; back + 1 < static_cast<std::size_t>(age); ++back) {
        regions.add(_frames[(_latest + MOST_FRAMES - back) % MOST_FRAMES]);
    }
    return true;
}

}  // namespace platform
