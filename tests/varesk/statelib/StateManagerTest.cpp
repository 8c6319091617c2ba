/*
 * Runs a StateManager over screens that log their calls, and compares the log with the exact order
 * expected from an exit code. ThreeScreens builds a manager with c current above a stack of a and
 * b. Its leave puts a code and a next screen on the current one, runs a single update and hands
 * back what was logged meanwhile. The screens and the always-updatable share one log, so a single
 * string shows how their calls interleave.
 */
#include "varesk/statelib/StateManager.h"

#include <gmock/gmock.h>

#include "platform/core/Error.h"
#include "platform/display/KeyboardEvent.h"
#include "support/StageDriver.h"
#include "varesk/gamestate/IGameState.h"
#include "varesk/statelib/IAlwaysUpdatable.h"

using namespace varesk;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct EmptyRecord : IGameState {
    platform::Value toObject() const override { return platform::Value::Object{}; }
    platform::Readability fromObject(const platform::Value&) override { return platform::Readability::WHOLE; }
    void reset() override {}
    std::vector<std::string> get_achievements() const override { return {}; }
    std::unique_ptr<IGameState> newInstance() const override { return std::make_unique<EmptyRecord>(); }
};

/// Writes each call that it gets into a shared log, as "a.show ".
struct Recorder : State {
    Recorder(std::string& sharedLog, std::string ownName) : log(sharedLog), name(std::move(ownName)) {}

    void note(const char* call) { log += name + "." + call + " "; }
    void init(const platform::SpritePtr&) override {
        // Throws before it notes anything, so a screen's name alone is enough to make a transition
        // fail part-way.
        if (name == "broken") throw platform::Error("broken on purpose");
        note("init");
    }
    void show() override { note("show"); }
    void hide() override { note("hide"); }
    void destroy() override { note("destroy"), State::destroy(); }
    // Hands the code out once and puts CONTINUE back; otherwise a screen that stays current would
    // repeat its exit on the next update.
    int update() override { return note("update"), std::exchange(_exitForm, CONTINUE); }
    void onDeactivate(const platform::Event& event) override { note("sleep"), State::onDeactivate(event); }
    void keepUpdating() { _continueUpdatingWhileInStack = true; }

    std::string& log;
    std::string name;
};

/// Screens a and b on the stack, a still updating, and c current.
struct ThreeScreens : IAlwaysUpdatable {
    // The two calls to leave also empty the log, so a test starts with an empty string, a at the
    // bottom of the stack and b above it.
    ThreeScreens() {
        a->keepUpdating();
        manager.init(a, std::make_unique<EmptyRecord>(), {.keyboard = true});
        manager.addAlwaysUpdatable(*this);
        leave(State::NEXT, b);
        leave(State::NEXT, c);
    }
    void update() override { log += "always"; }
    std::shared_ptr<Recorder> screen(const char* name) { return std::make_shared<Recorder>(log, name); }
    std::string leave(int code, std::shared_ptr<State> next = nullptr) {
        manager.get_state()->set_nextState(std::move(next));
        manager.get_state()->set_exitForm(code);
        manager.update();
        return std::exchange(log, {});
    }

    // Must stand before the screens, which are built with a reference to it. Members are destroyed
    // in reverse order, so it also outlives the manager.
    std::string log;
    std::shared_ptr<Recorder> a = screen("a"), b = screen("b"), c = screen("c");
    platform::SpritePtr root = platform::Stage::get_instance().addNew<platform::Sprite>();
    StateManager manager{*root};
};

TEST(StateManager, EachTransitionCallsTheScreensInItsOrder) {
    // A row holds the code, the calls between c's update and the always-updatable, the current
    // screen and the stack size. With NEXT, c joins a and b, which makes 3; with PREVIOUS, b
    // leaves the stack, which makes 1. Rows that destroy a lack its update too. The unknown code
    // 42 acts like CONTINUE.
    const std::tuple<int, std::string, std::string, std::size_t> cases[] = {
        {State::NEXT, "d.init d.show c.hide a.update ", "d", 3},
        {State::PREVIOUS, "c.destroy b.show a.update ", "b", 1},
        {State::EXIT, "a.update ", "c", 2},
        {State::CONTINUE, "a.update ", "c", 2},
        {State::NEXT_AND_DESTROY, "a.destroy b.destroy c.destroy d.init d.show ", "d", 0},
        {State::NEXT_WITHOUT_HIDE, "d.init d.show a.update ", "d", 3},
        {State::NEXT_AND_DESTROY_WITHOUT_INIT, "a.destroy b.destroy c.destroy d.show ", "d", 0},
        {State::CONTINUE_BUT_DROP_STACK, "a.destroy b.destroy ", "c", 0},
        {State::SWITCH_WITH_PREVIOUS, "b.show c.hide a.update ", "b", 2},
        {42, "a.update ", "c", 2},
    };
    for (const auto& [code, calls, current, stacked] : cases) {
        ThreeScreens game;
        EXPECT_EQ(game.leave(code, game.screen("d")), "c.update " + calls + "always") << code;
        EXPECT_EQ(static_cast<Recorder&>(*game.manager.get_state()).name, current) << code;
        EXPECT_EQ(game.manager.get_stateStack().size(), stacked) << code;
    }
}

TEST(StateManager, GoingBackPassesOverAbstractScreensAndStopsAtTheBottom) {
    ThreeScreens game;
    game.b->set_isAbstractState(true);
    // Here a has become current and is no longer stacked, so it gets no update in this frame.
    EXPECT_EQ(game.leave(State::PREVIOUS), "c.update c.destroy b.destroy a.show always");
    // With nothing below a, the switch changes no screen, and the always-updatable is not called
    // in this frame.
    EXPECT_EQ(game.leave(State::SWITCH_WITH_PREVIOUS), "a.update ");
    EXPECT_THAT([&] { game.leave(State::PREVIOUS); }, ThrowsMessage<platform::Error>(HasSubstr("Recorder")));
    EXPECT_EQ(game.manager.get_state(), game.a);
}

TEST(StateManager, AMissingOrBrokenNextScreenLeavesTheCurrentOneInPlace) {
    ThreeScreens game;
    // The missing screen is reported before anything is destroyed: the stack still holds 2 at the
    // end.
    EXPECT_THAT([&] { game.leave(State::NEXT_AND_DESTROY); }, ThrowsMessage<platform::Error>(HasSubstr("Recorder")));
    EXPECT_THROW(game.leave(State::NEXT_WITHOUT_HIDE, game.screen("broken")), platform::Error);
    EXPECT_EQ(game.manager.get_state(), game.c);
    EXPECT_EQ(game.manager.get_stateStack().size(), 2u);
}

TEST(StateManager, PassesOnTheBackgroundAndTheFullScreenKeys) {
    ThreeScreens game;
    support::StageDriver driver;
    driver.deactivate();
    // The current screen hears of it first, then the stack from the bottom up. The log is read
    // directly because the event arrives without an update.
    EXPECT_EQ(game.log, "c.sleep a.sleep b.sleep ");
    EXPECT_TRUE(State::inPause());
    driver.activate();
    EXPECT_FALSE(State::inPause());

    driver.key('F');
    EXPECT_TRUE(driver.stage().get_fullScreen());
    driver.key(platform::keys::F1);
    EXPECT_FALSE(driver.stage().get_fullScreen());
}

}  // namespace
