/*
 * Plays the strategic director in the fixture realm and checks when it attacks, whom, and how
 * often. The fixture listens on the directors' shared bus and writes messages and attacks as lines
 * into heard, whose order the tests compare. An attack has two stages, a warning and a later
 * launch, and tests change owners, armies or switches between them. Time is virtual: passSeconds
 * moves it, and update lets the director act on it. Odds and rates are asked of StrategicBehaviour
 * directly, without any announcement.
 */
#include "currentGame/ai/strategic/AIDirector.h"

#include <gmock/gmock.h>

#include "currentGame/ai/strategic/StrategicBehaviour.h"
#include "currentGame/events/StrategicAttackEvent.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/settings/StaticSettings.h"
#include "platform/core/Scope.h"
#include "support/VirtualTime.h"
#include "support/game/FixtureRealm.h"

namespace currentGame {
namespace {

using support::member;
using testing::ElementsAre;
using testing::IsEmpty;

// Slightly more than 120, so that a step also passes a limit that has to be exceeded and not just
// reached, as with the ten seconds before a launch.
constexpr double LONGEST_CHECK_INTERVAL = 120.001;

class StrategicAI : public testing::Test {
protected:
    StrategicAI() {
        support::enterFixtureRealm();
        auto& bus = AIDirector::eventDispatcher();
        _scope += bus.addEventListener<TextMessageEvent>(
            TextMessageEvent::EVENT_TEXT_MESSAGE,
            [this](const TextMessageEvent& event) { heard.push_back(event.toString()); });
        _scope += bus.addEventListener<StrategicAttackEvent>(
            AIDirector::EVENT_STRATEGIC_ATTACK, [this](const StrategicAttackEvent& event) {
                heard.push_back(event.attacker->id + " attacks " + event.defender->id + " in " + event.provinceId);
            });
    }

    static AIDirector& director(const std::string& id) { return *member(id).strategicInfo->aiDirector; }
    static void give(const std::string& id, const std::string& province) {
        ProvincesManager::get_instance().assignProvince(member(id), province);
    }
    // Replaces the two counts and leaves other kinds alone. A test in which SOLDIER matters has to
    // clear it by itself.
    static void setArmy(const std::string& id, int peasants, int knights) {
        member(id).strategicInfo->setResource("PEASANT", peasants);
        member(id).strategicInfo->setResource("KNIGHT", knights);
    }

    /// Lets the member check until it announces an attack, and says whether it ever did.
    bool announces(const std::string& id) {
        director(id).start();
        heard.clear();
        // Picks are random, so a check may bring nothing. Even at a rate of 0.05, 200 empty checks
        // in a row have a chance of only about 0.00004. The loop stops at the first line heard,
        // which leaves the attack announced but not launched.
        for (int check = 0; check < 200 && heard.empty(); ++check) {
            passSeconds(LONGEST_CHECK_INTERVAL);
            director(id).update();
        }
        return !heard.empty();
    }

    /// The share of checks at which the member picks a province.
    static double attackRate(const std::string& id) {
        constexpr int CHECKS = 1500;
        double attacks = 0;
        // Asks the behaviour itself, so no draw starts an attack that would change the realm for
        // the next one.
        for (int i = 0; i < CHECKS; ++i) attacks += StrategicBehaviour(member(id)).selectProvinceToInvade().has_value();
        return attacks / CHECKS;
    }

