#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/net/HttpClient.h"
#include "support/TlsLoopbackServer.h"

namespace bench {
namespace {

using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr auto FRAME_PERIOD = std::chrono::microseconds(16'393);
constexpr auto MOST_WAITING = std::chrono::seconds(20);

/// Runs the work between frames at the game's beat until `done` holds or `frames` have run, whichever is later, and
/// gives the slowest of them in milliseconds; the time asleep between frames is no frame's.
double slowestFrame(int frames, const std::function<bool()>& done) {
    double slowest = 0;
    const auto giveUp = Time::now() + MOST_WAITING;
    for (int frame = 0; (frame < frames || !done()) && Time::now() < giveUp; ++frame) {
        const auto start = Time::now();
        platform::Scheduler::get_instance().advance();
        slowest = std::max(slowest, Milliseconds(Time::now() - start).count());
        std::this_thread::sleep_until(start + FRAME_PERIOD);
    }
    return slowest;
}

/// Thirty HTTPS requests started in one frame, against a server on this machine whose certificate the bundle of the
/// system's authorities trusts, beside as many frames with no request. The first request of the run reads the bundle.
void HttpsFrames(benchmark::State& state) {
    constexpr int REQUESTS = 30;
    const support::TlsLoopbackServer server;
    setenv("SSL_CERT_FILE", server.get_trustingBundle().c_str(), 1);
    platform::destroySingletons();
    for (auto _ : state) {
        int answered = 0;
        std::vector<platform::ScopedHandle> requests;
        const auto start = Time::now();
        platform::Scheduler::get_instance().advance();
        for (int index = 0; index < REQUESTS; ++index) {
            requests.push_back(platform::HttpClient::get_instance().send(
                {server.url()}, [&](const platform::HttpResponse& response) { answered += response.succeeded(); }));
        }
        const double firstFrame = Milliseconds(Time::now() - start).count();
        const double withRequests =
            std::max(firstFrame, slowestFrame(1, [] { return platform::HttpClient::get_instance().isIdle(); }));
        const double seconds = std::chrono::duration<double>(Time::now() - start).count();
        const double without = slowestFrame(static_cast<int>(seconds / 0.016393), [] { return true; });
        if (answered != REQUESTS) state.SkipWithError("Not every request was answered");
        state.counters = {
            {"slowest_frame_ms", withRequests}, {"slowest_frame_without_ms", without}, {"answers_s", seconds}};
    }
    unsetenv("SSL_CERT_FILE");
    platform::destroySingletons();
}
BENCHMARK(HttpsFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
