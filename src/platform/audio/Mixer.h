#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundChannel.h"
#include "platform/core/ScopedHandle.h"

namespace platform {

class SoundDevice;

struct PlayOptions {
    double startAt = 0;  ///< Milliseconds into the sound. A loop returns to this point, without a gap.
    bool loop = false;
    double volume = 1;
};

/// Starts sounds and tells their channels when they have ended. Until a device is open, and where there is none,
/// everything goes on in silence: a loop plays until it is stopped, any other sound for a second.
class Mixer {
public:
    static constexpr std::int64_t SILENT_MILLISECONDS = 1000;

    static Mixer& get_instance();
    Mixer();

    /// Returns at once; the device opens in the background.
    void openDevice();
    /// In the background the device is closed while nothing plays. It opens again by itself.
    void set_inBackground(bool inBackground);

    /// Null when a device is open and there is no such asset.
    std::shared_ptr<SoundChannel> play(std::string_view assetId, const PlayOptions& options = {});

private:
    struct Playback {
        std::shared_ptr<SoundChannel> channel;
        std::int64_t startedAt;
    };

    void poll();
    bool hasEnded(const Playback& playback, const std::vector<std::uint64_t>& finishedVoices) const;

    std::shared_ptr<SoundDevice> _device;
    std::vector<Playback> _playbacks;
    std::uint64_t _lastVoice = 0;
    /// Sounds whose absence has been reported.
    std::set<std::string> _missing;
    ScopedHandle _polling;
};

}  // namespace platform
