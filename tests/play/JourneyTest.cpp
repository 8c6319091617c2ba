// The whole game by taps alone. With CORVANTIS_JOURNEY_PICTURES set, it leaves screenshots/journey-*.png behind.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/core/Clock.h"
#include "play/Beginner.h"
#include "support/game/Strategist.h"

namespace currentGame {
namespace {

using namespace std::chrono_literals;
using platform::Error;
using support::Strategist;

/// Plays on after the tutorial as the strategist advises, and watches every screen for what a player would object to.
/// It reads the campaign but never writes to it.
class Journey : public testing::Test, public Beginner {
protected:
    /// Name to number: provinces, building levels, units and coins.
    using Holdings = std::map<std::string, double>;

    // Runs before the members are destroyed, so the picture still shows the screen on which the
    // test failed.
    void TearDown() override {
        if (HasFailure()) screenshot("journey-failed");
    }

    static const GameState& record() { return GameState::current(); }
    static const StrategicInfo& realm() { return *member().strategicInfo; }
    static IdleEngine& economy() { return *realm().idleEngine; }
    static Strategist advisor() { return Strategist(member()); }
    // The factor between the two income rates: 300 against a net 200 gives 1.5. The last test
    // compares it before and after the restart.
    static double incomeBonus() { return economy().globalIncomeRate / economy().globalNetIncomeRate; }
    // Comparing the counts is enough as long as both lists belong to the current realm.
    static bool holdsWholeRealm() {
        return realm().get_provinces().size() == ProvincesManager::get_instance().allProvincesIds().size();
    }

    /// Visits that grow further apart for as long as they bring no conquest.
    void conquerRealm() {
        // Without a conquest the wait doubles from 10 minutes to 20, 40, 80 and 160, and then
        // stays at 240, since 320 is over the limit.
        auto wait = SHORTEST_WAIT;
        for (int visit = 0; !holdsWholeRealm(); ++visit) {
            // An exception leaves all the callers at once, whereas a failed ASSERT would leave
            // only this function and let the journey go on in a realm that is not conquered.
            if (visit == MOST_VISITS) throw Error("{} cannot be conquered", record().get_currentScenario());
            // Taken before the shopping and the waiting, so the whole visit is judged by its net
            // gain. One province lost and one won count as no conquest.
            const auto before = realm().get_provinces().size();
            shop();
            // Visits 0, 8, 16 and so on close the game, and the seven between them leave it
            // running.
            visit % VISITS_PER_CLOSING == 0 ? closeFor(wait) : leaveOpenFor(wait);
            // The target is chosen after the wait, so that the advice rests on the army and the
            // neighbours as they are now.
            if (const auto target = advisor().chooseAttack()) attackByTooltip(*target);
            wait = realm().get_provinces().size() > before ? SHORTEST_WAIT : std::min(2 * wait, LONGEST_WAIT);
        }
        EXPECT_TRUE(shows("New realms are waiting!"));
        look("conquered");
        shop();
        tapProvince(ProvincesManager::ENTRY_PROVINCE);
        look("own-tooltip");
        tap(OPEN_SEA);
    }

    /// Sends expeditions through the gateway until one stays.
    void invade(const std::string& realmId) {
        // An expedition may fail, so the loop looks at the unlocked realms and not at the number
        // sent. With no units to spare, the visit only shops and waits.
        for (int visit = 0; !record().isScenarioUnlocked(realmId); ++visit) {
            if (visit == MOST_VISITS) throw Error("{} cannot be invaded", realmId);
            shop();
            leaveOpenFor(LONGEST_WAIT);
            const auto units = advisor().chooseExpedition();
            if (!units.empty()) sendExpedition(realmId, units);
        }
        // Success must also have moved the campaign into the new realm, because the next steps of
        // the journey play there.
        ASSERT_EQ(record().get_currentScenario(), realmId);
    }

    void sendExpedition(const std::string& realmId, const std::vector<std::string>& units) {
        tapGateway(realmId);
        hurry(1);
        // One tap sends one unit, so an id that is listed twice is tapped twice.
        for (const std::string& id : units) tapInList(id + "/Send", "AvailableUnits");
        look("expedition");
        tap("OkButton");
        reachMap();
    }

    void travelTo(const std::string& realmId) {
        tapGateway(realmId);
        reachMap();
        ASSERT_EQ(record().get_currentScenario(), realmId);
        // The realm was conquered before it was left, and must not have lost a province in the
        // meantime.
        EXPECT_TRUE(holdsWholeRealm());
    }

