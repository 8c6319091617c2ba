#include "platform/audio/VoiceBank.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BYTES_PER_FRAME = 4;  // 16-bit stereo.
constexpr int BUFFER_FRAMES = 1024;
constexpr int NO_CHANNEL = -1;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills the terminal with complaints, though the game is content to be silent.
void hushAlsa() {
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(&ignoreComplaint);
    }
}

int mixerVolume(double volume) {
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME)) : 0;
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
    _voices = {};
    _sounds.clear();
    rest();
    if (_open) Mix_Quit();
    // Quitting what never started would take the window's event queue down with it.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_TLSCleanup();  // SDL frees its per-thread error text only for the threads that it started itself.
}

bool VoiceBank::wake() {
    if (_awake) return true;
    _awake = Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES, nullptr, 0) == 0;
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
    if (!wake()) return nullptr;
    const auto [entry, isNew] = _sounds.try_emplace(file);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) _news.faults.push_back(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    }
    return entry->second.get();
}

void VoiceBank::play(VoiceId id, const std::filesystem::path& file, double startAt, bool loop, double volume) {
    Mix_Chunk* sound = load(file);
    const double skipped = startAt > 0 ? std::floor(startAt * SAMPLE_RATE / 1000) * BYTES_PER_FRAME : 0;
    const int channel = freeChannel(loop);
    if (!sound || skipped >= sound->alen || channel == NO_CHANNEL) {
        _news.finished.push_back(id);
        return;
    }
    const auto offset = static_cast<Uint32>(skipped);
    Voice& voice = _voices[channel];
    voice = {id, Chunk(Mix_QuickLoad_RAW(sound->abuf + offset, sound->alen - offset)), loop,
             std::chrono::steady_clock::now()};
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, voice.part.get(), loop ? -1 : 0);
}

void VoiceBank::setVolume(VoiceId id, double volume) {
    if (const int channel = channelOf(id); channel != NO_CHANNEL) Mix_Volume(channel, mixerVolume(volume));
}

void VoiceBank::stopLooping(VoiceId id) {
    const int channel = channelOf(id);
    if (channel == NO_CHANNEL || !_voices[channel].looping) return;
    Voice& voice = _voices[channel];
    voice.looping = false;
    const double lap = 1000.0 * voice.part->alen / BYTES_PER_FRAME / SAMPLE_RATE;
    const std::chrono::duration<double, std::milli> played = std::chrono::steady_clock::now() - voice.startedAt;
    Mix_ExpireChannel(channel, static_cast<int>(std::ceil(lap - std::fmod(played.count(), lap))));
}

void VoiceBank::stop(VoiceId id) {
    if (const int channel = channelOf(id); channel != NO_CHANNEL) _voices[channel] = {};
}

bool VoiceBank::expectsAnEnd() const {
    return std::ranges::any_of(_voices, [](const Voice& voice) { return voice.part && !voice.looping; });
}

SoundDevice::News VoiceBank::takeNews() {
    for (int channel = 0; channel < VOICE_COUNT; ++channel) {
        if (!_voices[channel].part || Mix_Playing(channel)) continue;
        _news.finished.push_back(_voices[channel].id);
        _voices[channel] = {};
    }
    if (_restsWhenSilent && std::ranges::none_of(_voices, [](const Voice& voice) { return voice.part != nullptr; })) rest();
    return std::exchange(_news, {});
}

int VoiceBank::channelOf(VoiceId id) const {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    return found == _voices.end() ? NO_CHANNEL : static_cast<int>(found - _voices.begin());
}

int VoiceBank::freeChannel(bool loop) const {
    for (int channel = loop ? 0 : KEPT_FOR_LOOPS; channel < VOICE_COUNT; ++channel) {
        if (!_voices[channel].part) return channel;
    }
    return NO_CHANNEL;
}

}  // namespace platform
