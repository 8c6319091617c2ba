#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

/// The numbers of a layer's text, which is "csv", or "base64" of little-endian words that may be packed with "zlib" or
/// "gzip". Anything but exactly `count` well-formed numbers is an `Error`.
std::vector<std::uint32_t> decodeLayerData(std::string_view text, std::string_view encoding,
                                           std::string_view compression, std::size_t count);

}  // namespace platform
