#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace platform {

class SoundDevice;

/// One playback of a sound, started by the Mixer. It plays on when its holder lets go of it, and dispatches
/// `Event::COMPLETE` when it reaches its end by itself.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    SoundChannel(std::weak_ptr<SoundDevice> device, std::uint64_t voice, bool looping, double volume);

    bool get_isPlaying() const { return _playing; }
    bool get_isLooping() const { return _looping; }

    /// What is heard, from 0 to 1: the volume that was set, less what a fade has taken.
    double get_volume() const { return _volume * _fade; }
    void set_volume(double volume);

    /// Lets a looping playback end with its current round.
    void stopLooping();
    void stop();
    void fadeOutAndStop(double seconds);

private:
    friend class Mixer;

    double get_fade() const { return _fade; }
    void set_fade(double fade);
    void complete();

    std::weak_ptr<SoundDevice> _device;
    std::uint64_t _voice;
    bool _looping;
    double _volume;
    double _fade = 1;
    bool _playing = true;
};

}  // namespace platform
