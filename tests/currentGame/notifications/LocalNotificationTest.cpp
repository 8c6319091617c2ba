/*
 * Checks local notifications in both directions. On the way out, a built notification passes
 * through the facade into the desktop's pending list, where its delay and payload are read back.
 * On the way in, a click event from the desktop comes out of the facade as a resume event that may
 * carry a kind.
 */
#include "currentGame/notifications/LocalNotification.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/services/DesktopNotifications.h"
#include "varesk/facades/LocalNotificationsFacade.h"
#include "varesk/facades/events/LocalNotificationEvent.h"

namespace currentGame {
namespace {

using enum LocalNotificationEnum;
using platform::DesktopNotifications;
using platform::Value;
using varesk::LocalNotificationEvent;
using varesk::LocalNotificationsFacade;

TEST(LocalNotification, IsScheduledUnderItsKindWithTheCataloguesDelayAndPayload) {
    const struct {
        LocalNotificationEnum kind;
        int id;
        const char* title;
        // The first two kinds keep the 900 seconds passed to build(); the reminders replace them
        // with a day, a week or thirty days, each less an hour: 86400 - 3600 = 82800.
        std::int64_t seconds;
        const char* payload;
    } cases[] = {
        {ORGANIZATION_COMPLETE, 0, "Fully Organized", 900, R"({"id":"ORGANIZATION_COMPLETE"})"},
        {TRAIN_QUEUE_EMPTY, 1, "Queue Empty", 900, R"({"id":"TRAIN_QUEUE_EMPTY"})"},
        {DAY_REMINDER, 2, "Awaiting orders", 82800, R"({"id":"DAY_REMINDER","diamonds":10})"},
        {MONTH_REMINDER, 4, "Awaiting orders", 2588400, R"({"id":"MONTH_REMINDER","diamonds":19})"},
        {WEEK_REMINDER_DIAMOND, 6, "Treasure Found", 601200, R"({"id":"WEEK_REMINDER_DIAMOND","diamonds":15})"},
    };
    // The three rows with diamonds take these draws in table order: 0 gives 10, 0.999 gives 19 and
    // 0.5 gives 15.
    platform::scriptRandom({0, 0.999, 0.5});
    const auto& pending = DesktopNotifications::get_instance().get_pending();
    for (const auto& row : cases) {
        LocalNotificationsFacade::get_instance().addNotification(LocalNotification::build(row.kind, 900));
        EXPECT_EQ(pending.at(row.id).title, row.title);
        // Due times are absolute milliseconds, so an exact match needs a clock that stands still
        // since the notification was added.
        EXPECT_EQ(pending.at(row.id).dueAt - platform::wallTime(), row.seconds * 1000);
        EXPECT_EQ(pending.at(row.id).payload.toJson(), row.payload);
    }
    LocalNotificationsFacade::get_instance().resetNotifications();
    EXPECT_TRUE(pending.empty());
}

TEST(LocalNotification, AClickNamesTheKindOnlyWhenThePayloadDoes) {
    auto& facade = LocalNotificationsFacade::get_instance();
    facade.init(LOCAL_NOTIFICATION_NAMES);
    std::string kinds;
    const auto listener = facade.addEventListener<LocalNotificationEvent>(
        LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION,
        [&](const LocalNotificationEvent& event) { kinds += event.id.value_or("none") + " "; });
    // A known name, an unknown name, an id that is not a string and no object at all: each still
    // raises the event, but only the first fills its id.
    for (const char* payload : {R"({"id":"WEEK_REMINDER"})", R"({"id":"OTHER"})", R"({"id":3})", "null"}) {
        DesktopNotifications::get_instance().dispatchEvent(platform::NotificationEvent(Value::fromJson(payload)));
    }
    EXPECT_EQ(kinds, "WEEK_REMINDER none none none ");
}

}  // namespace
}  // namespace currentGame
