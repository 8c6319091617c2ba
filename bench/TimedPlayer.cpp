/*
 * Drives the real game frame by frame on a virtual clock and measures each frame. runFrame() does
 * the frame's work, has noteFrame() record it while framesOf() is collecting, and then restarts
 * the meters. Whatever the player does between two frames therefore counts towards the later one.
 * The memory peaks are kept for all frames, recorded or not.
 */
#include "TimedPlayer.h"

#include <ctime>
#include <thread>

#include "Allocations.h"
#include "platform/app/Window.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "platform/display/Pointer.h"

namespace bench {
namespace {

using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds FRAME_PERIOD{1000.0 / platform::Stage::FRAME_RATE};

// Counts the calling thread alone, so work on other threads shows up only in the wall time.
double processorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

TimedPlayer::TimedPlayer() {
    platform::destroySingletons();
    platform::Clock::get_instance().makeVirtual(1'780'000'000'000);
    platform::seedRandom(1);
    saveLateGame();
    window();
}

std::vector<TimedPlayer::Frame> TimedPlayer::framesOf(const std::function<void()>& play) {
    std::vector<Frame> frames;
    _frames = &frames;
    restartMeters();
    play();
    // The pointer leads to a local list, so it must be cleared before that list is handed over.
    _frames = nullptr;
    return frames;
}

void TimedPlayer::runFrame() {
    Veteran::runFrame();
    stage().get_pointer().refresh();
    platform::Renderer& renderer = window().get_renderer();
    renderer.record(stage());
    renderer.preload();
    if (_frames) noteFrame();
    _mostTextureBytes = std::max(_mostTextureBytes, renderer.get_textures().get_bytes());
    _mostDecodedBytes = std::max(_mostDecodedBytes, platform::Assets::get_decodedBytes());
    // Other threads get the time between frames that they would have in the real game, and no more.
    if (renderer.get_isPreloading()) std::this_thread::sleep_until(_frameStart + FRAME_PERIOD);
    // After the sleep, so that the waiting is charged to no frame.
    restartMeters();
}

void TimedPlayer::noteFrame() {
    Frame frame{{},
                Milliseconds(Time::now() - _frameStart).count(),
                processorMilliseconds() - _processorStart,
                allocationCount() - _allocationsStart};
    // Filled in after the meters are read, so that finding the name is not measured.
    frame.screen = currentName();
    _frames->push_back(std::move(frame));
}

void TimedPlayer::restartMeters() {
    _allocationsStart = allocationCount();
    _processorStart = processorMilliseconds();
    _frameStart = Time::now();
}

}  // namespace bench
