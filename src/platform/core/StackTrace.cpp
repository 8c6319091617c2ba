#include "platform/core/StackTrace.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>

namespace platform {

StackTrace::StackTrace() : _count(backtrace(_frames.data(), static_cast<int>(_frames.size()))) {}

std::string StackTrace::toString() const {
    std::string text;
    // The first frame is this class's constructor.
    for (int index = 1; index < _count; ++index) {
        const auto address = reinterpret_cast<std::uintptr_t>(_frames[index]);
        Dl_info found{};
        if (dladdr(_frames[index], &found) == 0 || !found.dli_fname) {
            text += fmt::format("    at ?(+{:#x})\n", address);
            continue;
        }
        // The file's name alone: its folder may be the player's home, which names them.
        const std::string file = std::filesystem::path(found.dli_fname).filename().string();
        const auto offset = address - reinterpret_cast<std::uintptr_t>(found.dli_fbase);
        text += fmt::format("    at {}(+{:#x})\n", file, offset);
    }
    return text;
}

}  // namespace platform
