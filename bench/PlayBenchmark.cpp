/*
 * Plays the game through a TimedPlayer and reports what its frames cost. Each benchmark brings the
 * player to a starting point, passes the play to be measured to framesOf(), and condenses the
 * returned frames into counters; LongGame instead takes a census after each round and compares
 * late rounds with early ones. Each benchmark runs a single iteration, because one iteration
 * already holds many frames. The counters are the result, and the time the library prints is only
 * the length of the whole play.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "TimedPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"

namespace bench {
namespace {

using Frame = TimedPlayer::Frame;
using Frames = std::vector<Frame>;

constexpr double STEADY_SECONDS = 60;
constexpr double MEGABYTE = 1e6;

// Sorts its own copy by the figure and picks one frame, rounding the index down: of 100 frames,
// percent 99 gives index 99 * 99 / 100 = 98, the second largest, and percent 100 gives the
// largest. The frames must not be empty, or size() - 1 wraps around.
template <class Number>
double percentile(Frames frames, Number Frame::*figure, std::size_t percent) {
    std::ranges::sort(frames, {}, figure);
    return static_cast<double>(frames[(frames.size() - 1) * percent / 100].*figure);
}

/// The budget is 1 ms for 99 frames in 100. The slowest frame shows what happens only now and then, such as a save.
void reportFrames(benchmark::State& state, const Frames& frames) {
    const auto count = static_cast<double>(frames.size());
    // Each percentile sorts separately, so the figures may come from different frames. The member
    // pointer in count_if serves as the predicate: a frame counts as allocating when its number of
    // allocations is not 0.
    state.counters = {
        {"frames", count},
        {"median_ms", percentile(frames, &Frame::milliseconds, 50)},
        {"p99_ms", percentile(frames, &Frame::milliseconds, 99)},
        {"max_ms", percentile(frames, &Frame::milliseconds, 100)},
        {"p99_cpu_ms", percentile(frames, &Frame::processorMilliseconds, 99)},
        {"allocating_%", 100 * static_cast<double>(std::ranges::count_if(frames, &Frame::allocations)) / count},
        {"median_allocations", percentile(frames, &Frame::allocations, 50)},
    };
}

void MapFrames(benchmark::State& state) {
    TimedPlayer player;
    player.resume();
    for (auto _ : state) reportFrames(state, player.framesOf([&] { player.runFor(STEADY_SECONDS); }));
}
BENCHMARK(MapFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void EconomyFrames(benchmark::State& state, const char* tab) {
    TimedPlayer player;
    player.resume();
    player.openEconomy();
    player.tap(tab);
    // Played outside framesOf(), so the cost of opening the tab is not among the steady frames.
    player.runFor(1);
    for (auto _ : state) reportFrames(state, player.framesOf([&] { player.runFor(STEADY_SECONDS); }));
}
BENCHMARK_CAPTURE(EconomyFrames, income, "infrastructureTabButton")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EconomyFrames, factories, "factoryTabButton")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EconomyFrames, training, "trainTabButton")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EconomyFrames, army, "armyTabButton")->Iterations(1)->Unit(benchmark::kMillisecond);

void DuelFrames(benchmark::State& state) {
    TimedPlayer player;
    player.resume();
    for (auto _ : state) {
        // The fights of all three duels are pooled, so the percentiles cover them together, while
        // provoking a duel and leaving its result go unrecorded.
        Frames frames;
        for (int duel = 0; duel < 3; ++duel) {
            player.provokeDuel();
            player.tap("ContinueButton");
            const auto screen = player.screens().get_state();
            // Read after the tap, so the loop below steps at least once and ends with the first
            // step that leaves this screen.
            const Frames fight = player.framesOf([&] {
                while (player.screens().get_state() == screen) player.step();
            });
            frames.insert(frames.end(), fight.begin(), fight.end() - 1);  // The last one is the change of screen.
            player.waitFor("StateLevelWon");
            player.leaveResult();
        }
        reportFrames(state, frames);
    }
}
BENCHMARK(DuelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opens a screen from the strategic map and returns to it. Each wait must come before the next
// tap, whose button belongs to the screen waited for.
void glanceAt(TimedPlayer& player, const char* button, const char* screen, const char* closeButton) {
    player.tap(button);
    player.waitFor(screen);
    player.tap(closeButton);
    player.waitFor("StateStrategicMap");
}

/// From the start of the program through every realm, with a visit to each kind of screen.
void tourTheGame(TimedPlayer& player) {
    player.resume();
    // The round is played before the journey, so it takes place in the realm reached last: the
    // first in the one resumed, the second in GREEK. FROZEN and MAIN are entered twice.
    for (const char* realm : {"GREEK", "MAIN", "FROZEN", "ASGARD", "FROZEN", "MAIN"}) {
        player.playRound();
        player.travelTo(realm);
    }
    glanceAt(player, "SettingsButton", "StateSettings", "CloseButton");
    player.provokeDuel();
    player.tap("ContinueButton");
    player.tap("RetreatButton");
    player.waitFor("StateLevelLose");
    player.leaveResult();

    player.tap("restartCoins/buyButton");
    player.waitFor("StatePowerResetPopup");
    player.tap("claimButton");
    player.waitFor("StateConfirmationPopup");
    player.tap("YesButton");
    player.waitFor("StateSelectDifficulty");
    player.tap("NormalButton");
    player.waitForMap();
}

/// The slowest frame on each screen, its building and its first pictures included. The budgets are 300 ms for
/// StateInitAssets, 30 ms for the others, and 100 MB for the pictures.
void ScreenChanges(benchmark::State& state) {
    TimedPlayer player;
    std::map<std::string, Frames> byScreen;
    for (auto _ : state) {
        // The tour itself calls resume(), so the frames of the start are recorded too. A frame is
        // filed under the screen that is current once it has run, so one that changes screens
        // counts for the new one.
        for (const Frame& frame : player.framesOf([&] { tourTheGame(player); }))
            byScreen[frame.screen].push_back(frame);
    }
    for (const auto& [screen, frames] : byScreen) {
        fmt::print("  {:<34}{:6.1f} ms {:6.1f} ms on the processor\n", screen,
                   percentile(frames, &Frame::milliseconds, 100),
                   percentile(frames, &Frame::processorMilliseconds, 100));
    }
    state.counters["most_textures_MB"] = static_cast<double>(player.get_mostTextureBytes()) / MEGABYTE;
    state.counters["most_decoded_MB"] = static_cast<double>(player.get_mostDecodedBytes()) / MEGABYTE;

    // What all pictures would take if held at once, at four bytes a pixel, for comparison with the
    // peaks above: one of 1000 by 500 pixels adds 2 MB.
    double cooked = 0;
    for (const char* extension : {".png", ".jpg"}) {
        for (const std::string& id : platform::Assets::list("", extension)) {
            const auto picture = platform::Assets::getBitmapData(id);
            cooked += 4.0 * picture->get_pixelWidth() * picture->get_pixelHeight();
        }
    }
    state.counters["all_pictures_MB"] = cooked / MEGABYTE;
}
BENCHMARK(ScreenChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

/// 200 duels in 24 hours. Each figure is the growth of the highest value from the second 20 rounds to the last 20.
void LongGame(benchmark::State& state) {
    constexpr int ROUNDS = 200, SAMPLE = 20;
    // A round is 86,400,000 / 200 = 432,000 ms of game time, or 7.2 minutes.
    constexpr std::int64_t ROUND_MILLISECONDS = 24 * 3600 * 1000 / ROUNDS, IDLE_FRAME_MILLISECONDS = 250;
    using Census = TimedPlayer::Census;

    TimedPlayer player;
    player.resume();
    std::vector<Census> counts;
    // Reserved beforehand, so that the list does not grow the heap it helps to measure.
    counts.reserve(ROUNDS);
    for (auto _ : state) {
        for (int round = 0; round < ROUNDS; ++round) {
            // Set before the round is played, so the duel uses up part of the time and idle frames
            // fill the rest. A round that overruns gets no idle frames.
            const std::int64_t end = platform::runTime() + ROUND_MILLISECONDS;
            player.playRound();
            while (platform::runTime() < end) {
                platform::Clock::get_instance().advance(IDLE_FRAME_MILLISECONDS);
                player.step();
            }
            counts.push_back(player.takeCensus());
        }
    }
    // Compares the highest of rounds 180 to 199 with the highest of rounds 20 to 39, counting from
    // 0; the first 20 are left out as warm-up. Highest values of 410 early and 412 late give a
    // growth of 2.
    const auto growth = [&counts](std::int64_t Census::*figure) {
        const auto highest = [&](int first) {
            return std::ranges::max(std::span(counts).subspan(first, SAMPLE), {}, figure).*figure;
        };
        return static_cast<double>(highest(ROUNDS - SAMPLE) - highest(SAMPLE));
    };
    state.counters = {{"heap_kB", growth(&Census::heapBytes) / 1e3},
                      {"listeners", growth(&Census::listeners)},
                      {"tweens", growth(&Census::tweens)},
                      {"tasks", growth(&Census::tasks)},
                      {"clock_members", growth(&Census::clockMembers)}};
}
BENCHMARK(LongGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
