#pragma once

namespace currentGame {

/// A countdown on the wall clock. It keeps its due moment as an absolute time, so it runs on while the game is
/// closed, and also while it is stopped: stopping only keeps it from being due.
///
/// The due moment is never further from now than the whole length. Whenever the timer is read with the clock behind
/// that (a clock that ran fast when the timer was armed, or that was set back since), the moment comes back to now
/// plus the length. So a session with a clock a year fast holds nothing back for a year once the clock is right.
class SimpleTimerComponent {
public:
    /// The due moment of a timer that is not armed. It counts as long past.
    static constexpr double NEVER_ARMED = -1;

    virtual ~SimpleTimerComponent() = default;

    /// Does nothing while the timer is started; `stop()` it first to get a new length.
    virtual void start(double seconds);
    void stop() { _started = false; }
    void reset();
    /// Puts the due moment off by `seconds`.
    void rewind(double seconds) { _actionTime += seconds; }
    void finishNow() { _actionTime = get_currentTime(); }

    bool isDue() const;
    double get_secondsLeft() const;
    /// 0 with the whole length left, 1 at the due moment.
    double get_progress() const;
    double set_progress(double progress);

    double get_totalSeconds() const { return _totalSeconds; }
    bool get_started() const { return _started; }
    /// The due moment in seconds since 1970.
    double get_actionTime() const { return dueMoment(); }
    /// The wall clock in seconds since 1970.
    static double get_currentTime();

protected:
    /// The due moment, first brought within the length of now.
    double dueMoment() const;

    /// Below 0 while the timer has no length yet.
    double _totalSeconds = -1;
    bool _started = false;
    /// Mutable, as every reading brings it within the length of now.
    mutable double _actionTime = NEVER_ARMED;
};

}  // namespace currentGame
