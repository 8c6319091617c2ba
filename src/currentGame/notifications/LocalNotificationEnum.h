#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace currentGame {

/// The kinds of reminder. A kind's index is its notification id on the desktop.
enum class LocalNotificationEnum {
    ORGANIZATION_COMPLETE,
    TRAIN_QUEUE_EMPTY,
    DAY_REMINDER,
    WEEK_REMINDER,
    MONTH_REMINDER,
    DAY_REMINDER_DIAMOND,
    WEEK_REMINDER_DIAMOND,
    MONTH_REMINDER_DIAMOND,
    HERO_REBORN,
};

/// The kinds' names, by index.
inline constexpr std::array<std::string_view, 9> LOCAL_NOTIFICATION_NAMES = {
    "ORGANIZATION_COMPLETE", "TRAIN_QUEUE_EMPTY",     "DAY_REMINDER",           "WEEK_REMINDER", "MONTH_REMINDER",
    "DAY_REMINDER_DIAMOND",  "WEEK_REMINDER_DIAMOND", "MONTH_REMINDER_DIAMOND", "HERO_REBORN",
};

}  // namespace currentGame
