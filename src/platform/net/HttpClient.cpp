#include "platform/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/net/AnswerBudget.h"

namespace platform {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
constexpr int MOST_MILLISECONDS_ASLEEP = 1000;

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        const bool plain = std::isalnum(byte) || std::string_view("-._~").find(byte) != std::string_view::npos;
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// The certificate authorities that HTTPS trusts: the system's bundle, or the one that SSL_CERT_FILE names, as for
/// any program on OpenSSL. curl keeps a store read from one file for all transfers of the multi handle, but reads a
/// store with a folder of certificates anew for every transfer, which costs 50 ms of parsing each; so the folder is
/// left out wherever the system has a bundle, which on Debian holds the same certificates.
struct Authorities {
    std::string file;
    bool withFolder = true;

    static Authorities find() {
        if (const char* named = std::getenv("SSL_CERT_FILE"); named && *named) return {named, false};
        CURL* probe = curl_easy_init();
        const char* bundle = nullptr;
        curl_easy_getinfo(probe, CURLINFO_CAINFO, &bundle);
        Authorities found{bundle ? bundle : "", !bundle};
        curl_easy_cleanup(probe);
        return found;
    }
};

/// One request, from its setting up to its answer. While it runs, only the thread of the transfers touches its curl
/// handle and its answer; `onDone` belongs to the game's thread alone.
class Transfer {
public:
    Transfer(HttpRequest request, HttpClient::Callback callback, const Authorities& authorities, AnswerBudget& budget)
        : onDone(std::move(callback)), _answer(budget), _keepsAnswer(onDone != nullptr) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        set(CURLOPT_TIMEOUT_MS, toInt<long>(request.timeoutSeconds * 1000));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup that hangs.
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, this);
        if (!authorities.file.empty()) set(CURLOPT_CAINFO, authorities.file.c_str());
        if (!authorities.withFolder) set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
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

    /// On the thread of the transfers, as it ends. A failed one lets go of what it received at once.
    void end(CURLcode result) {
        _result = result;
        if (result != CURLE_OK) _answer.release();
    }

    HttpResponse takeResponse() {
        if (_result != CURLE_OK) return {0, "", _tooLarge ? "The answer is too large" : curl_easy_strerror(_result)};
        long status = 0;
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), _answer.take(), ""};
    }

    HttpClient::Callback onDone;

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }
    void addHeader(const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& transfer = *static_cast<Transfer*>(target);
        if (!transfer._keepsAnswer) return count;
        if (transfer._answer.append(bytes, count)) return count;
        transfer._tooLarge = true;
        return 0;
    }

    CURL* _handle = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    AnswerBudget::Text _answer;
    const bool _keepsAnswer;  ///< Nobody reads the answer of a request sent and forgotten.
    bool _tooLarge = false;
    CURLcode _result = CURLE_OK;
};

}  // namespace

/// The requests under way. They run on a thread of their own, so that neither the parsing of certificates nor the
/// handshakes of TLS take time from a frame; their answers are handed over between frames.
class HttpClient::Transfers {
public:
    Transfers() : _authorities((curl_global_init(CURL_GLOBAL_DEFAULT), Authorities::find())) {
        _multi = curl_multi_init();
        _polling = Scheduler::get_instance().everyFrame([this] { deliver(); });
        _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    Transfers(const Transfers&) = delete;
    ~Transfers() {
        _thread.request_stop();
        curl_multi_wakeup(_multi);
        _thread.join();
        for (const auto& transfer : _running) curl_multi_remove_handle(_multi, transfer->get_handle());
        _running.clear();
        _arriving.clear();
        _finished.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    std::weak_ptr<Transfer> start(HttpRequest request, Callback onDone) {
        auto transfer = std::make_shared<Transfer>(std::move(request), std::move(onDone), _authorities, _budget);
        const std::weak_ptr<Transfer> handle = transfer;
        {
            const std::scoped_lock lock(_mutex);
            _arriving.push_back(std::move(transfer));
        }
        ++_unanswered;
        curl_multi_wakeup(_multi);
        return handle;
    }

    bool isIdle() const { return _unanswered == 0; }

private:
    using Shared = std::shared_ptr<Transfer>;

    /// The thread of the transfers: it alone uses the multi handle.
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::vector<Shared> arrived;
            {
                const std::scoped_lock lock(_mutex);
                arrived.swap(_arriving);
            }
            for (Shared& transfer : arrived) {
                curl_multi_add_handle(_multi, transfer->get_handle());
                _running.push_back(std::move(transfer));
            }
            int count = 0;
            curl_multi_perform(_multi, &count);
            std::vector<Shared> ended;
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                if (message->msg == CURLMSG_DONE) ended.push_back(end(message->easy_handle, message->data.result));
            }
            if (!ended.empty()) {
                const std::scoped_lock lock(_mutex);
                std::ranges::move(ended, std::back_inserter(_finished));
            }
            curl_multi_poll(_multi, nullptr, 0, MOST_MILLISECONDS_ASLEEP, nullptr);
        }
    }

    Shared end(CURL* handle, CURLcode result) {
        const auto found = std::ranges::find(_running, handle, &Transfer::get_handle);
        Shared transfer = std::move(*found);
        _running.erase(found);
        curl_multi_remove_handle(_multi, handle);
        transfer->end(result);
        return transfer;
    }

    /// On the game's thread, between frames.
    void deliver() {
        if (isIdle()) return;
        std::vector<Shared> finished;
        {
            const std::scoped_lock lock(_mutex);
            finished.swap(_finished);
        }
        for (const Shared& transfer : finished) {
            --_unanswered;
            if (const Callback onDone = std::exchange(transfer->onDone, nullptr)) {
                runGuarded([&] { onDone(transfer->takeResponse()); });
            }
        }
    }

    const Authorities _authorities;
    AnswerBudget _budget;
    CURLM* _multi;
    std::mutex _mutex;
    std::vector<Shared> _arriving;  ///< Started by the game, not yet taken up by the thread.
    std::vector<Shared> _finished;  ///< Ended on the thread, not yet delivered.
    std::vector<Shared> _running;   ///< The thread's alone.
    std::size_t _unanswered = 0;    ///< The game's alone.
    ScopedHandle _polling;
    std::jthread _thread;  // Last, so that it ends before what it uses.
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
