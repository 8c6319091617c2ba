/*
 * Plays sounds on a fixed set of mixer channels, where the index of a voice is its channel number.
 * Short sounds are decoded whole and cached, and voices play views into that memory; long MP3
 * files are streamed through a channel effect instead. `play` claims a free voice, and `takeNews`
 * finds those that have ended, frees them and closes the card if it may rest. A voice counts as
 * taken exactly while its `part` is set.
 */
#include "platform/audio/VoiceBank.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BYTES_PER_FRAME = 4;  // 16-bit stereo.
constexpr int BUFFER_FRAMES = 1024;
constexpr int NO_CHANNEL = -1;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the terminal with complaints, though the game is content to be silent.
void hushAlsa() {
    // Looked up at run time, so a process without ALSA loaded simply skips this.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(&ignoreComplaint);
    }
}

int mixerVolume(double volume) {
    // Half volume gives 64 of the mixer's 128 steps; anything above 1 is capped at 128.
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
}

bool isLongTrack(const std::filesystem::path& file) {
    constexpr std::uintmax_t LONGEST_EFFECT_BYTES = 256 * 1024;
    std::error_code unreadable;
    // If the size cannot be read, `file_size` returns the largest value, so the MP3 counts as long
    // and the stream's constructor reports the trouble.
    return file.extension() == ".mp3" && std::filesystem::file_size(file, unreadable) > LONGEST_EFFECT_BYTES;
}

void fillFromStream(int, void* bytes, int length, void* stream) {
    static_cast<TrackStream*>(stream)->read({static_cast<unsigned char*>(bytes), static_cast<std::size_t>(length)});
}

}  // namespace

void VoiceBank::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);  // Also halts the channel that plays it.
}

VoiceBank::VoiceBank() {
    hushAlsa();
    _open = wake();
}

VoiceBank::~VoiceBank() {
    // Voices go first, since their parts point into the buffers that `_sounds` owns.
    for (int channel = 0; channel < VOICE_COUNT; ++channel) release(channel);
    _sounds.clear();
    rest();
    if (_open) Mix_Quit();
    // Quitting what never started would take the window's event queue down with it.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // SDL frees its per-thread error text only for the threads that it started itself.
}

bool VoiceBank::wake() {
    if (_awake) return true;
    // The final 0 permits no other format, so the mixer delivers 44100 Hz 16-bit stereo whatever
    // the card uses. The byte arithmetic here depends on that, and so do cached sounds that are
    // played again after a rest.
    _awake = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
    // Closing the mixer discards its channels, so they are allocated anew at each opening.
    if (_awake) Mix_AllocateChannels(VOICE_COUNT);
    return _awake;
}

void VoiceBank::rest() {
    if (std::exchange(_awake, false)) Mix_CloseAudio();
}

void VoiceBank::set_restsWhenSilent(bool rests) {
    _restsWhenSilent = rests;
    if (!rests) wake();
}

Mix_Chunk* VoiceBank::load(const std::filesystem::path& file) {
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) throw Error("{}", Mix_GetError());
    }
    return entry->second.get();
}

void VoiceBank::prepare(int channel, const std::filesystem::path& file, double firstFrame, bool loop) {
    Voice& voice = _voices[channel];
    if (isLongTrack(file)) {
        // Comes before `part` is set: if the constructor throws, the voice is still free.
        voice.stream = std::make_unique<TrackStream>(file, SAMPLE_RATE, toInt(firstFrame), loop);
        voice.part.reset(Mix_QuickLoad_RAW(_silence.data(), static_cast<Uint32>(_silence.size())));
        // Registered before `play` starts the channel, so the stream supplies the sound from the
        // first buffer.
        Mix_RegisterEffect(channel, fillFromStream, nullptr, voice.stream.get());
    } else if (const Mix_Chunk* sound = load(file); sound && firstFrame * BYTES_PER_FRAME < sound->alen) {
        // A start at 500 ms is frame 22050, hence byte 88200. Whole frames keep the offset aligned
        // to both stereo samples.
        const auto offset = static_cast<Uint32>(firstFrame * BYTES_PER_FRAME);
        voice.part.reset(Mix_QuickLoad_RAW(sound->abuf + offset, sound->alen - offset));
    }
}

