#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

/// Owns an open file and closes it. False when the `open` that it was made from failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    ~FileDescriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    explicit operator bool() const { return _descriptor >= 0; }
    int get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace platform
