#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a ZIP archive that holds one entry, stored without compression, dated `wallTime`, and with the mode of
/// a file that only its owner may read and write.
std::string zipOneFile(const std::string& name, std::string_view content, std::int64_t wallTime);

}  // namespace platform
