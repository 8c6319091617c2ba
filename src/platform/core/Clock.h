#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// The one source of time. It stands for the machine, so it outlives the singletons: a test that closes the game,
/// lets a night pass and starts it again keeps the same clock.
class Clock {
public:
    static Clock& get_instance();

    /// Milliseconds since the program started. Never goes back, and keeps counting while the machine sleeps.
    std::int64_t get_runTime() const;
    /// Milliseconds since 1970. The player can set it either way.
    std::int64_t get_wallTime() const;

    /// Stops the clock at the given wall time and run time 0; from now on only `advance` moves it.
    void makeVirtual(std::int64_t wallTime);
    void makeReal() { _virtual.reset(); }
    /// Moves both times of a virtual clock.
    void advance(std::int64_t milliseconds);
    /// Moves only the wall time of a virtual clock, as a player who sets the date does.
    void shiftWallTime(std::int64_t milliseconds);

private:
    struct Times {
        std::int64_t run;
        std::int64_t wall;
    };

    Clock();

    std::int64_t _start;
    std::optional<Times> _virtual;
};

inline std::int64_t runTime() {
    return Clock::get_instance().get_runTime();
}

inline std::int64_t wallTime() {
    return Clock::get_instance().get_wallTime();
}

}  // namespace platform
