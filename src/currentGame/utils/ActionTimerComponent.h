#pragma once

#include <array>

#include "currentGame/idle/utils/IdleUpgrator.h"
#include "currentGame/utils/SimpleTimerComponent.h"
#include "varesk/config/CSVRow.h"

namespace currentGame {

/// A member's organization timer. Its length grows with the provinces owned, and each quarter of its progress is
/// worth a step of battle bonus.
class ActionTimerComponent : public SimpleTimerComponent {
public:
    static constexpr std::array<double, 4> upLevels{0.25, 0.5, 0.75, 1};
    static constexpr std::array<double, 4> downLevels{0.75, 0.5, 0.25, 0};

    /// Takes the length curve from the member's table row.
    explicit ActionTimerComponent(const varesk::CSVRow& row);

    /// Starts with the length for `level` provinces.
    void start(double level) override;
    /// Starts again without a new length. A timer that ran out meanwhile gets a short grace.
    void resume(bool human);
    /// Restores a saved due moment, unless that is `NEVER_ARMED`, with the length that it was armed with. Like any
    /// moment, it is held within the length of now.
    void restartFrom(double savedDue, double length);
    /// The length for `level` provinces.
    double get_lengthFor(double level) const { return _upgrator.getUpgradeCost(level); }
    /// The longest length for any number of provinces up to `highestLevel`.
    double get_longestLength(int highestLevel) const;

    /// How many of the quarter marks the progress has reached, 0 to 4.
    int get_currentLevel() const;
    double get_secondsToNextLevel() const;
    double get_secondsToPreviousLevel() const;

private:
    IdleUpgrator _upgrator;
};

}  // namespace currentGame
