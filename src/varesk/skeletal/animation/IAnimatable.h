#pragma once

namespace varesk::skeletal {

/// Something that a `WorldClock` can move.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    virtual void advanceTime(double seconds) = 0;
};

}  // namespace varesk::skeletal
