/*
 * Checks when an interstitial may be shown and how a rewarded ad answers. The first test moves
 * virtual time between questions to the gate. The others use a fixture that appends each callback
 * to one string, so a single comparison covers the order, the number and the kind of the answers.
 */
#include "varesk/facades/AdsFacade.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "support/StageDriver.h"
#include "support/VirtualTime.h"

namespace varesk {
namespace {

TEST(AdsFacade, AnInterstitialNeedsBothTheIntervalAndTheRequests) {
    AdsFacade& ads = AdsFacade::get_instance();
    ads.config(60, 2);
    // Seconds since the request before, and the answer.
    const std::pair<double, bool> requests[] = {{0, false},  {0, true},   {10, false}, {60, true},
                                                {30, false}, {29, false}, {1, true},   {500, false}};
    for (const auto& [seconds, allowed] : requests) {
        passSeconds(seconds);
        EXPECT_EQ(ads.shouldShowInterstitial(), allowed) << "at " << platform::runTime();
    }
    ads.showInterstitial(AdType::ADMOB);
    ads.showInterstitial(AdType::ADMOB);
    // Without the restart this would be the second request, 500 seconds after the last true, and
    // would be allowed.
    EXPECT_FALSE(ads.shouldShowInterstitial()) << "a network that shows nothing still restarts the gate";
}

class RewardedAd : public testing::Test {
protected:
    void request(const std::string& name, AdType type = AdType::CONNECTOR) {
        AdsFacade::get_instance().showRewardedAd(
            type, [=, this](const std::string&, int) { _answers += name + " granted;"; },
            [=, this] { _answers += name + " declined;"; }, [=, this] { _answers += name + " unavailable;"; });
    }

    support::StageDriver _driver;
    std::string _answers;
};

TEST_F(RewardedAd, IsGrantedToTheLatestRequestAfterFiveSecondsInWhichTheGameTakesNoTaps) {
    const auto game = _driver.stage().addNew<platform::Sprite>();
    game->get_graphics().beginFill(0x8CC444);
    game->get_graphics().drawRect(0, 0, 480, 800);
    const auto listener = game->addEventListener(platform::MouseEvent::CLICK, [] { FAIL(); });
    request("replaced");
    request("latest");
    request("unserved", AdType::ADMOB);
    _driver.runFor(2);
    _driver.screenshot("interlude", 2);
    // The point lies on the sprite that fills the stage, so its listener fails the test if the tap
    // gets through.
    _driver.tap(platform::Point{20, 780});
    // Stops shortly before the five seconds are over, while no request may have an answer.
    _driver.runFor(2.8);
    EXPECT_EQ(_answers, "");
    _driver.runFor(6);
    EXPECT_EQ(_answers, "latest granted;");
    EXPECT_FALSE(_driver.find("interlude"));
}

TEST_F(RewardedAd, IsDeclinedWhenClosedEarlyAndCanBeAskedForAgain) {
    request("first");
    _driver.runFor(4);
    _driver.tap("overlayClose");
    // The second request gets its own five seconds: nothing more after four, granted after six.
    // Time left over from the closed ad would show up as an earlier answer.
    request("second");
    _driver.runFor(4);
    EXPECT_EQ(_answers, "first declined;");
    _driver.runFor(2);
    EXPECT_EQ(_answers, "first declined;second granted;");
}

}  // namespace
}  // namespace varesk
