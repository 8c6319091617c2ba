#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// Why the text is no address that the game opens or sends to, or nothing when it is one. An address is read whole:
/// http or https, a host, at most a port, and no blank or control character anywhere, so that a slip in a settings file
/// is refused at the start rather than failing later in silence. The reason never quotes the address, which may hold
/// a password.
std::optional<std::string_view> webAddressFault(std::string_view url);

inline bool isWebAddress(std::string_view url) {
    return !webAddressFault(url);
}

}  // namespace platform
