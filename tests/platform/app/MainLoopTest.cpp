/*
 * Drives the real main loop with events that the tests push onto SDL's queue, and checks what the
 * stage's listeners add to `heard`, in order. `runFrames` posts the closing event from inside the
 * last frame it is asked for. The tests of notices need no loop: they raise errors in `runGuarded`
 * or call `warn`, and step the stage with a driver until the message shows.
 */
#include "platform/app/MainLoop.h"
#include "platform/assets/Assets.h"
#include "platform/core/Error.h"
#include "platform/services/Notices.h"
#include "support/StageDriver.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "platform/app/Window.h"
#include "platform/core/Error.h"
#include "platform/core/Scope.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

using testing::ElementsAre;

void post(SDL_Event event) {
    SDL_PushEvent(&event);
}

void postWindowEvent(Uint8 what) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

void postKey(SDL_Keycode key, Uint16 modifiers = 0) {
    post({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = key, .mod = modifiers}}});
}

class MainLoopTest : public testing::Test {
protected:
    MainLoopTest() {
        // Runs after `window` has been made, so it drops the events of that as well as those left
        // by an earlier test: the queue belongs to the process.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (const auto type : {Event::ACTIVATE, Event::DEACTIVATE}) {
            _scope += stage.addEventListener(type, [this, type] { heard.emplace_back(type); });
        }
    }

    /// Runs the loop for that many frames, then closes the window. Returns the seconds from the first to the last.
    double runFrames(int frames) {
        std::vector<std::chrono::steady_clock::time_point> times;
        const ScopedHandle counter = stage.addEventListener(Event::ENTER_FRAME, [&] {
            times.push_back(std::chrono::steady_clock::now());
            // Tested for equality after the first frame is added, so `frames` must be at least 1;
            // with 0 the loop would not be closed.
            if (std::ssize(times) == frames) post({SDL_QUIT});
        });
        runMainLoop(window, stage);
        return std::chrono::duration<double>(times.back() - times.front()).count();
    }

    Window window{"Test", Window::Kind::OFFSCREEN};
    Stage& stage = Stage::get_instance();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, since the listeners it holds write to `heard`.
    Scope _scope;
};

TEST_F(MainLoopTest, TranslatesInputIntoStageTermsAndSurvivesAThrowingHandler) {
    SDL_SetWindowSize(&window.get_handle(), 440, 400);  // The stage at half its size, 100 from the left.
    _scope += listenToUncaughtErrors([this](const auto&) { heard.emplace_back("error"); });
    _scope += stage.addEventListener<MouseEvent>(MouseEvent::CLICK, [this](const MouseEvent& event) {
        heard.push_back(fmt::format("click {} {}", event.stageX, event.stageY));
        // The throw must cost only this handler: the keys posted after the click still have to
        // arrive.
        throw Error("expected by the test");
    });
    _scope += stage.addEventListener<KeyboardEvent>(KeyboardEvent::KEY_UP, [this](const KeyboardEvent& event) {
        heard.push_back(fmt::format("key {}", event.keyCode));
    });
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        post({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = button, .state = SDL_PRESSED, .x = 110, .y = 30}});
        post({.button = {.type = SDL_MOUSEBUTTONUP, .button = button, .state = SDL_RELEASED, .x = 110, .y = 30}});
    }
    postKey(SDLK_f);
    postKey(SDLK_F1);
    postKey(SDLK_f, KMOD_LALT);
    runFrames(2);
    // The click at (110, 30) loses the margin and is doubled: (110 - 100) * 2 = 20 and 30 * 2 =
    // 60. The right button and Alt+F leave no entry, and the last one comes from closing the
    // window.
    EXPECT_THAT(heard, ElementsAre("click 20 60", "error", "key 70", "key 112", Event::DEACTIVATE));
}

TEST_F(MainLoopTest, NeverRunsAheadAndSlowsDownInTheBackground) {
    // Twelve frames have eleven gaps between them; asking for eight leaves slack for an uneven
    // timer.
    EXPECT_GT(runFrames(12), 8.0 / Stage::FRAME_RATE);

    postWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    postWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Three frames have two gaps, so this asks for more than 0.125 seconds a frame on average.
    EXPECT_GT(runFrames(3), 0.25);
    // Each run ends with one; minimising a game that has lost the focus adds none.
    EXPECT_THAT(heard, ElementsAre(Event::DEACTIVATE, Event::ACTIVATE, Event::DEACTIVATE, Event::DEACTIVATE));
}

TEST_F(MainLoopTest, EveryEndDeactivatesInFrontAndInTheBackground) {
    // Without these handlers the raised signals would end the test process instead of the loop.
    catchEndingSignals();
    for (const bool inFront : {true, false}) {
        for (const int number : {SIGINT, SIGTERM, SIGHUP, 0}) {
            SCOPED_TRACE(fmt::format("{}, {}", number == 0 ? "window closed" : strsignal(number),
                                     inFront ? "in front" : "in the background"));
            stage.set_active(true);
            if (!inFront) postWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            // Drops what setting the stage active may have added. The loss of focus is still only
            // queued, so it is heard later, inside the loop.
            heard.clear();
            const ScopedHandle ender = stage.addEventListener(
                Event::ENTER_FRAME, [number] { number == 0 ? post({SDL_QUIT}) : (void)std::raise(number); });
            runMainLoop(window, stage);
            EXPECT_FALSE(stage.get_active());
            // The game saves as it hears it, so the end is heard even after the loss of the focus.
            EXPECT_EQ(heard, std::vector<std::string>(inFront ? 1 : 2, std::string(Event::DEACTIVATE)));
        }
    }
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
}

TEST(Notices, TheFirstErrorThatEscapesAFrameIsShownToThePlayer) {
    support::StageDriver driver;
    driver.allowErrors();
    Notices::get_instance().showUncaughtErrors();
    runGuarded([] { Assets::getText("ui/absent.xml"); });
    runGuarded([] { throw Error("a consequence"); });
    driver.step();
    EXPECT_TRUE(driver.shows("ui/absent.xml"));

    driver.tap("notice");
    driver.step(2);
    EXPECT_EQ(driver.find("notice"), nullptr);
}

TEST(Notices, AWarningReachesThePlayerThoughStderrCannotTakeIt) {
    support::StageDriver driver;
    // As a redirected stderr on a full disk is.
    const int terminal = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    // Checked before stderr is redirected, because a failed `ASSERT_GE` returns from the test at
    // once.
    ASSERT_GE(full, 0);
    dup2(full, STDERR_FILENO);
    Notices::get_instance().warn("Your saved game could not be written.");
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    close(full);
    // A failed write sets the stream's error flag, which outlasts the redirection.
    std::clearerr(stderr);

    driver.step();
    EXPECT_TRUE(driver.shows("could not be written"));
}

}  // namespace
}  // namespace platform
