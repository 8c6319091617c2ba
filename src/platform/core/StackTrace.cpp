#include "platform/core/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace platform {

StackTrace::StackTrace() : _count(backtrace(_frames.data(), static_cast<int>(_frames.size()))) {}

std::string StackTrace::toString() const {
    const std::unique_ptr<char*[], void (*)(void*)> names(backtrace_symbols(_frames.data(), _count), std::free);
    std::string text;
    // The first frame is this class's constructor.
    for (int index = 1; names && index < _count; ++index) text += std::string("    at ") + names[index] + "\n";
    return text;
}

}  // namespace platform
