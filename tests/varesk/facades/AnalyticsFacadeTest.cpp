/*
 * Checks what the analytics facade sends, where and when. The first test reads the trace log to
 * compare the paths. The other two point the launch settings at loopback servers and inspect the
 * requests that arrive there, moving virtual time by hand because queued events leave only
 * periodically. Consent decides whether anything goes out at all, so its place among the calls
 * matters.
 */
#include "varesk/facades/AnalyticsFacade.h"

#include <gmock/gmock.h>

#include "platform/net/HttpClient.h"
#include "platform/services/Consent.h"
#include "platform/services/LaunchSettings.h"
#include "support/LoopbackServer.h"
#include "support/TraceLog.h"
#include "support/VirtualTime.h"
#include "varesk/facades/events/LocalNotificationEvent.h"

namespace varesk {
namespace {

using platform::Consent;
using platform::LaunchSettings;
using testing::HasSubstr;

TEST(AnalyticsFacade, BuildsThePathsOfItsPageViews) {
    TraceLog log;
    AnalyticsFacade& analytics = AnalyticsFacade::get_instance();
    // Comes before init and must leave no line, so it is missing from the expected list.
    analytics.trackPageView("tooEarly");
    analytics.init("", "");
    // The sign chooses the path and is then dropped: -15 becomes spent/15 and 3 becomes earned/3.
    // Zero counts as spent. The currency is premiumCoins unless a third argument names another.
    analytics.trackCurrencyChange(-15, "Spend X");
    analytics.trackCurrencyChange(0, "restart", "restartCoins");
    analytics.trackCurrencyChange(3, "Found Diamonds ");
    // Paths begin with "player" until a name is set, so only the later ones begin with newPlayer.
    analytics.set_playerName("newPlayer");
    analytics.trackTutorialStep("tutorial", "7");
    analytics.trackProvinceConquered("Millbrook(P2)");
    analytics.trackLocalNotification(LocalNotificationEvent({}, std::nullopt));
    analytics.trackClass(analytics);

    // The app event keeps the negative value, unlike the path of the page view.
    EXPECT_TRUE(log.contains(R"(spentCredits {"valueToSum":-15,"contentType":"spent","contentId":"Spend X"})"));
    // Leaves only the page views, so that ElementsAre can demand the exact list with nothing in
    // between.
    std::erase_if(log.lines, [](const std::string& line) { return line.starts_with("app event"); });
    EXPECT_THAT(log.lines,
                testing::ElementsAre(
                    "page view /player/premiumCoins/tx/spent/15", "page view /player/restartCoins/tx/spent/0",
                    "page view /player/premiumCoins/tx/earned/3", "page view /newPlayer/tutorial/tutorial/7",
                    "page view /newPlayer/wonBattle/Millbrook(P2)",
                    "page view /newPlayer/localNotification/resumeFrom/null", "page view /varesk.AnalyticsFacade"));
}

TEST(AnalyticsFacade, SendsNothingBeforeTheConsent) {
    const support::LoopbackServer pages, events;
    LaunchSettings::get_instance().pageViewAddress = pages.url();
    LaunchSettings::get_instance().appEventAddress = LaunchSettings::get_instance().eventCollectionAddress =
        events.url();
    AnalyticsFacade& analytics = AnalyticsFacade::get_instance();
    analytics.init("id", "site");
    analytics.trackPageView("early");
    analytics.trackTutorialStep("tutorial", "1");
    analytics._trackCustomEvent("early", {});
    // As long as the upload period of the queued events, so an upload that ignored the missing
    // consent would have begun by now.
    passSeconds(30);
    EXPECT_TRUE(platform::HttpClient::get_instance().isIdle());

    // Consent does not reach back: of the page views only the one after it arrives. That one goes
    // to both servers, to the second as an app event with the path for its name.
    Consent::get_instance().optIn();
    analytics.trackPageView("init");
    ASSERT_TRUE(support::finishRequests());
    ASSERT_EQ(pages.requests().size(), 1U);
    EXPECT_EQ(pages.requests()[0].body, R"({"trackingId":"id","site":"site","path":"/player/init"})");
    ASSERT_EQ(events.requests().size(), 1U);
    EXPECT_THAT(events.requests()[0].body, HasSubstr(R"("name":"/player/init")"));
}

TEST(AnalyticsFacade, UploadsQueuedEventsOnceEveryThirtySecondsEvenIfTheServerFails) {
    // The server answers each request with status 500, so no upload here succeeds.
    const support::LoopbackServer server(500);
    const TraceLog log;
    LaunchSettings& settings = LaunchSettings::get_instance();
    settings.eventCollectionAddress = server.url();
    settings.eventProjectId = "project";
    settings.eventWriteKey = "SECRET";
    Consent::get_instance().optIn();
    AnalyticsFacade::get_instance().init("", "");
    AnalyticsFacade::get_instance()._trackCustomEvent("duels", {{"won", true}});
    // The steps end at 29, 30 and 60 seconds after the event. Nothing leaves before 30, and at 60
    // there is still one request, so the batch that failed is not sent a second time.
    for (const auto& [seconds, uploads] : {std::pair{29, 0U}, {1, 1U}, {30, 1U}}) {
        passSeconds(seconds);
        ASSERT_TRUE(support::finishRequests());
        ASSERT_EQ(server.requests().size(), uploads);
    }
    const auto request = server.requests()[0];
    EXPECT_THAT(request.head,
                AllOf(HasSubstr("POST /3.0/projects/project/events "), HasSubstr("Authorization: SECRET\r\n")));
    EXPECT_EQ(request.body, R"({"duels":[{"event_time":"2026-06-01T12:00:00Z",)"
                            R"("keen":{"timestamp":"2026-06-01T12:00:00Z"},"won":true}]})");
    // The write key has to travel in the Authorization header but must not appear in the log.
    EXPECT_FALSE(log.contains("SECRET"));
}

}  // namespace
}  // namespace varesk
