#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns an open file and closes it. False when the `open` that it was made from failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    // By value, so that the descriptor held before is closed along with the parameter.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~FileDescriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }
    /// Hands the descriptor to whatever closes it instead.
    int release() { return std::exchange(_descriptor, -1); }

private:
    int _descriptor;
};

}  // namespace platform