    std::vector<std::string> heard;

private:
    // Holds the listeners, which capture this while the bus is static. Declared after heard, it is
    // destroyed first.
    platform::Scope _scope;
};

TEST_F(StrategicAI, LaunchesTenSecondsAfterItsWarning) {
    ASSERT_TRUE(announces("cpu1"));
    EXPECT_THAT(heard, ElementsAre("Red Duke\tPreparing to attack..."));
    heard.clear();

    passSeconds(10);
    director("cpu1").update();
    EXPECT_THAT(heard, IsEmpty());

    passSeconds(0.01);
    director("cpu1").update();
    // The update has already used up the announcement, so this call must add no lines.
    director("cpu1").startAttack();
    EXPECT_THAT(heard, ElementsAre("Red Duke\tAttacking Ironhill!!", "cpu1 attacks cpu2 in P3"));
}

TEST_F(StrategicAI, CallsAnAttackOffWhenTheProvinceHasChangedHands) {
    ASSERT_TRUE(announces("cpu1"));
    // P3 is still foreign to cpu1, but no longer belongs to the member the warning was meant for.
    give("player1", "P3");
    heard.clear();
    director("cpu1").startAttack();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(StrategicAI, ALaunchCancelsEveryOtherAnnouncement) {
    ASSERT_TRUE(announces("cpu1"));
    // Turns the odds round so that cpu2 soon finds an attack worth making. Only cpu2 is updated
    // meanwhile, so cpu1's warning stays pending although its ten seconds are long over.
    setArmy("cpu1", 6, 0);
    setArmy("cpu2", 0, 6);
    ASSERT_TRUE(announces("cpu2"));
    heard.clear();

    director("cpu2").startAttack();
    director("cpu1").startAttack();
    EXPECT_THAT(heard, ElementsAre("Green Queen\tAttacking Redfield!!", "cpu2 attacks cpu1 in P2"));
}

TEST_F(StrategicAI, AnAnnouncedAttackWaitsBehindEachClosedGate) {
    // Each gate closes and reopens one condition. Opening has to restore what closing took,
    // because all four rounds share one realm.
    const std::function<void(bool)> gates[] = {
        [](bool open) { StaticSettings::AI_CAN_ATTACK() = open; },
        [](bool open) { open ? director("cpu1").resume() : director("cpu1").stop(); },
        [](bool open) { setArmy("cpu1", 0, open ? 6 : 0); },
        [](bool open) { give(open ? "cpu1" : "player1", "P2"); },
    };
    for (const auto& setOpen : gates) {
        ASSERT_TRUE(announces("cpu1"));
        setOpen(false);
        heard.clear();
        // An hour is far beyond the ten seconds, so only the gate holds the launch back. Once it
        // opens, an update without further waiting must launch, which shows that the announcement
        // was kept.
        passSeconds(3600);
        director("cpu1").update();
        EXPECT_THAT(heard, IsEmpty());

        setOpen(true);
        director("cpu1").update();
        EXPECT_THAT(heard, testing::Contains("cpu1 attacks cpu2 in P3"));
    }
}

TEST_F(StrategicAI, NeverAttacksTheEntryProvince) {
    // With these three in its hands too, cpu1 has only the entry province left to attack.
    for (const char* province : {"P3", "P4", "P5"}) give("cpu1", province);
    EXPECT_FALSE(announces("cpu1"));
}

TEST_F(StrategicAI, NeedsAQuarterOfItsOrganization) {
    director("cpu1").start();
    ActionTimerComponent& timer = member("cpu1").strategicInfo->get_actionTimer();
    // The limit is inclusive: at 0.24 not one of the 1500 draws may attack, while at 0.25 some
    // must.
    timer.set_progress(0.24);
    EXPECT_EQ(attackRate("cpu1"), 0);
    timer.set_progress(0.25);
    EXPECT_GT(attackRate("cpu1"), 0);
}

TEST_F(StrategicAI, EstimatesByTheScoreAgainstAQuarterOfItsLine) {
    using enum WinProbability;
    // A longer line needs a better score. Against one peasant, four knights have HIGH, as a
    // quarter of them is 1, but six have MEDIUM, as a quarter is 1.5. With no defenders the score
    // of -1 lies above -5/4, which makes MEDIUM for five knights, but not above -4/4, which makes
    // LOW for four.
    const struct {
        int knights, peasantsAgainst, knightsAgainst;
        WinProbability expected;
    } cases[] = {
        {0, 6, 0, NONE},
        {6, 2, 0, HIGH},
        {6, 1, 0, MEDIUM},
        {4, 1, 0, HIGH},
        {6, 0, 1, LOW},
        // An empty line of defenders scores -1.
        {5, 0, 0, MEDIUM},
        {4, 0, 0, LOW},
    };
    for (const auto& row : cases) {
        setArmy("cpu1", 0, row.knights);
        setArmy("cpu2", row.peasantsAgainst, row.knightsAgainst);
        EXPECT_EQ(StrategicBehaviour(member("cpu1")).getWinProbability("P3"), row.expected) << "case " << &row - cases;
    }
}

TEST_F(StrategicAI, ValuesOnlyResourceKindsThatItLacks) {
    using enum ProvinceResourceStatus;
    const StrategicBehaviour behaviour(member("cpu1"));
    EXPECT_EQ(behaviour.getProvinceResourceStatus("P1"), PLAYER_CONTROLLED);
    EXPECT_EQ(behaviour.getProvinceResourceStatus("P3"), HAS_NEW_RESOURCES);
    EXPECT_EQ(behaviour.getProvinceResourceStatus("P4"), NO_NEW_RESOURCES);
    EXPECT_EQ(behaviour.getProvinceResourceStatus("P5"), NO_NEW_RESOURCES) << "it has no resources at all";
}

TEST_F(StrategicAI, AttacksAsOftenAsOddsAndPrizeWarrant) {
    const struct {
        const char* why;
        const char* defender;
        bool holdsIron;
        double whenHigh, whenMedium, whenLow;
    } cases[] = {
        {"new resources", "cpu2", false, 0.5, 0.2, 0.05},
        {"the player's", "player1", false, 0.2, 0.05, 0.05},
        {"nothing new", "cpu2", true, 0.2, 0.05, 0},
    };
    for (const auto& row : cases) {
        // Either way there is one candidate: P3, or P4 once P3 and its iron are taken.
        give(row.holdsIron ? "cpu1" : row.defender, "P3");
        member(row.defender).strategicInfo->setResource("SOLDIER", 0);
        const auto expectRate = [&](int peasants, int knights, double rate) {
            setArmy(row.defender, peasants, knights);
            // A rate of 0.05 may come out between 0.0325 and 0.0675, about three standard
            // deviations either way in 1500 draws. For a rate of 0 the tolerance is 0 as well, so
            // a single attack fails the row.
            EXPECT_NEAR(attackRate("cpu1"), rate, rate * 0.35) << row.why;
        };
        // Against cpu1's six knights these armies give HIGH, MEDIUM and LOW, as in the table of
        // estimates above.
        expectRate(6, 0, row.whenHigh);
        expectRate(1, 0, row.whenMedium);
        expectRate(0, 1, row.whenLow);
    }
}

}  // namespace
}  // namespace currentGame
