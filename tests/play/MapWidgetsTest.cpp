/*
 * Checks the widgets around the map: the news panel, the organization timer with its button, the
 * two coin counters, the corner buttons and the reward icon. Most tests set a value in the record,
 * tap a widget and follow the popup it opens until the map is back. The texts in a widget are read
 * in order, so the last one is often the newest message or the current bonus. Waiting times are
 * skipped on the game's clock, and the last test plays with the tutorial switched on.
 */
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/core/Clock.h"
#include "platform/display/MovieClip.h"
#include "platform/toolkit/Component.h"
#include "play/MapFixture.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;
using MapWidgets = MapFixture;

TEST_F(MapWidgets, NewsKeepsTheLastFourLines) {
    const char* const senders[] = {"cpu1", "cpu2", "cpu3", "cpu5", "player1"};
    Lines expected;
    for (const char* sender : senders) {
        const std::string message = std::string("Preparing to attack ") + sender;
        AIDirector::eventDispatcher().dispatchEvent(TextMessageEvent(&member(sender), message));
        // Each message adds two texts, the sender's name and the message itself. Five messages
        // make ten texts, and the first two have to fall out, which leaves four messages.
        expected.insert(expected.end(), {member(sender).name, message});
    }
    EXPECT_EQ(textsIn("TextGrid"), Lines(expected.begin() + 2, expected.end()));
    // The message from cpu2 is now the oldest one left, so its name must have kept its colour
    // while moving up.
    EXPECT_EQ(findText(member("cpu2").name)->get_format().color, static_cast<std::uint32_t>(member("cpu2").icolor));
    screenshot("map-news", 2);
}

TEST_F(MapWidgets, FastTimerSellsOneLevelAtATimeUntilTheTimerIsFull) {
    record().premiumCoins = 100;
    EXPECT_EQ(textsIn("OrganizationTimerContainer").back(), "-50%");
    // Four purchases lead from the empty timer to the full one, a quarter each. After that there
    // is no level left to sell, which is why the button ends up disabled.
    for (const char* bonus : {"-25%", "0%", "+25%", "+50%"}) {
        tap("FastTimerButton");
        waitFor("StateSpendPremiumCurrencyPopup");
        leaveBy("YesButton");
        EXPECT_EQ(textsIn("OrganizationTimerContainer").back(), bonus);
    }
    EXPECT_LT(record().premiumCoins, 100);
    EXPECT_EQ(textsIn("TextGrid").back(), "Organization boost completed!");
    EXPECT_EQ(get("OrganizationTimerContainer/bar")->as<platform::MovieClip>()->get_currentFrame(), 100);
    EXPECT_TRUE(get("FastTimerButton")->as<platform::toolkit::Component>()->get_disabled());
}

TEST_F(MapWidgets, IronManHasNoFastTimer) {
    // The difficulty changes while the map is already showing, so the button has to look it up
    // when it is tapped.
    record().get_settings().difficulty = DifficultyMode::DIFFICULT_IRONMAN;
    tap("FastTimerButton");
    waitFor("StateConfirmationPopup");
    EXPECT_EQ(textOf("Message"), "Not available in Iron Man\n\n:)");
}

TEST_F(MapWidgets, DiamondsForAVideoComeOnceInTenMinutes) {
    EXPECT_EQ(textOf("premiumCoins/text"), "10");
    tap("premiumCoins/buyButton");
    waitFor("StateSpendRewardedVideoPopup");
    leaveBy("YesButton");
    EXPECT_EQ(textOf("premiumCoins/text"), "25");
    EXPECT_EQ(textsIn("TextGrid").back(), "Gained 15 Blue Diamonds!");

    // Wall time counts in milliseconds: 1000 ahead is one second, shown as 00:01.
    record().timeNextDiamondRefillAvailable = static_cast<double>(platform::wallTime()) + 1000;
    tap("premiumCoins/buyButton");
    waitFor("StateConfirmationPopup");
    EXPECT_EQ(textOf("Message"), "Available in\n00:01\n\nCome back later!");
    leaveBy("OkButton");

    // A time that has just been reached already counts as available.
    record().timeNextDiamondRefillAvailable = static_cast<double>(platform::wallTime());
    tap("premiumCoins/buyButton");
    EXPECT_EQ(currentName(), "StateSpendRewardedVideoPopup");
}

