#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/storage/FileDescriptor.h"

using SSL_CTX = struct ssl_ctx_st;

namespace support {

/// An HTTPS server on a free loopback port, with a self-signed certificate made at its start by the openssl program.
/// It answers every request with 200 and "thanks", one connection after the other.
class TlsLoopbackServer {
public:
    TlsLoopbackServer();
    TlsLoopbackServer(const TlsLoopbackServer&) = delete;
    ~TlsLoopbackServer();

    std::string url(const std::string& path = "/") const;
    int get_answered() const { return _answered; }

    /// The system's certificate authorities with this server's certificate added: a bundle as large as the one that
    /// the game reads, which trusts this server too.
    std::filesystem::path get_trustingBundle() const { return _folder / "bundle.pem"; }

private:
    void serve();

    std::filesystem::path _folder;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context;
    platform::FileDescriptor _socket;
    int _port = 0;
    std::atomic<int> _answered = 0;
    std::jthread _thread;
};

}  // namespace support
