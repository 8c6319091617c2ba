#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/core/Clock.h"
#include "platform/services/DesktopNotifications.h"
#include "support/game/Player.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

struct ClockError {
    const char* name;
    milliseconds error;
};

void PrintTo(const ClockError& clock, std::ostream* out) {
    *out << clock.name;
}

/// A session played with the clock wrong, and then the clock right again: whatever the wrong clock armed must wait no
/// longer than its own length.
class WrongClock : public testing::TestWithParam<ClockError>, protected support::Player {
protected:
    static void setClockWrong(int sign) {
        platform::Clock::get_instance().shiftWallTime(sign * GetParam().error.count());
    }

    /// After a start the computers may attack again, which would call the player away from the map.
    static void holdAttacks() { StaticSettings::AI_CAN_ATTACK() = false; }

    void takeDiamonds() {
        tap("premiumCoins/buyButton");
        waitFor("StateSpendRewardedVideoPopup");
        tap("YesButton");
        waitFor("StateStrategicMap");
        ASSERT_TRUE(shows("Gained 15 Blue Diamonds!"));
    }

    /// The seconds that the diamond button asks to wait; 0 when it offers the video.
    double refillWait() {
        tap("premiumCoins/buyButton");
        if (currentName() == "StateSpendRewardedVideoPopup") {
            waitFor("StateSpendRewardedVideoPopup");
            tap("NoButton");
            waitFor("StateStrategicMap");
            return 0;
        }
        waitFor("StateConfirmationPopup");
        const std::string message = textOf("Message");
        tap("OkButton");
        waitFor("StateStrategicMap");
        std::istringstream clock(message.substr(message.find('\n') + 1));
        double seconds = 0;
        for (int part = 0; clock >> part; clock.ignore(1, ':')) seconds = seconds * 60 + part;
        return seconds;
    }

    /// Lets time pass on the map until a chest shows, for longer than the longest wait for one.
    bool chestComes() {
        for (milliseconds waited = 0ms; waited <= 270s; waited += 30s) {
            if (find("rewardIcon")) return true;
            skip(30s);
        }
        return false;
    }

    void expectNothingHeldBack(const char* when) {
        for (const FactionMember* member : FactionsManager::get_instance().getAllMembers()) {
            const ActionTimerComponent& dial = member->strategicInfo->get_actionTimer();
            EXPECT_LE(dial.get_secondsLeft(), dial.get_totalSeconds()) << when << ", the dial of " << member->id;
        }
        EXPECT_LE(refillWait(), 600) << when << ", the diamonds";
        EXPECT_TRUE(chestComes()) << when;
    }
};

TEST_P(WrongClock, HoldsNoDialDiamondsReminderOrChestBackForLongerThanItsLength) {
    startNewGame();
    setMoney(1000);
    member().strategicInfo->idleEngine->upgradeInfrastructure("ROCK_MINE", true);
    takeDiamonds();

    close();
    setClockWrong(1);
    start();
    closeSummary();
    holdAttacks();
    expectNothingHeldBack("armed on the right clock, read on the wrong one");
    skip(10min);
    takeDiamonds();

    deactivate();
    const auto& reminders = platform::DesktopNotifications::get_instance().get_pending();
    std::map<int, std::int64_t> waits;  // With a second for the frames that have run since they were scheduled.
    for (const auto& [id, reminder] : reminders) waits[id] = reminder.dueAt - platform::wallTime() + 1000;
    setClockWrong(-1);
    step();
    for (const auto& [id, reminder] : reminders) {
        EXPECT_LE(reminder.dueAt - platform::wallTime(), waits.at(id)) << "reminder " << id;
    }
    activate();
    expectNothingHeldBack("armed on the wrong clock, read once it was set right");

    reopen();
    waitFor("StateInitialSummary");
    const bool nothingEarned = textOf("TreasureEarned") == "$ 0.00 ";
    EXPECT_TRUE(nothingEarned || GetParam().error < 0ms) << "the session with the clock fast paid the time";
    EXPECT_EQ(find("DoublesButton") == nullptr, nothingEarned);
    closeSummary();
    holdAttacks();
    expectNothingHeldBack("armed on the wrong clock, loaded on the right one");
}

INSTANTIATE_TEST_SUITE_P(Errors, WrongClock,
                         testing::Values(ClockError{"AYearFast", 365 * 24h}, ClockError{"AnHourFast", 1h},
                                         ClockError{"AnHourSlow", -1h}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace currentGame
