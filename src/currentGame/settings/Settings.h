#pragma once

#include "currentGame/settings/DifficultyMode.h"

namespace currentGame {

/// The player's options and the difficulty of the current game. Every field is saved with the player record.
struct Settings {
    DifficultyMode difficulty = DifficultyMode::DIFFICULT_NORMAL;

    bool musicEnabled = true;
    bool sfxEnabled = true;
    double musicVolume = 0.7;
    double sfxVolume = 0.7;

    double scrollSpeed = 2;
    double scrollStopSpeed = 1;
    double scrollMaxSpeed = 30;
    double scrollEasingFactor = 1.5;

    bool fastCPUMoves = false;
    bool cheat_aiDontAttack = false;
    bool cheat_acceleratedTime = false;
    bool cheat_skipTutorial = false;

    double playerStrategicAttackMinMinutes = 0.1;
    double playerStrategicAttackMaxMinutes = 0.15;
    double aiStrategicAttackMinMinutes = 1;
    double aiStrategicAttackMaxMinutes = 3;

    /// Milliseconds that one game second lasts.
    double getUpdateTimeUnit(bool isCpu) const;
    /// Real seconds per game second.
    double getTimeCorrectionMultiplier(bool isCpu) const { return getUpdateTimeUnit(isCpu) / 1000; }
    /// Factor on a member's base money at a fresh start.
    double getMoneyMultiplier(bool isCpu) const;

    // Animation times of the hex battle, in seconds.
    double getMovementTimePerNode(bool isCpu) const;
    double getAttackTime(bool isCpu) const;
    double getAttackStartBonusCellTime(bool isCpu) const;
    double getAttackBonusCellTime(bool isCpu) const;

    bool operator==(const Settings&) const = default;
};

}  // namespace currentGame
