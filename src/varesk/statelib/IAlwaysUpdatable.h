#pragma once

namespace varesk {

/// Something that the state manager updates on every frame, after the screens, whichever screen is current.
class IAlwaysUpdatable {
public:
    virtual ~IAlwaysUpdatable() = default;
    virtual void update() = 0;
};

}  // namespace varesk
