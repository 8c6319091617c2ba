#pragma once

#include <optional>
#include <set>
#include <string>

namespace pace {

inline constexpr double MINUTE = 60;
inline constexpr double HOUR = 60 * MINUTE;

/// How one realm went in one game. Times are real seconds since the realm was entered, absences included.
struct RealmRecord {
    std::optional<double> won;
    std::optional<double> firstConquest;
    std::optional<double> firstCoin;
    int invasions = 0;
    int attacksSuffered = 0;
    int provincesLost = 0;
    int computerBattles = 0;
    /// The longest stretch of play without a purchase or a duel.
    double longestLull = 0;
    /// The longest stretch of play without a conquest.
    double longestSiege = 0;
    /// Per game second.
    double income = 0;
    double bestComputerIncome = 0;
    double mostMoney = 0;
    std::set<std::string> trained;
};

}  // namespace pace
