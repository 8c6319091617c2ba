#include "currentGame/notifications/LocalNotification.h"

#include <optional>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace currentGame {
namespace {

// An hour early, so that a reminder finds the player at about the time of day at which they last played.
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR - HOUR;
constexpr double WEEK = 7 * 24 * HOUR - HOUR;
constexpr double MONTH = 30 * 24 * HOUR - HOUR;

struct Wording {
    const char* title;
    const char* message;
};

constexpr Wording REMINDER{"Awaiting orders", "Sir, we need your wisdom to continue our campaign!"};
constexpr Wording TREASURE{"Treasure Found", "We found a treasure of diamonds to help our campaign!"};

/// By kind. The kinds with a delay of their own are also the ones that carry diamonds.
constexpr struct {
    Wording wording;
    std::optional<double> seconds;
} CATALOGUE[LOCAL_NOTIFICATION_NAMES.size()] = {
    {{"Fully Organized", "Our army organization is at 100%! We should attack now!"}, std::nullopt},
    {{"Queue Empty", "We finished training all current units, awaiting orders!"}, std::nullopt},
    {REMINDER, DAY},
    {REMINDER, WEEK},
    {REMINDER, MONTH},
    {TREASURE, DAY},
    {TREASURE, WEEK},
    {TREASURE, MONTH},
    {{"Hero Reborn!", "Our hero healed all wounds and it's ready for action!"}, DAY},
};

}  // namespace

LocalNotification LocalNotification::build(LocalNotificationEnum kind, double seconds) {
    const auto index = static_cast<std::size_t>(kind);
    const auto& entry = CATALOGUE[index];
    LocalNotification notification{kind, entry.wording.title, entry.wording.message, entry.seconds.value_or(seconds)};
    notification.payload.set("id", std::string(LOCAL_NOTIFICATION_NAMES[index]));
    if (entry.seconds) notification.payload.set("diamonds", 10 + platform::toInt(10 * platform::random()));
    return notification;
}

}  // namespace currentGame
