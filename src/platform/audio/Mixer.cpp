/*
 * Starts sounds on the device, if there is one, and keeps a list of those going on. Each play
 * takes a new voice number, by which the device later names the finished ones. poll runs every
 * frame, collects that news, takes ended sounds off the list and then completes their channels.
 * Without a device the clock decides instead.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/audio/SoundDevice.h"
#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Singleton.h"
#include "platform/core/Terminal.h"
#include "platform/core/Trace.h"

namespace platform {

Mixer& Mixer::get_instance() {
    return singleton<Mixer>();
}

// _polling is the last member, so it is released first and no poll can meet members already
// destroyed.
Mixer::Mixer() : _polling(Scheduler::get_instance().everyFrame([this] { poll(); })) {}

void Mixer::openDevice() {
    if (!_device) _device = std::make_shared<SoundDevice>();
}

void Mixer::set_inBackground(bool inBackground) {
    if (_device) _device->set_restsWhenSilent(inBackground);
}

std::shared_ptr<SoundChannel> Mixer::play(std::string_view assetId, const PlayOptions& options) {
    if (_device && !Assets::exists(assetId)) {
        // The set accepts each name once, so a sound asked for repeatedly is reported a single
        // time.
        if (_missing.emplace(assetId).second) printLine(fmt::format("Cannot play {}: the asset is missing", assetId));
        return nullptr;
    }
    trace("sound {}", assetId);
    auto channel = std::make_shared<SoundChannel>(_device, ++_lastVoice, options.loop, options.volume);
    if (_device) _device->play(_lastVoice, Assets::getPath(assetId), options.startAt, options.loop, options.volume);
    _playbacks.push_back({channel, runTime()});
    return channel;
}

void Mixer::poll() {
    const SoundDevice::News news = _device ? _device->takeNews() : SoundDevice::News{};
    for (const std::string& fault : news.faults) printLine(fault);
    if (news.unavailable) {
        trace("There is no sound device");
        // From here on hasEnded goes by the time since the start, so a sound without a loop that
        // began over a second ago ends in this same poll.
        _device.reset();
    }

    // Completions start other sounds, so they run after the list has been walked.
    std::vector<std::shared_ptr<SoundChannel>> ended;
    // `ended` keeps the channels alive after their playbacks are erased.
    std::erase_if(_playbacks, [&](const Playback& playback) {
        if (!hasEnded(playback, news.finished)) return false;
        ended.push_back(playback.channel);
        return true;
    });
    for (const auto& channel : ended) channel->complete();
}

bool Mixer::hasEnded(const Playback& playback, const std::vector<std::uint64_t>& finishedVoices) const {
    const SoundChannel& channel = *playback.channel;
    // A channel stopped from outside counts as ended too, whether or not it loops.
    if (!channel.get_isPlaying()) return true;
    if (!channel._device.expired()) return std::ranges::count(finishedVoices, channel._voice) > 0;
    return !channel.get_isLooping() && runTime() - playback.startedAt >= SILENT_MILLISECONDS;
}

}  // namespace platform
