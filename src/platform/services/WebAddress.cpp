/*
 * Checks a web address from left to right and returns the first fault found, as a phrase that can
 * follow "because". webAddressFault handles blanks and the scheme, cuts out the part before the
 * path, query or fragment, and passes it to hostFault, which leaves the port to portFault. The
 * phrases are literals, so the returned views stay valid.
 */
#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Strings.h"

namespace platform {
namespace {

bool isBlankOrControl(char c) {
    // Where char is signed, bytes from 0x80 up would be negative and count as blanks without this
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte == 0x7F;
}

/// A name's letters, digits and punctuation, percent escapes, and anything beyond ASCII for a name in another script.
bool isNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || std::string_view("-._~%").find(c) != std::string_view::npos;
}

bool isBracketedCharacter(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
}

/// What follows the host, which is either nothing or a colon and the number of a port.
std::optional<std::string_view> portFault(std::string_view rest) {
    if (rest.empty()) return std::nullopt;
    const std::string_view digits = rest.substr(1);
    constexpr std::string_view FAULT = "its port is no number from 1 to 65535";
    // The limit of five digits also keeps std::stoi below from overflowing: the largest value it
    // can get is 99999.
    if (rest[0] != ':' || digits.empty() || digits.size() > 5 ||
        !std::ranges::all_of(digits, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return FAULT;
    }
    const int port = std::stoi(std::string(digits));
    return port >= 1 && port <= 65535 ? std::nullopt : std::optional(FAULT);
}

std::optional<std::string_view> hostFault(std::string_view authority) {
    // A name and a password may come before the host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host, rest;
    if (authority.starts_with('[')) {
        // An IPv6 host holds colons itself, so the brackets mark its end: "[::1]:8080" gives the
        // host "::1" and the rest ":8080".
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return "its host has no closing bracket";
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (!std::ranges::all_of(host, isBracketedCharacter)) return "its host holds a character that no host has";
    } else {
        // The first colon ends the name, so "a:b:80" leaves ":b:80", which portFault refuses.
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
        if (!std::ranges::all_of(host, isNameCharacter)) return "its host holds a character that no host has";
    }
    if (host.empty()) return "it names no host";
    return portFault(rest);
}

}  // namespace

std::optional<std::string_view> webAddressFault(std::string_view url) {
    if (std::ranges::any_of(url, isBlankOrControl)) return "it holds a blank or a control character";
    const std::string lower = toLower(url.substr(0, 8));
    std::string_view rest = url;
    if (lower.starts_with("http://")) {
        rest.remove_prefix(7);
    } else if (lower.starts_with("https://")) {
        rest.remove_prefix(8);
    } else {
        return "it is no http or https address";
    }
    return hostFault(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace platform
