#pragma once

#include <optional>

#include "currentGame/types/EnumTags.h"
#include "currentGame/utils/SimpleTimerComponent.h"

namespace currentGame {

enum class PowerUpType { POWERUP_ATTACK, POWERUP_DEFENSE, POWERUP_BUILD_TIME, POWERUP_CRITICAL };

constexpr auto tagsOf(PowerUpType) {
    return tags("POWERUP_ATTACK", "POWERUP_DEFENSE", "POWERUP_BUILD_TIME", "POWERUP_CRITICAL");
}

/// A boost that is in force until the given number of seconds after it was first consumed.
class PowerUp {
public:
    PowerUp(PowerUpType type, double seconds, double strength) : _type(type), _seconds(seconds), _strength(strength) {}

    bool isActive() const { return _timer && !_timer->isDue(); }
    void consume() {
        if (_timer) _timer->start(_seconds);
    }
    void destroy() { _timer.reset(); }

    PowerUpType get_type() const { return _type; }
    double get_strength() const { return _strength; }

private:
    PowerUpType _type;
    double _seconds;
    double _strength;
    std::optional<SimpleTimerComponent> _timer{std::in_place};  ///< None once destroyed.
};

}  // namespace currentGame
