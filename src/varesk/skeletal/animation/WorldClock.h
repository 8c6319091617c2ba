#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "varesk/skeletal/animation/IAnimatable.h"

namespace varesk::skeletal {

/// Moves everything that is registered with it, in the order of registration. It owns nothing: what dies drops out.
class WorldClock final : public IAnimatable {
public:
    /// The one clock of the game, which the state manager advances every frame.
    static WorldClock& clock();
    WorldClock();

    /// Ignores null and what is already there.
    void add(const std::shared_ptr<IAnimatable>& animatable);
    void remove(const std::shared_ptr<IAnimatable>& animatable);
    bool contains(const std::shared_ptr<IAnimatable>& animatable) const;
    /// A step that is under way still reaches the rest of the former entries.
    void clear();
    int animCount() const;

    double get_timeScale() const { return _timeScale; }
    void set_timeScale(double scale) { _timeScale = scale > 0 ? scale : 0; }
    /// The run time of the last measured step, in milliseconds.
    std::int64_t get_time() const { return _time; }

    /// Negative seconds stand for the time since the last such call.
    void advanceTime(double seconds) override;

private:
    using List = std::vector<std::weak_ptr<IAnimatable>>;

    std::shared_ptr<List> _animatableList = std::make_shared<List>();
    double _timeScale = 1;
    std::int64_t _time;
};

}  // namespace varesk::skeletal