void VoiceBank::release(int channel) {
    // The effect holds a bare pointer to the stream, so it must be gone before the stream is
    // destroyed, or the mixer's thread would read freed memory.
    if (_voices[channel].stream) Mix_UnregisterAllEffects(channel);
    _voices[channel] = {};
}

void VoiceBank::play(VoiceId id, const std::filesystem::path& file, double startAt, bool loop, double volume) {
    const int channel = wake() ? freeChannel(loop) : NO_CHANNEL;
    try {
        if (channel != NO_CHANNEL)
            prepare(channel, file, startAt > 0 ? std::floor(startAt * SAMPLE_RATE / 1000) : 0, loop);
    } catch (const Error& error) {
        _news.faults.push_back(fmt::format("Cannot play {}: {}", file.string(), error.what()));
    }
    // Reporting the voice as finished lets whoever waits for its end go on, though nothing was
    // heard.
    if (channel == NO_CHANNEL || !_voices[channel].part) return _news.finished.push_back(id);

    Voice& voice = _voices[channel];
    voice.id = id;
    voice.looping = loop;
    voice.startedAt = std::chrono::steady_clock::now();
    Mix_Volume(channel, mixerVolume(volume));
    // -1 repeats without end. A streamed voice needs that even when it does not loop, because its
    // chunk is just a short silence; `takeNews` asks the stream when it is over.
    Mix_PlayChannel(channel, voice.part.get(), loop || voice.stream ? -1 : 0);
}

void VoiceBank::setVolume(VoiceId id, double volume) {
    if (const int channel = channelOf(id); channel != NO_CHANNEL) Mix_Volume(channel, mixerVolume(volume));
}

void VoiceBank::stopLooping(VoiceId id) {
    const int channel = channelOf(id);
    if (channel == NO_CHANNEL || !_voices[channel].looping) return;
    Voice& voice = _voices[channel];
    // From now on `expectsAnEnd` counts this voice, so the device's thread starts polling for its
    // end.
    voice.looping = false;
    if (voice.stream) return voice.stream->stopLooping();
    const double lap = 1000.0 * voice.part->alen / BYTES_PER_FRAME / SAMPLE_RATE;
    const std::chrono::duration<double, std::milli> played = std::chrono::steady_clock::now() - voice.startedAt;
    // Expires the channel at the end of the current round: with a lap of 1000 ms and 2300 ms
    // played, 700 ms remain. The lap is that of `part`, which leaves out what the start offset
    // skipped.
    Mix_ExpireChannel(channel, static_cast<int>(std::ceil(lap - std::fmod(played.count(), lap))));
}

void VoiceBank::stop(VoiceId id) {
    if (const int channel = channelOf(id); channel != NO_CHANNEL) release(channel);
}

bool VoiceBank::expectsAnEnd() const {
    return std::ranges::any_of(_voices, [](const Voice& voice) { return voice.part && !voice.looping; });
}

SoundDevice::News VoiceBank::takeNews() {
    for (int channel = 0; channel < VOICE_COUNT; ++channel) {
        const Voice& voice = _voices[channel];
        // The mixer would report a streamed channel as playing forever, so only the stream can
        // tell.
        if (!voice.part || (voice.stream ? !voice.stream->get_hasEnded() : Mix_Playing(channel))) continue;
        _news.finished.push_back(voice.id);
        release(channel);
    }
    if (_restsWhenSilent && std::ranges::none_of(_voices, [](const Voice& voice) { return voice.part != nullptr; }))
        rest();
    return std::exchange(_news, {});
}

int VoiceBank::channelOf(VoiceId id) const {
    // `release` resets the id to 0, so a nonzero id whose voice has ended is not found and late
    // commands for it do nothing.
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found == _voices.end() ? NO_CHANNEL : static_cast<int>(found - _voices.begin());
}

int VoiceBank::freeChannel(bool loop) const {
    // Effects search channels 4 to 23 only, while loops may take any of the 24, the reserved ones
    // first.
    for (int channel = loop ? 0 : KEPT_FOR_LOOPS; channel < VOICE_COUNT; ++channel) {
        if (!_voices[channel].part) return channel;
    }
    return NO_CHANNEL;
}

}  // namespace platform
