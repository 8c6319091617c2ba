#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/FileDescriptor.h"

namespace support {

/// Binds the socket to a free port of 127.0.0.1 and listens on it; gives the port. Requests to that address bypass
/// any proxy from then on. Throws when it cannot.
int listenOnLoopback(int socket, int backlog);

/// An HTTP server on a free loopback port that records each request and gives every one the same answer.
class LoopbackServer {
public:
    struct Request {
        std::string head;
        std::string body;
    };

    /// A status of 0 accepts requests and never answers. `headers` are lines that end in "\r\n".
    explicit LoopbackServer(int status = 200, std::string body = "thanks", std::string headers = "");
    ~LoopbackServer();

    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;

private:
    void serve();

    int _status;
    std::string _body;
    std::string _headers;
    platform::FileDescriptor _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::jthread _thread;
};

/// Lets the services poll, in real time, until the condition holds; false when it still does not after 20 seconds.
[[nodiscard]] bool pollUntil(const std::function<bool()>& condition);

/// Waits for every HTTP request under way.
[[nodiscard]] bool finishRequests();

}  // namespace support
