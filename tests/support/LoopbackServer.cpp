/*
 * Serves canned HTTP answers from a thread of its own, while the test's thread polls the game's
 * services. Each connection carries one request, which is recorded under the mutex and then
 * answered. The polling helpers run on real time, since sockets do not follow a virtual clock.
 */
#include "support/LoopbackServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/core/Scheduler.h"
#include "platform/net/HttpClient.h"

namespace support {
namespace {

// Reads until the head and as many body bytes as Content-Length names have arrived. Gives nothing
// when the client closes or the receive timeout strikes first.
std::optional<LoopbackServer::Request> readRequest(int connection) {
    constexpr std::string_view LENGTH = "Content-Length: ";
    std::string bytes;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(connection, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, count);
        const std::size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == bytes.npos) continue;
        // The head keeps the line end of its last field, and the body starts after the blank line.
        // Without a Content-Length field the request counts as complete at once.
        LoopbackServer::Request request{bytes.substr(0, headEnd + 2), bytes.substr(headEnd + 4)};
        const std::size_t field = request.head.find(LENGTH);
        const std::size_t length = field == bytes.npos ? 0 : std::stoul(request.head.substr(field + LENGTH.size()));
        if (request.body.size() >= length) return request;
    }
    return std::nullopt;
}

}  // namespace

int listenOnLoopback(int socket, int backlog) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one; getsockname() then writes it into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket, generic, size) || listen(socket, backlog) || getsockname(socket, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    return ntohs(address.sin_port);
}

LoopbackServer::LoopbackServer(int status, std::string body, std::string headers)
    : _status(status),
      _body(std::move(body)),
      _headers(std::move(headers)),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    _port = listenOnLoopback(_socket.get(), 16);
    // With a status of 0 no thread runs: clients connect into the system's backlog and wait there.
    if (status != 0) _thread = std::jthread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the blocked accept(), which ends the loop in serve(). The thread is the last member
    // and so is joined first, while the socket and the mutex still exist.
    shutdown(_socket.get(), SHUT_RDWR);
}

std::string LoopbackServer::url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackServer::serve() {
    while (const platform::FileDescriptor connection{accept(_socket.get(), nullptr, nullptr)}) {
        const timeval patience{.tv_sec = 5};
        setsockopt(connection.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const auto request = readRequest(connection.get());
        if (!request) continue;
        // Recording comes before sending, so a client that has its answer will find its request in
        // requests().
        const std::scoped_lock lock(_mutex);
        _requests.push_back(*request);
        const std::string answer = fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                                               _status, _headers, _body.size(), _body);
        send(connection.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

bool pollUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The condition is tested before the first sleep, so one that holds already costs no time.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        platform::Scheduler::get_instance().advance();
    }
    return true;
}

bool finishRequests() {
    return pollUntil([] { return platform::HttpClient::get_instance().isIdle(); });
}

}  // namespace support
