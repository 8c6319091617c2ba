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
constexpr Time::duration BACKGROUND_PERIOD = 250ms, ASLEEP_PERIOD = 1s;
/// The game pauses in the background. Once its fades have ended, nothing happens that is worth drawing.
constexpr Time::duration TIME_TO_FALL_ASLEEP = 3s;

/// Set from a signal handler, on any thread.
std::atomic<bool> endRequested = false;

Time::duration periodOf(const Stage& stage, Time::time_point lastEvent) {
    if (stage.get_active()) return FOREGROUND_PERIOD;
    return Time::now() < lastEvent + TIME_TO_FALL_ASLEEP ? BACKGROUND_PERIOD : ASLEEP_PERIOD;
}

/// Sleeps for at most `wait` or until something happens, and handles all that has. Tells whether anything did.
bool handleEvents(Window& window, Stage& stage, Time::duration wait) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(std::max(wait, Time::duration::zero()));
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(milliseconds.count()))) return false;
    do {
        if (event.type == SDL_QUIT) endRequested = true;
        runGuarded([&] { translateInput(event, window, stage); });
    } while (SDL_PollEvent(&event));
    return true;
}

void runFrame(Window& window, Stage& stage) {
    stage.advanceFrame();
    runGuarded([&stage] { stage.get_pointer().refresh(); });
    window.set_showsHand(stage.get_pointer().get_showsHand());
    window.set_fullScreen(stage.get_fullScreen());
}

}  // namespace

void catchEndingSignals() {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, [](int) { endRequested = true; });
    std::signal(SIGPIPE, SIG_IGN);  // A closed terminal or connection must not cost the save.
    std::signal(SIGXFSZ, SIG_IGN);  // A file-size limit is a refused write like any other.
}

void runMainLoop(Window& window, Stage& stage) {
    Time::time_point lastEvent = Time::now(), lastFrame = lastEvent - FOREGROUND_PERIOD;
    while (!endRequested) {
        if (handleEvents(window, stage, lastFrame + periodOf(stage, lastEvent) - Time::now())) lastEvent = Time::now();
        const Time::duration period = periodOf(stage, lastEvent);
        const Time::time_point now = Time::now();
        const bool isDue = now >= lastFrame + period;
        if (isDue) {
            // Keeps the beat after a slightly late frame, but never hurries to make up for lost ones.
            lastFrame = now < lastFrame + 2 * period ? lastFrame + period : now;
            runFrame(window, stage);
        }
        const bool isWatched = period != ASLEEP_PERIOD;
        Renderer& renderer = window.get_renderer();
        if (!window.get_isMinimised() && ((isDue && isWatched) || renderer.get_isInvalid())) renderer.present(stage);
        if (isDue) renderer.preload();
    }
    endRequested = false;
    runGuarded([&stage] { stage.end(); });
}

}  // namespace platform