    void closeFor(std::chrono::minutes away) {
        const Holdings held = holdings();
        // The quotient away / 1ms is the absence in milliseconds. At a net rate of 5 and a time
        // unit of 1000, 10 minutes bring 5 * 600000 / 1000, or 3000 coins.
        const double due = money() + economy().globalNetIncomeRate * (away / 1ms) / economy().get_timeUnit();
        reopen(away);
        look("welcome-back");
        // Compared before reachMap, which may fight a duel and so change the holdings. Money is
        // not among them, as it grows during the absence.
        EXPECT_EQ(holdings(), held);
        reachMap();
        // At least the sum due, since the economy goes on earning on the way to the map.
        EXPECT_GE(money(), due);
    }

    /// Gets through whatever stands between the player and a map that takes orders.
    void reachMap() {
        for (int frame = 0; frame < MOST_FRAMES_TO_MAP; ++frame) {
            hurry();
            const std::string screen = currentName();
            if (screen == "StateStrategicMap") {
                // The map alone is not enough: while an attack is under way or the buttons are
                // missing, the loop lets more time pass. Callers can therefore give orders as soon
                // as this function returns.
                if (realm().get_canAttack() && find("SettingsButton") && !find("underAttack")) return;
            } else if (screen == "StateStrategicBattle") {
                fightDuel();
            } else if (const auto button = WAYS_ON.find(screen); button != WAYS_ON.end()) {
                hurry(2);
                // The screen may have moved on by itself during the two seconds, and its button
                // with it, so the loop looks again before it taps.
                if (currentName() != screen) continue;
                look(screen);
                tap(button->second);
            }
        }
        throw Error("no way to the map from {}", currentName());
    }

    /// Checks the texts that show and everyone's money. `scene` names the screenshot.
    void look(const std::string& scene) {
        for (const auto& field : textFields()) {
            // The set is touched only when there is a flaw, and lets each kind of flaw through
            // once per scene. A scene visited a hundred times thus reports it once.
            if (const char* flaw = flawOf(*field); flaw && _faultedScenes.insert(scene + flaw).second) {
                ADD_FAILURE() << '"' << field->get_text() << "\" " << flaw << " in " << scene;
            }
        }
        for (const FactionMember* each : FactionsManager::get_instance().getAllMembers()) {
            const double amount = each->strategicInfo->idleEngine->get_money();
            // The check for finite numbers also catches NaN and infinity.
            EXPECT_TRUE(std::isfinite(amount) && amount >= 0) << each->id << " has " << amount;
        }
        if (!std::getenv("CORVANTIS_JOURNEY_PICTURES")) return;
        // The whole-number division by 4 gives provinces 4 to 7 the same name, so a scene is
        // pictured again only after the realm has grown by some provinces.
        const auto name =
            fmt::format("journey-{}-{}-{}", record().get_currentScenario(), realm().get_provinces().size() / 4, scene);
        if (_pictures.insert(name).second) screenshot(name, 2);
    }

    /// Lets time pass in long frames, as on a very slow machine.
    void hurry(double seconds = 0.25) {
        // Quarters are exact in binary, so the sum does not drift: one second is four frames.
        // Other lengths are rounded up, so 0.3 takes two.
        for (double passed = 0; passed < seconds; passed += 0.25) {
            platform::Clock::get_instance().advance(250);
            step();
        }
    }

    static constexpr auto SHORTEST_WAIT = 10min, LONGEST_WAIT = 240min;
    static constexpr int VISITS_PER_CLOSING = 8;
    static constexpr int REWARDS_PER_TAKEN = 5;
    static constexpr int MOST_VISITS = 200;
    static constexpr int MOST_FRAMES_TO_MAP = 200;
    static constexpr int MOST_PURCHASES_PER_VISIT = 150;
    static constexpr platform::Point OPEN_SEA{20, 735};

    /// The button that closes each screen.
    inline static const std::map<std::string, std::string> WAYS_ON = {
        {"StateInitialSummary", "ContinueButton"}, {"StateLevelWon", "ContinueButton"},
        {"StateLevelLose", "ContinueButton"},      {"StatePreRateUsPopup", "YesButton"},
        {"StateRateUsPopup", "NoButton"},          {"StateSpendPremiumCurrencyPopup", "NoButton"},
        {"StateConfirmationPopup", "OkButton"}};