TEST_F(MapWidgets, TheOtherButtonsLeadWhereTheySay) {
    // The counter drops the fraction and does not round: 12.9 reads as 12. It takes a frame to
    // pick up the new value.
    record().restartCoins = 12.9;
    step();
    EXPECT_EQ(textOf("restartCoins/text"), "12");

    tap("AchievementsButton");
    runFor(0.5);
    EXPECT_TRUE(find("achievements"));
    tap("overlayClose");
    runFor(0.5);

    tap("restartCoins/buyButton");
    waitFor("StatePowerResetPopup");
    leaveBy("cancelButton");

    tap("ShareButton");
    EXPECT_EQ(traces.pageViews("ShareButton").size(), 1u);

    tap("SettingsButton");
    EXPECT_EQ(currentName(), "StateSettings");
}

TEST_F(MapWidgets, RewardIconKeepsOffTheCastlesAndOpensItsOffer) {
    for (int round = 0; round < 5; ++round) {
        // After 241 seconds an icon is out, and 31 seconds later it has gone again. Five rounds
        // try several places, since one good place could be luck.
        skip(241s);
        const platform::Point place = get("rewardIcon")->localToGlobal({});
        EXPECT_TRUE((platform::Rectangle{48, 160, 384, 480}).contains(place));
        // The four corners of a square of 54 by 54 around the icon must all miss the provinces,
        // not just its centre.
        for (const platform::Point corner : {platform::Point{-27, -27}, {27, -27}, {-27, 27}, {27, 27}}) {
            EXPECT_EQ(realm().determineProvinceId(place + corner), std::nullopt);
        }
        skip(31s);
        EXPECT_FALSE(find("rewardIcon"));
    }

    skip(241s);
    screenshot("map-reward", 2);
    // Where no place is free, the icon lies on a castle.
    const platform::Point castle = realm().castlePoint("P2");
    get("rewardIcon")->set_position(castle.x, castle.y);
    // Icon and castle now share one point. The icon has to win the tap, so no tooltip may open
    // underneath.
    tap(castle);
    runFor(0.5);
    EXPECT_TRUE(currentName().starts_with("StateSpend"));
    EXPECT_FALSE(find("MemberName"));
    leaveBy("NoButton");
    EXPECT_FALSE(find("rewardIcon"));
}

TEST_F(MapWidgets, AConqueredRealmIsAnnounced) {
    // Takes the whole realm in one go, and the next frames have to notice it.
    for (const std::string& id : ProvincesManager::get_instance().allProvincesIds()) giveProvince(id);
    step(3);
    const Lines news = textsIn("TextGrid");
    // Names and messages alternate, so the messages stand at the odd places. The one at 1 is older
    // news, and the last three belong to the victory.
    EXPECT_EQ((Lines{news.at(3), news.at(5), news.at(7)}),
              (Lines{"Has crushed all his opponents!", "Conquered Corvantis!", "New realms are waiting!"}));
    EXPECT_EQ(textsIn("OrganizationTimerContainer"), (Lines{"DONE", "-50%"}));
    reenterRealm();
    screenshot("map-conquered", 2);
}

// Uses a player of its own instead of the fixture, whose set-up starts a game without asking for
// the tutorial.
TEST(MapDuringTheTutorial, HoldsBackTheCountersAndTheFastTimer) {
    support::Player player;
    player.startNewGame(DifficultyMode::DIFFICULT_EASY, support::Player::Tutorial::ON);
    player.tap("FastTimerButton");
    EXPECT_EQ(player.currentName(), "StateStrategicMap");
    EXPECT_FALSE(player.find("premiumCoins") || player.find("restartCoins"));
    player.tapProvince("P1");
    player.runFor(1);
    player.screenshot("map-tutorial", 2);

    // The counters have to appear as soon as the tutorial stops, since no frame runs before the
    // check.
    TutorialManager::get_instance().stop();
    EXPECT_TRUE(player.find("premiumCoins") && player.find("restartCoins"));
    player.tap("FastTimerButton");
    EXPECT_EQ(player.currentName(), "StateSpendPremiumCurrencyPopup");
}

}  // namespace
}  // namespace currentGame
