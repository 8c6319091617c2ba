/*
 * Decodes an MP3 piece by piece into the caller's buffer. The constructor opens the file and seeks
 * to the first frame; `read` then fills buffers, seeking back there after each lap while looping
 * is on, and sets `_ended` when no further lap follows.
 */
#include "platform/audio/TrackStream.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/core/Error.h"

namespace platform {

TrackStream::TrackStream(const std::filesystem::path& file, int sampleRate, std::int64_t firstFrame, bool loop)
    : _decoder(mpg123_new(nullptr, nullptr), mpg123_delete), _firstFrame(firstFrame), _looping(loop) {
    mpg123_handle* decoder = _decoder.get();
    // Clearing the formats first leaves one permitted output format. Asking for the format makes
    // the decoder read into the file, so broken data fails here and not in `read`.
    if (mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0) != MPG123_OK ||
        mpg123_format_none(decoder) != MPG123_OK ||
        mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open(decoder, file.c_str()) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK ||
        mpg123_seek(decoder, firstFrame, SEEK_SET) < 0) {
        throw Error("{}", mpg123_strerror(decoder));
    }
}

void TrackStream::read(std::span<unsigned char> bytes) {
    while (!bytes.empty() && !_ended) {
        std::size_t decoded = 0;
        const int outcome = mpg123_read(_decoder.get(), bytes.data(), bytes.size(), &decoded);
        bytes = bytes.subspan(decoded);
        if (decoded > 0) _lapIsEmpty = false;
        if (outcome == MPG123_OK || outcome == MPG123_NEW_FORMAT) continue;
        // The order matters: a lap that decoded nothing ends the track, as seeking back would
        // otherwise repeat forever. The exchange also marks the next lap as empty until it yields
        // bytes.
        _ended =
            !_looping || std::exchange(_lapIsEmpty, true) || mpg123_seek(_decoder.get(), _firstFrame, SEEK_SET) < 0;
    }
    std::ranges::fill(bytes, 0);
}

}  // namespace platform
