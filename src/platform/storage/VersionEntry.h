#pragma once

namespace platform {

/// The entry beside a slot's content that names the version of the program that wrote the file.
inline constexpr const char* VERSION_ENTRY = "version";

}  // namespace platform
