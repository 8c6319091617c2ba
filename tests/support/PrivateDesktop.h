#pragma once

#include <filesystem>

namespace support {

/// Cuts the process off from the user's desktop while it lives: the default data and settings folders lie in a
/// temporary folder, and there is no session bus.
class PrivateDesktop {
public:
    PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    ~PrivateDesktop();

private:
    std::filesystem::path _folder;
};

/// A folder for the running test's own files, removed when the test ends.
std::filesystem::path scratchFolder();

}  // namespace support
