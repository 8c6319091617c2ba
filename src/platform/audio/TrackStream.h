#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct mpg123_handle_struct;

namespace platform {

/// An MP3 file that is decoded while it plays, into 16-bit stereo: a minute of music decoded whole takes 10 MB.
/// One thread reads it, and another may watch it and stop its looping.
class TrackStream {
public:
    /// It begins, and each further lap begins, `firstFrame` frames into the track. Raises an `Error` for a broken file.
    TrackStream(const std::filesystem::path& file, int sampleRate, std::int64_t firstFrame, bool loop);

    /// Fills all of `bytes`; with silence once the track has ended.
    void read(std::span<unsigned char> bytes);
    void stopLooping() { _looping = false; }
    bool get_hasEnded() const { return _ended; }

private:
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
    std::int64_t _firstFrame;
    std::atomic<bool> _looping, _ended = false;
    bool _lapIsEmpty = true;
};

}  // namespace platform
