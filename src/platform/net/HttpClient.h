#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ScopedHandle.h"

namespace platform {

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    std::optional<std::string> body = {};  ///< A POST when present, else a GET.
    double timeoutSeconds = 30;
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer arrived; `error` then says why.
    std::string body;
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// HTTP and HTTPS requests that never block a frame. Nothing is set up before the first request.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static HttpClient& get_instance();
    HttpClient();
    ~HttpClient();

    /// The callback runs once, between frames, on success and on failure. Dropping the handle silences it.
    ScopedHandle send(HttpRequest request, Callback onDone);

    /// For requests whose answer is of no interest.
    void sendAndForget(HttpRequest request);

    bool isIdle() const;

private:
    class Transfers;

    Transfers& transfers();

    std::unique_ptr<Transfers> _transfers;
};

/// The address with `name=value` added to its query, both percent-encoded.
std::string withQuery(std::string_view url, std::string_view name, std::string_view value);

}  // namespace platform
