#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <list>

#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileDescriptor.h"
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

/// A server on a free loopback port whose answers never end, each on a thread of its own.
class EndlessServer {
public:
    EndlessServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(_socket.get(), generic, size) || listen(_socket.get(), 16) ||
            getsockname(_socket.get(), generic, &size)) {
            throw std::runtime_error("Cannot listen on loopback");
        }
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this] {
            while (int connection = accept(_socket.get(), nullptr, nullptr)) {
                if (connection < 0) return;
                _answers.emplace_back([connection] { answerForever(platform::FileDescriptor(connection)); });
            }
        });
    }
    ~EndlessServer() { shutdown(_socket.get(), SHUT_RDWR); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", _port); }

private:
    static void answerForever(const platform::FileDescriptor& connection) {
        char request[4096];
        if (read(connection.get(), request, sizeof request) <= 0) return;
        const std::string head = "HTTP/1.1 200 X\r\nConnection: close\r\n\r\n";
        const std::string chunk(64 << 10, 'x');
        if (send(connection.get(), head.data(), head.size(), MSG_NOSIGNAL) < 0) return;
        while (send(connection.get(), chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
        }
    }

    platform::FileDescriptor _socket;
    int _port = 0;
    std::list<std::jthread> _answers;
    std::jthread _thread;  // Last, so that it ends before what it uses.
};

/// The process's resident memory now, and at most since the last call, in bytes; the latter starts anew at each call.
std::pair<double, double> residentBytes() {
    std::ifstream status("/proc/self/status");
    double now = 0, most = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) now = std::stod(line.substr(6)) * 1024;
        if (line.starts_with("VmHWM:")) most = std::stod(line.substr(6)) * 1024;
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    return {now, most};
}

/// Eight answers that never end, which the client must give up on without holding more than its budget.
void EndlessAnswers(benchmark::State& state) {
    constexpr int REQUESTS = 8;
    const EndlessServer server;
    platform::destroySingletons();
    for (auto _ : state) {
        int refused = 0;
        std::vector<platform::ScopedHandle> requests;
        const double before = residentBytes().first;
        for (int index = 0; index < REQUESTS; ++index) {
            requests.push_back(platform::HttpClient::get_instance().send(
                {server.url()}, [&](const platform::HttpResponse& response) { refused += !response.succeeded(); }));
        }
        slowestFrame(1, [] { return platform::HttpClient::get_instance().isIdle(); });
        if (refused != REQUESTS) state.SkipWithError("An endless answer was taken");
        state.counters = {{"most_growth_MB", (residentBytes().second - before) / 1e6}};
    }
    platform::destroySingletons();
}
BENCHMARK(EndlessAnswers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
