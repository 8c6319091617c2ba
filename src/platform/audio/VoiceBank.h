#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/audio/SoundDevice.h"
#include "platform/audio/TrackStream.h"

struct Mix_Chunk;

namespace platform {

/// The decoded sounds and the voices that play them, on SDL_mixer. It lives on the sound device's thread.
class VoiceBank {
public:
    using VoiceId = SoundDevice::VoiceId;

    VoiceBank();
    ~VoiceBank();

    /// False when there is no sound card; nothing else may be called then.
    bool isOpen() const { return _open; }

    /// A sound that cannot be played, or finds no free voice, finishes at once.
    void play(VoiceId id, const std::filesystem::path& file, double startAt, bool loop, double volume);
    void setVolume(VoiceId id, double volume);
    void stopLooping(VoiceId id);
    void stop(VoiceId id);

    /// While this is on, the sound card is closed whenever no voice plays: feeding it silence keeps the processor
    /// awake.
    void set_restsWhenSilent(bool rests);

    /// Whether a voice is playing that will end by itself.
    bool expectsAnEnd() const;

    /// What has happened since the last call.
    SoundDevice::News takeNews();

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    struct Voice {
        VoiceId id = 0;
        /// A view of the sound from the start offset on; null while the voice is free. A streamed voice loops over
        /// silence, which the stream overwrites as it is mixed.
        Chunk part;
        bool looping = false;
        std::chrono::steady_clock::time_point startedAt;
        std::unique_ptr<TrackStream> stream;
    };

    static constexpr int VOICE_COUNT = 24;
    static constexpr int KEPT_FOR_LOOPS = 4;  ///< So that a burst of effects cannot shut out the music.

    /// Decodes the file at the first call and keeps it. Raises an `Error` the first time that it cannot, and is null
    /// after.
    Mix_Chunk* load(const std::filesystem::path& file);
    /// Leaves the voice free when there is nothing to play from `firstFrame` on.
    void prepare(int channel, const std::filesystem::path& file, double firstFrame, bool loop);
    void release(int channel);
    /// False when the card cannot be opened.
    bool wake();
    void rest();
    int channelOf(VoiceId id) const;
    int freeChannel(bool loop) const;

    bool _open = false, _awake = false, _restsWhenSilent = false;
    std::map<std::filesystem::path, Chunk> _sounds;
    std::array<std::uint8_t, 4096> _silence{};
    std::array<Voice, VOICE_COUNT> _voices;
    SoundDevice::News _news;
};

}  // namespace platform