    /// Null for a sound text. The news panel's lines have no box but the panel.
    static const char* flawOf(const platform::TextField& field) {
        // The spaces after nan and inf keep ordinary words such as finance and infantry from
        // matching.
        for (const std::string_view word : {"lots", "NaN", "nan ", "inf ", "null"}) {
            if (field.get_text().find(word) != std::string::npos) return "is no proper value";
        }
        if (field.get_overflows()) return "overflows its box";
        for (const platform::Sprite* above = field.get_parent(); above; above = above->get_parent()) {
            if (above->get_name() != "TextGrid") continue;
            // The right edge is taken from the grid's parent and turned into stage coordinates,
            // the same in which the bounds of the field are measured.
            const double edge = above->get_parent()->localToGlobal({above->get_parent()->get_width(), 0}).x;
            if (field.getBounds(stage()).get_right() > edge) return "leaves the news panel";
        }
        return field.get_fitScale() < 0.7 ? "is shrunk too far" : nullptr;
    }

    // Everything is put into one map so that two moments can be compared with a single ==. Realms
    // get a prefix to keep them apart from the other ids.
    static Holdings holdings() {
        Holdings held{{"diamonds", record().premiumCoins}, {"restart coins", record().restartCoins}};
        for (const std::string& id : record().unlockedScenarios) held["realm " + id] = 1;
        for (const std::string& id : realm().get_provinces()) held[id] = 1;
        for (const auto& [id, status] : economy().get_infrastructures()) held[id] = status.owned;
        for (const auto& [id, status] : economy().get_factories()) held[id] = status.owned;
        for (const auto& [id, count] : army()) held[id] = count;
        for (const IdleProductionSpot& spot : economy().get_productionSpots()) {
            // A unit in training counts like one in the army: 3 in the army and 1 on a spot make
            // 4, and still 4 when the training ends. That is why buy can expect one more right
            // after its tap.
            if (!spot.idle) ++held[spot.id];
        }
        return held;
    }

    /// Long enough afterwards for a computer member to announce an attack and to carry it out.
    void leaveOpenFor(std::chrono::minutes time) {
        skip(time);
        hurry(20);
        if (currentName() == "StateStrategicMap") look("map");
        reachMap();
        // The counter rises only when an icon is there, so the rewards taken are the fifth, the
        // tenth and so on, and the others are left lying.
        if (const auto icon = find("rewardIcon"); icon && ++_rewardsSeen % REWARDS_PER_TAKEN == 0) {
            tap(*icon);
            takeReward();
        }
    }

    void shop() {
        if (!advisor().choosePurchase(true)) return;
        openEconomy();
        std::string tab;
        for (int bought = 0; bought < MOST_PURCHASES_PER_VISIT; ++bought) {
            // Asked again after each purchase, because the last one has changed the money and the
            // holdings on which the advice rests.
            const auto purchase = advisor().choosePurchase(true);
            if (!purchase || !buy(*purchase, tab)) break;
        }
        // A tab is looked at when it is left, so the army tab, the last one, needs a look of its
        // own. If an attack has closed the screen, there is no close button to tap.
        if (turnTo("armyTabButton", tab)) {
            look(tab);
            tap("closeButton");
        }
        reachMap();
    }

    /// False, as for `buy`, when an attack has closed the economy screen.
    bool turnTo(const char* wanted, std::string& tab) {
        if (tab != wanted && !find("underAttack") && currentName() == "StateIdleTechTree") {
            if (!tab.empty()) look(tab);
            tap(tab = wanted);
            hurry(0.75);
        }
        return currentName() == "StateIdleTechTree";
    }

    bool buy(const Strategist::Purchase& purchase, std::string& tab) {
        // The kind of the purchase is the index, so the order must match the values of that
        // enumeration.
        constexpr const char* TABS[] = {"infrastructureTabButton", "factoryTabButton", "trainTabButton"};
        if (!turnTo(TABS[purchase.kind], tab)) return false;
        const bool isUnit = purchase.kind == Strategist::Purchase::UNIT;
        // Units share one train button and have to be selected first, while buildings each have a
        // button under their own id.
        if (isUnit) tapInList("trainUnitsDockPoint/" + purchase.id, "trainUnitsDockPoint");
        const auto button = get(isUnit ? "trainButton" : purchase.id + "/upgradeButton");
        // A button learns of new money on the economy's next tick.
        if (!runUntil([&] { return button->get_mouseEnabled(); }, 0.5)) throw Error("{} is not on sale", purchase.id);
        // An attack may have closed the screen during the wait, and the tap would then miss the
        // button.
        if (currentName() != "StateIdleTechTree") return false;

        const double before = holdings()[purchase.id];
        tap(*button);
        EXPECT_EQ(holdings()[purchase.id], before + 1) << purchase.id;
        return true;
    }

