/*
 * Points the user folders of the process at a new temporary folder through environment variables,
 * and deletes that folder at the end. scratchFolder() finds it again as the parent of
 * XDG_DATA_HOME, so it needs that variable set.
 */
#include "support/PrivateDesktop.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace support {

PrivateDesktop::PrivateDesktop() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvantis-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _folder = pattern;
    setenv("XDG_DATA_HOME", (_folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

PrivateDesktop::~PrivateDesktop() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

std::filesystem::path scratchFolder() {
    return std::filesystem::path(std::getenv("XDG_DATA_HOME")).parent_path();
}

}  // namespace support
