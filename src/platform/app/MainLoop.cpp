#include "platform/app/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>

#include "platform/app/InputTranslation.h"
#include "platform/app/Window.h"
#include "platform/core/Error.h"
#include "platform/display/Pointer.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr Time::duration FOREGROUND_PERIOD = Time::duration(1s) / Stage::FRAME_RATE;
constexpr Time::duration BACKGROUND_PERIOD = 250ms;

/// Set from a signal handler, on any thread.
std::atomic<bool> endRequested = false;

Time::duration periodOf(const Stage& stage) {
    return stage.get_active() ? FOREGROUND_PERIOD : BACKGROUND_PERIOD;
}

/// Sleeps for at most `wait` or until something happens, and handles all that has.
void handleEvents(Window& window, Stage& stage, Time::duration wait) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(std::max(wait, Time::duration::zero()));
    SDL_Event event;
    for (bool any = SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds.count())); any;
         any = SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) endRequested = true;
        runGuarded([&] { translateInput(event, window, stage); });
    }
}

void runFrame(Window& window, Stage& stage) {
    stage.advanceFrame();
    runGuarded([&stage] { stage.get_pointer().refresh(); });
    window.set_showsHand(stage.get_pointer().get_showsHand());
    window.set_fullScreen(stage.get_fullScreen());
    if (!window.get_isMinimised()) window.get_renderer().present(stage);
}

}  // namespace

void catchEndingSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { endRequested = true; });
    std::signal(SIGPIPE, SIG_IGN);  // A closed terminal or connection must not cost the save.
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is a refused write like any other.
}

void runMainLoop(Window& window, Stage& stage) {
    Time::time_point lastFrame = Time::now() - FOREGROUND_PERIOD;
    while (!endRequested) {
        handleEvents(window, stage, lastFrame + periodOf(stage) - Time::now());
        const Time::duration period = periodOf(stage);
        const Time::time_point now = Time::now();
        if (now >= lastFrame + period) {
            // Keeps the beat after a slightly late frame, but never hurries to make up for lost ones.
            lastFrame = now < lastFrame + 2 * period ? lastFrame + period : now;
            runFrame(window, stage);
        } else if (window.get_renderer().get_isInvalid() && !window.get_isMinimised()) {
            window.get_renderer().present(stage);
        }
    }
    endRequested = false;
    runGuarded([&stage] { stage.set_active(false); });
}

}  // namespace platform
