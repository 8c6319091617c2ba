#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundChannel.h"

namespace varesk {

/// One catalogued sound. It keeps track of its latest playback only: playing it again starts a second playback and
/// leaves the first to play to its end.
class MediaElement {
public:
    explicit MediaElement(std::string name, bool isMusic = false) : _name(std::move(name)), _isMusic(isMusic) {}

    /// `startAt` is in milliseconds; a loop starts there each time.
    void play(bool loop = false, double startAt = 0);
    void stop();
    void fadeOutAndStop(double seconds);

    /// The volume, from 0 to 1; a playback that is under way takes it at once.
    double get_soundTransform() const { return _soundTransform; }
    void set_soundTransform(double volume);

    bool isMusic() const { return _isMusic; }
    bool isSFX() const { return !_isMusic; }
    bool get_isPlaying() const { return _soundChannel && _soundChannel->get_isPlaying(); }
    /// The playback under way, or null.
    const platform::SoundChannel* get_soundChannel() const { return get_isPlaying() ? _soundChannel.get() : nullptr; }

    /// Listeners belong to the current playback, and without one these do nothing.
    platform::ScopedHandle addEventListener(std::string_view type, std::function<void()> listener);
    bool hasEventListener(std::string_view type) const;
    bool willTrigger(std::string_view type) const { return hasEventListener(type); }
    void dispatchEvent(const platform::Event& event);

private:
    std::string _name;
    bool _isMusic;
    double _soundTransform = 1;
    std::shared_ptr<platform::SoundChannel> _soundChannel;
};

}  // namespace varesk
