/*
 * Plays the game at random and checks that it stays playable. A seed decides the starting record
 * and each deed, and the clock is virtual. Rounds of random deeds alternate with a way back to the
 * map and checks of the economy, the provinces and the currencies. Time passes through wait, which
 * steps the frames, counts them and notices new screens and realms. A diary records the deeds by
 * frame number, and a breach of a rule throws.
 */
#include "support/game/Monkey.h"

#include <fmt/ranges.h>

#include <cmath>
#include <filesystem>

#include "currentGame/config/FactionMembersConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/gamestate/GameStateController.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/boot/GameAssets.h"
#include "currentGame/states/campaign/StateStrategicMap.h"
#include "currentGame/states/controllers/stateStrategicMap/RealmMapView.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Pointer.h"
#include "platform/services/LaunchSettings.h"
#include "varesk/gamestate/GameStateManager.h"

namespace support {

using namespace currentGame;
using namespace platform;

namespace {

// Durations are counted in frames, so jumps of the virtual clock do not use them up.
constexpr int SECOND = Stage::FRAME_RATE;
constexpr int ROUNDS = 5, FRAMES_PER_ROUND = 15 * SECOND;
constexpr int PATIENCE = 400 * SECOND;
// In the order in which writeRecord unlocks them.
constexpr const char* REALMS[] = {"MAIN", "FROZEN", "GREEK", "ASGARD"};

void require(bool isSound, std::string_view fault) {
    if (!isSound) throw Error("{}", fault);
}

void collectListeners(Sprite& sprite, std::vector<Sprite*>& found) {
    // A hidden sprite takes its whole branch with it, since nothing below it can be tapped.
    if (!sprite.get_visible() || !sprite.get_inFrame()) return;
    if (sprite.hasEventListener(MouseEvent::CLICK) || sprite.hasEventListener(MouseEvent::MOUSE_DOWN)) {
        found.push_back(&sprite);
    }
    for (const auto& child : sprite.get_children()) {
        if (auto* below = dynamic_cast<Sprite*>(child.get())) collectListeners(*below, found);
    }
}

/// The object's middle, unless something else takes the pointer there.
std::optional<Point> reach(const DisplayObject* object) {
    // A null object fails the cast too, so the result of a search can be passed in unchecked.
    const auto* sprite = dynamic_cast<const Sprite*>(object);
    if (!sprite) return std::nullopt;
    const Point middle = StageDriver::centreOf(*sprite);
    // The target may also be a child of the sprite, such as a button's label; that still counts as
    // reaching it.
    if (!sprite->contains(*Pointer::targetAt(StageDriver::stage(), middle))) return std::nullopt;
    return middle;
}

// The text is compared as a whole before a close and after the next start. It begins with the
// realm, which onScreenChanged relies on.
std::string describeHoldings() {
    const GameState& record = GameState::current();
    const StrategicInfo& info = *Player::member().strategicInfo;
    int levels = 0;
    for (const auto& building : info.idleEngine->get_infrastructures()) levels += building.second.owned;
    for (const auto& building : info.idleEngine->get_factories()) levels += building.second.owned;
    // The loaded realm: after a tap on a gateway the record already names the next one.
    const std::string& realm = FactionMembersConfig::get_instance().scenarioId;
    return fmt::format("{}: {} money, {} diamonds, {} coins, {} levels, {}, {}", realm, Player::money(),
                       record.premiumCoins, record.restartCoins, levels, info.get_provinces(), Player::army());
}

}  // namespace

void Monkey::play() {
    constexpr std::int64_t A_NOON_IN_2026 = 1'780'315'200'000;
    // Clock, seed and empty data folder come before anything else, or a run would depend on what
    // was there earlier.
    Clock::get_instance().makeVirtual(A_NOON_IN_2026);
    seedRandom(_seed);
    std::filesystem::remove_all(LaunchSettings::get_instance().dataFolder);
    // The remainder runs from 0 to 4: seed 7 prepares two realms, while seed 5 prepares none and
    // starts without a record.
    if (const int realmsUnlocked = static_cast<int>(_seed % (std::size(REALMS) + 1))) writeRecord(realmsUnlocked);

    launch();
    for (int round = 0; round < ROUNDS; ++round) {
        for (const int end = _frames + FRAMES_PER_ROUND; _frames < end;) act();
        // Checks wait until the map is open, as a duel or a pop-up may be under way when the
        // round's frames are used up.
        returnToMap();
        requireRunningCampaign();
    }
}

void Monkey::writeRecord(int realmsUnlocked) {
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    loadGlobalTables();
    GameState& record = GameState::current();
    GameStateController& controller = GameStateController::get_instance();
    for (int index = 0; index < realmsUnlocked; ++index) {
        record.set_currentScenario(REALMS[index]);
        Scenario::get(REALMS[index])->loadConfig();
        // The realm has to be set up before it can be enriched, and its members saved before the
        // next pass sets up another.
        controller.initScenario(REALMS[index]);
        // Only the first realm starts a new game; the later ones are added to the unlocked list.
        if (index == 0) controller.setupNewGame(static_cast<DifficultyMode>(below(4)));
        if (index > 0) record.unlockedScenarios.emplace_back(REALMS[index]);
        enrichRealm();
        controller.saveAllStrategicInfos();
    }
    record.premiumCoins = oneOf(std::array{0, 10, 5000});
    varesk::GameStateManager::get_instance().save();
    // Ends this preparation after the save, so that the launched game reads the record from
    // storage as a real start does.
    kill();
}

void Monkey::enrichRealm() {
    // One number sets how far the realm has come: the chance of owning a province and the bounds
    // for building levels and units. At 40 a province without a gateway falls to the player four
    // times in ten, and fewer than 40 levels are added.
    const int share = oneOf(std::array{10, 40, 70, 95});
    for (const Province& province : ProvincesManager::get_instance().allProvincesIterator()) {
        const bool isEntry = province.id == ProvincesManager::ENTRY_PROVINCE;
        // The entry province is given in every case, as requireSoundState demands it. Gateways get
        // their own high chance, so that ways to other realms are often open.
        if (isEntry || chance(province.gatewayTo.empty() ? share : 80)) giveProvince(province.id);
    }
    IdleEngine& engine = *member().strategicInfo->idleEngine;
    for (int level = below(share); level > 0; --level) {
        for (const auto& building : engine.get_infrastructures()) engine.upgradeInfrastructure(building.first, true);
        for (const auto& building : engine.get_factories()) engine.upgradeFactory(building.first, true);
    }
    const std::vector<std::string> products = engine.getOrderedProducts(false, false);
    for (int unit = below(share); unit > 0; --unit) engine.forceProductCreation(oneOf(products));
    engine.update();
    setMoney(engine.globalIncomeRate * below(100'000));
}

void Monkey::act() {
    constexpr int KEYS[] = {keys::ESCAPE, keys::ENTER, keys::SPACE, keys::BACKSPACE, keys::F1, keys::DOWN, 'F', 'P'};
    // Lost focus is not restored at once, so some deeds happen while the game is in the
    // background.
    if (!stage().get_active() && chance(50)) {
        note("focus gained");
        stage().set_active(true);
    }
    // Or every duel would end in a retreat.
    if (find("RetreatButton") && chance(85)) return wait(SECOND);

    // The gap between two bounds is the weight of a deed out of 200: taps have 150, drags 12, and
    // a restart just one, when 195 comes up.
    const int roll = below(200);
    if (roll < 150) {
        tapSomething();
    } else if (roll < 162) {
        dragSomething();
    } else if (roll < 168) {
        note("wheel");
        moveTo(aim());
        stage().get_pointer().turnWheel(below(21) - 10);
    } else if (roll < 172) {
        note("key");
        key(oneOf(KEYS));
    } else if (roll < 182) {
        note("focus lost");
        stage().set_active(false);
    } else if (roll < 185) {
        note("resize");
        stage().dispatchEvent(Event(Event::RESIZE));
        capture(0.1 + below(4) * 0.1);
    } else if (roll < 195) {
        jumpClock();
    } else if (roll < 196) {
        restart();
    } else {
        wait(below(5 * SECOND));
    }
    // No frame at all is a double tap; a few hit the fades and the changes of screen.
    wait(oneOf(std::array{0, 0, 1, 1, 2, 3, 5, 10, 35}));
}

void Monkey::tapSomething() {
    // Chosen once, so that both taps of a double hit the same place. The target is looked up again
    // for each note, as the first tap may have changed what lies there.
    const Point point = aim();
    for (int taps = chance(20) ? 2 : 1; taps > 0; --taps) {
        note(fmt::format("tap {:.0f},{:.0f} on {}", point.x, point.y, Pointer::targetAt(stage(), point)->get_name()));
        press(point);
        if (chance(15)) wait(below(20));
        release(point);
    }
}

void Monkey::dragSomething() {
    note("drag");
    Point point = aim();
    press(point);
    for (int moves = 1 + below(5); moves > 0; --moves) {
        // Each step starts from the last point, up to 100 sideways and 150 up or down, so a drag
        // may well leave the stage.
        point = point + Point{below(201) - 100.0, below(301) - 150.0};
        moveTo(point);
        wait(below(3));
    }
    // Now and then the pointer leaves before the button is released.
    if (chance(15)) stage().get_pointer().leave();
    release(point);
}

void Monkey::jumpClock() {
    constexpr std::int64_t SECONDS[] = {3, 60, 900, 3600, 86'400, 86'400 * 400};
    const std::int64_t seconds = oneOf(SECONDS);
    // A sleep only moves time forward. Setting the date shifts the wall clock alone, and may also
    // turn it back.
    if (chance(60)) {
        note(fmt::format("sleep for {} s", seconds));
        return Clock::get_instance().advance(seconds * 1000);
    }
    const std::int64_t shift = chance(50) ? seconds : -seconds;
    note(fmt::format("set the date by {} s", shift));
    Clock::get_instance().shiftWallTime(shift * 1000);
}

void Monkey::restart() {
    const bool isKilled = chance(50);
    note(isKilled ? "kill" : "close");
    const bool isInCampaign = !screens().get_stateStack().empty();
    // Noted only for an orderly close, since a kill may lose what was not saved. It has to happen
    // before the stage ends and the singletons go.
    if (!isKilled && isInCampaign) _holdings = describeHoldings();
    if (!isKilled) stage().end();
    kill();
    // The clock may jump while no game is running, which tests the earnings of an absence as well.
    if (chance(50)) jumpClock();
    launch();
}

void Monkey::wait(int frames) {
    for (; frames > 0; --frames, ++_frames) {
        step();
        // The exchange stores the new name and hands back the old one, so the handler runs once
        // for each change and finds _screen already updated.
        if (const std::string screen = currentName(); screen != std::exchange(_screen, screen)) onScreenChanged();
        if (const auto& realm = GameState::current().get_currentScenario(); realm != std::exchange(_realm, realm)) {
            _places.push_back(realm);
        }
    }
}

void Monkey::onScreenChanged() {
    note("now on " + _screen);
    _places.push_back(_screen);
    if (_screen == "StateStrategicMap") requireSoundState();
    // A battle changes the army, so a comparison would no longer hold.
    if (_screen == "StateStrategicBattle") _holdings.reset();
    if (_screen == "StateStrategicBackground" && _holdings) {
        // Taking the text also clears it, so one close is compared once, on the first background
        // screen after it.
        const std::string before = *std::exchange(_holdings, std::nullopt), after = describeHoldings();
        // A gateway that was tapped just before leads on.
        const bool isSameRealm = before.starts_with(GameState::current().get_currentScenario());
        require(!isSameRealm || after == before, fmt::format("closed with {}\nand opened with {}", before, after));
    }
}

Point Monkey::aim() {
    // The whole map is one listener, which finds castles and gateways by itself.
    if (const auto screen = current<StateStrategicMap>(); screen && screen->get_active() && chance(60)) {
        // The attack button is preferred when it can be reached, as blind taps would seldom start
        // a battle.
        if (const auto attack = reach(find("attackButton").get()); attack && chance(60)) return *attack;
        const RealmMapView& view = screen->get_realmView();
        if (!view.get_gateways().empty() && chance(12)) return centreOf(oneOf(view.get_gateways()).get_castle());
        return view.castlePoint(oneOf(ProvincesManager::get_instance().allProvincesIterator()).id);
    }
    std::vector<Sprite*> listeners;
    // In the remaining cases the list stays empty and the tap falls on a random point.
    if (chance(92)) collectListeners(stage(), listeners);
    // A listener may be covered by something else, so others are tried, up to 20 times.
    for (int tries = 0; tries < 20 && !listeners.empty(); ++tries) {
        if (const auto point = reach(oneOf(listeners))) return *point;
    }
    // Both ranges begin at -10, so some presses land just outside the stage.
    return {below(500) - 10.0, below(820) - 10.0};
}

std::optional<Point> Monkey::wayOut() {
    // The first name that can be reached wins, so the order decides which button is pressed when
    // several are open.
    for (const char* name : {"notice", "overlayClose", "NoButton", "CancelButton", "OkButton", "closeButton",
                             "CloseButton", "cancelButton", "ContinueButton", "NormalButton"}) {
        if (const auto point = reach(find(name).get())) return point;
    }
    return std::nullopt;
}

bool Monkey::isOnOpenMap() {
    // The map counts as open only if it is active, the player may attack, no attack is running and
    // nothing is left to close.
    const auto screen = current<StateStrategicMap>();
    return screen && screen->get_active() && member().strategicInfo->get_canAttack() && !find("underAttack") &&
           !wayOut();
}

/// As a player would who has had enough: by the buttons that close, and sitting a duel out. Neither a restart nor a
/// change of focus is allowed, since they would hide a freeze.
void Monkey::returnToMap() {
    note("back to the map");
    // The random deeds may have left the game without focus, and it would not go on by itself.
    stage().set_active(true);
    wait(2);
    // Looks three times a second. The limit is generous because a duel has to be sat out to its
    // end.
    for (const int end = _frames + PATIENCE; !isOnOpenMap(); wait(SECOND / 3)) {
        require(_frames < end, "there is no way on from " + currentName());
        if (const auto point = wayOut()) {
            press(*point);
            release(*point);
        }
        // The tutorial keeps some doors shut until its steps are done.
        if (TutorialManager::get_instance().get_started() && _screen != "StateStrategicMap") tapSomething();
    }
}

void Monkey::requireRunningCampaign() {
    require(!varesk::State::inPause() && !GameController::get_instance().get_paused(), "paused without a pop-up");
    requireSoundState();

    const IdleEngine& engine = *member().strategicInfo->idleEngine;
    Clock::get_instance().advance(1000);
    const double owed = engine.getFutureMoneyToEarn(), before = money();
    // Waits up to five seconds for the money to change. With nothing owed, or a sum too small to
    // alter a double of that size (1e20 + 1 equals 1e20), there would be no change to see, and the
    // loop is skipped.
    for (const int end = _frames + 5 * SECOND; before + owed > before && money() == before; wait(1)) {
        if (_screen != "StateStrategicMap") return;  // An attack has come.
        require(_frames < end, "the economy stands still");
    }
}

void Monkey::requireSoundState() {
    const ProvincesManager& provinces = ProvincesManager::get_instance();
    std::size_t owned = 0;
    for (const FactionMember* someone : FactionsManager::get_instance().getAllMembers()) {
        owned += someone->strategicInfo->get_provinces().size();
        require(someone->strategicInfo->idleEngine->get_money() >= 0, someone->id + " is in debt");
        for (const auto& [id, stock] : someone->strategicInfo->idleEngine->get_resources()) {
            require(stock.owned >= 0, fmt::format("{} holds {} of {}", someone->id, stock.owned, id));
        }
    }
    // The holdings of all members must add up to the number of provinces: of five, a sum of 4
    // means one without an owner, a sum of 6 one counted twice.
    require(owned == provinces.allProvincesIterator().size(), "a province has no owner, or two");
    require(ownerOf(ProvincesManager::ENTRY_PROVINCE) == "player1", "the player lacks the first province");

    const GameState& record = GameState::current();
    // An overflow to infinity would pass the check for debt above, so the player's money must also
    // be finite.
    require(std::isfinite(money()) && record.premiumCoins >= 0 && record.restartCoins >= 0, "impossible currency");
    require(FactionMembersConfig::get_instance().scenarioId == record.get_currentScenario(), "the wrong realm shows");
    require(record.isScenarioUnlocked(record.get_currentScenario()), "the map of a locked realm shows");
}

void Monkey::note(const std::string& deed) {
    // The frame number is padded to six places, which keeps the diary in columns.
    _diary.push_back(fmt::format("{:6} {}", _frames, deed));
}

}  // namespace support
