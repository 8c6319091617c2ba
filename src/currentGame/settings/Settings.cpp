/*
 * Derives game speed, starting money and battle animation times from the chosen options. Speed and
 * money come from one table, by difficulty and by whether the member is a computer. Animation
 * times are fixed, except that `fastCPUMoves` shortens them for computers.
 */
#include "currentGame/settings/Settings.h"

#include "currentGame/settings/StaticSettings.h"

namespace currentGame {
namespace {

struct Handicap {
    // Milliseconds per game second, so a smaller number means faster earning: on easy a human's
    // game second lasts 0.5 real seconds and a computer's 2.
    double timeUnit;
    double moneyFactor;
};

// The rows follow the order of `DifficultyMode`, which `indexOf()` relies on.
const Handicap& handicapOf(DifficultyMode difficulty, bool isCpu) {
    static constexpr struct {
        Handicap human, computer;
    } TABLE[] = {
        {{500, 48}, {2000, 0.5}},  // easy
        {{1000, 24}, {1200, 1}},   // normal
        {{1200, 12}, {1000, 5}},   // hard
        {{2000, 1}, {800, 10}},    // iron man
    };
    const auto& row = TABLE[indexOf(difficulty)];
    return isCpu ? row.computer : row.human;
}

// One time replaces them all: an attack drops from 1 second to 0.1, a bonus cell from 0.2 to 0.1.
double animationTime(bool hurried, double seconds) {
    return hurried ? StaticSettings::AI_ACCELERATED_ACTION_TIME : seconds;
}

}  // namespace

double Settings::getUpdateTimeUnit(bool isCpu) const {
    return handicapOf(difficulty, isCpu).timeUnit;
}

double Settings::getMoneyMultiplier(bool isCpu) const {
    return handicapOf(difficulty, isCpu).moneyFactor;
}

double Settings::getMovementTimePerNode(bool isCpu) const {
    return animationTime(isCpu && fastCPUMoves, StaticSettings::MOVE_PER_NODE_ANIMATION_TIME);
}

double Settings::getAttackTime(bool isCpu) const {
    return animationTime(isCpu && fastCPUMoves, StaticSettings::ATTACK_ANIMATION_TIME);
}

double Settings::getAttackStartBonusCellTime(bool isCpu) const {
    return animationTime(isCpu && fastCPUMoves, StaticSettings::ATTACK_START_BONUS_CELL_TIME);
}

double Settings::getAttackBonusCellTime(bool isCpu) const {
    return animationTime(isCpu && fastCPUMoves, StaticSettings::ATTACK_BONUS_CELL_TIME);
}

}  // namespace currentGame
