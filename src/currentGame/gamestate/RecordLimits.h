#pragma once

/// The bounds of what play can put into the player record and the member snapshots. Each lies far above what years
/// of play make (docs/balance.md tells what play reaches), so that a number beyond one can only come from damage,
/// and no save of real play is ever refused.
namespace currentGame::RecordLimits {

/// Money and incomes. The richest member of a long game holds some 1e14; the display's suffixes end at 1e30.
inline constexpr double MAX_AMOUNT = 1e30;
/// Units of one kind. The queue trains one at a time, a few a minute at most.
inline constexpr double MAX_UNITS = 1e10;
/// Building levels and purchase quantities. Prices grow so fast that no money in reach buys a thousand levels.
inline constexpr int MAX_LEVEL = 1'000'000;
/// Game seconds of training left in one slot.
inline constexpr double MAX_TRAINING_SECONDS = 1e12;
/// Diamonds. Fifteen every ten minutes of videos come to less than a million a year.
inline constexpr double MAX_DIAMONDS = 1e9;
/// Restart coins. Each costs 5 % more income than the one before: a long game earns some two hundred, and a
/// thousand would take an income of 1e27 a second.
inline constexpr double MAX_RESTART_COINS = 1000;
/// Dates in milliseconds since 1970: a hundred million days, beyond any clock.
inline constexpr double LATEST_DATE = 8.64e15;
/// Seconds that a due moment may lie ahead: as far as the dates reach.
inline constexpr double LONGEST_WAIT = LATEST_DATE / 1000;
/// The battle bonus lies between these.
inline constexpr double MAX_BATTLE_BONUS = 0.5;

/// Whether a stored number lies in [lowest, highest]. Never true for NaN, nor for an infinity with finite bounds.
constexpr bool isWithin(double value, double lowest, double highest) {
    return lowest <= value && value <= highest;
}

constexpr bool isDate(double milliseconds) {
    return isWithin(milliseconds, 0, LATEST_DATE);
}

}  // namespace currentGame::RecordLimits