    /// Scrolls to an entry of a list, and taps it.
    void tapInList(const std::string& path, std::string_view list) {
        const auto entry = get(path);
        const double middle = centreOf(*get(list)).y;
        // The position is measured again after each notch. With the middle at 400, an entry at 100
        // is 300 away and is wheeled down until it is less than 140 away. The limit ends the loop
        // for an entry that the end of the list keeps from coming that close.
        for (int notch = 0; notch < 30; ++notch) {
            const platform::Point at = entry->getBounds(stage()).get_center();
            if (std::abs(at.y - middle) < 140) break;
            wheel({at.x, middle}, at.y < middle ? 1 : -1);
        }
        tap(*entry);
    }

    void attackByTooltip(const std::string& provinceId) {
        tapProvince(provinceId);
        // The tap has opened the reward, so this visit gives up its attack. takeReward finds the
        // way back to the map itself.
        if (currentName() != "StateStrategicMap") return takeReward();  // Its icon lay on the castle.
        hurry(0.5);
        look("tooltip");
        // The tooltip may offer no attack, and then the visit simply ends.
        if (find("attackButton")) tap("attackButton");
        reachMap();
    }

    void takeReward() {
        hurry(1);
        look(fmt::format("reward-{}", _rewardsSeen));
        tap("YesButton");
        hurry(7);  // The video.
        reachMap();
        look(fmt::format("reward-{}-taken", _rewardsSeen));
    }

    void fightDuel() {
        hurry(1);
        look("duel");
        tap("ContinueButton");
        // Waits until the screen changes, for at most 600 seconds. The summary that may follow is
        // left to reachMap, which knows its button.
        for (int second = 0; currentName() == "StateStrategicBattle"; ++second) {
            if (second == 600) throw Error("the duel does not end");
            hurry(1);
        }
    }

    int _rewardsSeen = 0;
    std::set<std::string> _pictures, _faultedScenes;
};

TEST_F(Journey, FromTheFirstStartThroughAllFourRealmsToANewBeginning) {
    startNewGame(DifficultyMode::DIFFICULT_NORMAL, Tutorial::ON);
    // Counted before the tutorial changes it, as the measure for the army after the restart.
    const Army firstArmy = army();
    followUntil(TutorialStepEvent::STEP_END);
    reachMap();
    const double firstBonus = incomeBonus();

    conquerRealm();
    invade("GREEK");
    conquerRealm();
    // FROZEN is invaded from MAIN, so the journey goes back there first, while ASGARD is invaded
    // straight from FROZEN.
    travelTo("MAIN");
    invade("FROZEN");
    conquerRealm();
    invade("ASGARD");
    conquerRealm();
    closeFor(30 * 24h);
    EXPECT_TRUE(holdsWholeRealm());

    const double diamonds = record().premiumCoins;
    tap("restartCoins/buyButton");
    hurry(1);
    look("prestige");
    tap("claimButton");
    hurry(1);
    look("prestige-question");
    tap("YesButton");
    waitFor("StateSelectDifficulty");
    tap("HardButton");
    reachMap();
    // Closing and reopening makes the checks below speak of the saved game and not just of what
    // was in memory.
    closeFor(1h);
    EXPECT_GT(record().restartCoins, 0);
    // The restart takes realms, provinces and army back to the beginning, but must leave the
    // diamonds as they were.
    EXPECT_EQ(record().premiumCoins, diamonds);
    EXPECT_THAT(record().unlockedScenarios, testing::ElementsAre("MAIN"));
    EXPECT_THAT(realm().get_provinces(), testing::ElementsAre("P1"));
    EXPECT_EQ(army(), firstArmy);

    shop();
    leaveOpenFor(10min);
    look("new-beginning");
    EXPECT_GT(incomeBonus(), firstBonus) << "the restart coins pay";
}

}  // namespace
}  // namespace currentGame
