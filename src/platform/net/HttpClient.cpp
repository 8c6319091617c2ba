#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr std::size_t MAX_ANSWER_BYTES = 16 << 20;

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// One request, from its setting up to its answer.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback callback) : onDone(std::move(callback)) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_TIMEOUT_MS, toInt<long>(request.timeoutSeconds * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &_answer);
        if (request.body) {
            _body = std::move(*request.body);
            set(CURLOPT_POSTFIELDS, _body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
            addHeader("Expect:");
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        }
        for (const auto& [name, value] : request.headers) addHeader(name + ": " + value);
        set(CURLOPT_HTTPHEADER, _headers);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_easy_cleanup(_handle);
        curl_slist_free_all(_headers);
    }

    CURL* get_handle() const { return _handle; }

    HttpResponse takeResponse(CURLcode result) {
        if (result != CURLE_OK) return {0, "", curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(_answer), ""};
    }

    HttpClient::Callback onDone;

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }
    void addHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& answer = *static_cast<std::string*>(target);
        if (answer.size() + count > MAX_ANSWER_BYTES) return 0;
        answer.append(bytes, count);
        return count;
    }

    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    std::string _answer;
};

}  // namespace

/// The requests under way, moved on a little between any two frames.
class HttpClient::Transfers {
public:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _polling = Scheduler::get_instance().everyFrame([this] { poll(); });
    }
    Transfers(const Transfers&) = delete;
    ~Transfers() {
        for (const auto& transfer : _running) curl_multi_remove_handle(_multi, transfer->get_handle());
        _running.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    std::weak_ptr<Transfer> start(HttpRequest request, Callback onDone) {
        const auto& transfer = _running.emplace_back(std::make_shared<Transfer>(std::move(request), std::move(onDone)));
        curl_multi_add_handle(_multi, transfer->get_handle());
        return transfer;
    }

    bool isIdle() const { return _running.empty(); }

private:
    void poll() {
        if (isIdle()) return;
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            finish(message->easy_handle, message->data.result);
        }
    }

    void finish(CURL* handle, CURLcode result) {
        const auto found = std::ranges::find(_running, handle, &Transfer::get_handle);
        const std::shared_ptr<Transfer> transfer = std::move(*found);
        _running.erase(found);
        curl_multi_remove_handle(_multi, handle);
        if (const Callback onDone = std::exchange(transfer->onDone, nullptr)) {
            runGuarded([&] { onDone(transfer->takeResponse(result)); });
        }
    }

    CURLM* _multi;
    std::vector<std::shared_ptr<Transfer>> _running;
    ScopedHandle _polling;
};

HttpClient& HttpClient::get_instance() {
    return singleton<HttpClient>();
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient::Transfers& HttpClient::transfers() {
    if (!_transfers) _transfers = std::make_unique<Transfers>();
    return *_transfers;
}

ScopedHandle HttpClient::send(HttpRequest request, Callback onDone) {
    return ScopedHandle([weak = transfers().start(std::move(request), std::move(onDone))] {
        if (const auto transfer = weak.lock()) transfer->onDone = nullptr;
    });
}

void HttpClient::sendAndForget(HttpRequest request) {
    transfers().start(std::move(request), nullptr);
}

bool HttpClient::isIdle() const {
    return !_transfers || _transfers->isIdle();
}

std::string withQuery(std::string_view url, std::string_view name, std::string_view value) {
    const std::string_view page = url.substr(0, url.find('#'));
    return fmt::format("{}{}{}={}{}", page, page.find('?') == page.npos ? '?' : '&', percentEncoded(name),
                       percentEncoded(value), url.substr(page.size()));
}

}  // namespace platform
