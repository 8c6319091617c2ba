/*
 * Runs a small HTTPS server on a thread of its own, for tests of the client's certificate checks.
 * The constructor makes the key and certificate, writes the bundle that trusts them, loads both
 * into the TLS context and only then listens and starts the thread. A client must be given that
 * bundle, or it will refuse the handshake.
 */
#include "support/TlsLoopbackServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"

namespace support {
namespace {

constexpr const char* SYSTEM_BUNDLE = "/etc/ssl/certs/ca-certificates.crt";

// Reads up to the blank line that ends the head and ignores any body. The whole head is searched
// each time, since the blank line may be split between two reads. Sends nothing when the client
// closes or falls silent first.
void answer(SSL* connection) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == head.npos) {
        const int count = SSL_read(connection, buffer, sizeof buffer);
        if (count <= 0) return;
        head.append(buffer, static_cast<std::size_t>(count));
    }
    // Content-Length must match the body: "thanks" has 6 bytes.
    constexpr std::string_view ANSWER = "HTTP/1.1 200 X\r\nConnection: close\r\nContent-Length: 6\r\n\r\nthanks";
    SSL_write(connection, ANSWER.data(), static_cast<int>(ANSWER.size()));
    SSL_shutdown(connection);
}

}  // namespace

TlsLoopbackServer::TlsLoopbackServer()
    : _context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    std::string pattern = std::filesystem::temp_directory_path() / "corvantis-tls-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _folder = pattern;
    // Clients check an address against the subjectAltName entry, so it must name the IP that url()
    // uses. `-nodes` leaves the key without a passphrase, which nobody could type in here.
    const std::string made = fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}/key.pem' -out '{0}/certificate.pem' 2>/dev/null",
        _folder.string());
    if (std::system(made.c_str()) != 0) throw std::runtime_error("Cannot make a certificate with openssl");
    const std::string certificate = platform::files::read(_folder / "certificate.pem").value();
    // Where the system has no bundle at this path, the new one holds this server's certificate
    // alone.
    platform::files::write(get_trustingBundle(), platform::files::read(SYSTEM_BUNDLE).value_or("") + certificate);
    if (!_context ||
        SSL_CTX_use_certificate_file(_context.get(), (_folder / "certificate.pem").c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(_context.get(), (_folder / "key.pem").c_str(), SSL_FILETYPE_PEM) != 1) {
        throw std::runtime_error("Cannot load the certificate");
    }

    // A client that gives up would otherwise end the process as the answer is written to it.
    std::signal(SIGPIPE, SIG_IGN);
    _port = listenOnLoopback(_socket.get(), 64);
    // Started last, since serve() uses the context and the listening socket at once.
    _thread = std::jthread([this] { serve(); });
}

TlsLoopbackServer::~TlsLoopbackServer() {
    // Makes the waiting accept() fail, without which the join below would never return.
    shutdown(_socket.get(), SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::string TlsLoopbackServer::url(const std::string& path) const {
    return fmt::format("https://127.0.0.1:{}{}", _port, path);
}

void TlsLoopbackServer::serve() {
    while (const platform::FileDescriptor connection{accept(_socket.get(), nullptr, nullptr)}) {
        // Connections are served one at a time, so a silent client may hold up the others for only
        // 5 seconds a read.
        const timeval patience{.tv_sec = 5};
        setsockopt(connection.get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const std::unique_ptr<SSL, void (*)(SSL*)> session(SSL_new(_context.get()), SSL_free);
        // A client that does not trust the certificate breaks off the handshake; it is left
        // uncounted and the next one is served.
        if (!session || SSL_set_fd(session.get(), connection.get()) != 1 || SSL_accept(session.get()) != 1) continue;
        answer(session.get());
        ++_answered;
    }
}

}  // namespace support
