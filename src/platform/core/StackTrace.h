#pragma once

#include <array>
#include <string>

namespace platform {

/// The calls that led to the place where it was constructed.
class StackTrace {
public:
    StackTrace();

    /// One line a call, innermost first: the name of the binary, without its folder, and the offset in it, which
    /// `addr2line -e` on that binary turns into a function.
    std::string toString() const;

private:
    std::array<void*, 32> _frames{};
    int _count;
};

}  // namespace platform
