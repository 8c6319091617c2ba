#pragma once

namespace platform {

/// Asks the OpenGL driver how many frames ago the window's back buffer was drawn, so that a frame can mend what that
/// buffer holds instead of drawing it all. It needs the window's context to be current.
class BufferAge {
public:
    /// An off-screen window draws into a single buffer, which always holds the frame drawn last.
    explicit BufferAge(bool isSingleBuffer) : _isSingleBuffer(isSingleBuffer) {}

    /// 1 for the frame drawn last, 2 for the one before, and 0 when the buffer holds nothing to rely on.
    int query();

private:
    bool _isSingleBuffer, _isDriverKnown = false;
    int (*_askDriver)() = nullptr;  // Null when the driver cannot tell.
};

}  // namespace platform
