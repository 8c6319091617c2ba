#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/PrivateDesktop.h"
#include "support/game/Veteran.h"

namespace bench {

/// Plays a late game of its own, and does in each frame all that the main loop does short of having OpenGL draw.
class TimedPlayer : private support::PrivateDesktop, public support::Veteran {
public:
    /// A frame's cost includes all since the frame before, so also the handling of a tap.
    struct Frame {
        std::string screen;
        double milliseconds, processorMilliseconds;
        std::uint64_t allocations;
    };

    /// The game is stored, but not started.
    TimedPlayer();

    std::vector<Frame> framesOf(const std::function<void()>& play);
    /// The most that was held after any frame.
    std::size_t get_mostTextureBytes() const { return _mostTextureBytes; }
    std::size_t get_mostDecodedBytes() const { return _mostDecodedBytes; }

protected:
    void runFrame() override;

private:
    void noteFrame();
    void restartMeters();

    std::vector<Frame>* _frames = nullptr;
    std::chrono::steady_clock::time_point _frameStart;
    double _processorStart = 0;
    std::uint64_t _allocationsStart = 0;
    std::size_t _mostTextureBytes = 0, _mostDecodedBytes = 0;
};

}  // namespace bench
