#include <benchmark/benchmark.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "TimedPlayer.h"
#include "platform/core/Clock.h"

namespace {

/// How much longer every sync of the process takes while a benchmark here runs: a busy or slow disk, or a home
/// folder on a network, gives 200 ms.
std::atomic<int> extraSyncMilliseconds = 0;

}  // namespace

// It stands in front of the C library's for the whole program, so it slows whatever thread syncs.
extern "C" int fsync(int descriptor) {
    if (const int extra = extraSyncMilliseconds.load()) std::this_thread::sleep_for(std::chrono::milliseconds(extra));
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace bench {
namespace {

using Frames = std::vector<TimedPlayer::Frame>;

double longest(const Frames& frames) {
    return std::ranges::max(frames, {}, &TimedPlayer::Frame::milliseconds).milliseconds;
}

/// The longest turn of the game's loop while the welcome-back summary's doubling is paid for with the video, which
/// saves, and while the summary closes, when the units trained meanwhile join the army and their achievements are
/// written; each sync of the disk takes the argument's milliseconds more. The game is a late one, whose summary is
/// read for 20 seconds.
void TurnsAroundAPaymentOnASlowDisk(benchmark::State& state) {
    TimedPlayer player;
    platform::Clock::get_instance().advance(1000);
    player.start();
    player.waitFor("StateInitialSummary");
    player.runFor(20);
    extraSyncMilliseconds = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Frames payment = player.framesOf([&player] {
            player.tap("DoublesButton");
            player.runFor(1);
            player.tap("YesButton");
            player.waitFor("StateConfirmationPopup");
            player.tap("OkButton");
            player.waitFor("StateInitialSummary");
        });
        const Frames closing = player.framesOf([&player] {
            player.tap("ContinueButton");
            player.waitForMap();
            player.runFor(1);
        });
        state.counters = {{"payment_longest_ms", longest(payment)}, {"closing_longest_ms", longest(closing)}};
    }
    extraSyncMilliseconds = 0;
}
BENCHMARK(TurnsAroundAPaymentOnASlowDisk)->Arg(0)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
