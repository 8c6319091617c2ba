/*
 * Keeps the state of a playback and forwards changes to a device that it holds weakly, so a
 * channel that outlives its device still updates its own fields. A fade is a tween through
 * `set_fade`, which sends the volume again, and it ends in `stop`.
 */
#include "platform/audio/SoundChannel.h"

#include "platform/audio/SoundDevice.h"
#include "platform/core/Tween.h"

namespace platform {

SoundChannel::SoundChannel(std::weak_ptr<SoundDevice> device, std::uint64_t voice, bool looping, double volume)
    : _device(std::move(device)), _voice(voice), _looping(looping), _volume(volume) {}

void SoundChannel::set_volume(double volume) {
    _volume = volume;
    // Sends the product: a volume of 0.8 at a fade of 0.5 goes out as 0.4.
    if (const auto device = _device.lock()) device->setVolume(_voice, get_volume());
}

void SoundChannel::set_fade(double fade) {
    _fade = fade;
    set_volume(_volume);
}

void SoundChannel::stopLooping() {
    if (!std::exchange(_looping, false)) return;
    if (const auto device = _device.lock()) device->stopLooping(_voice);
}

void SoundChannel::stop() {
    _playing = _looping = false;
    if (const auto device = _device.lock()) device->stop(_voice);
}

void SoundChannel::fadeOutAndStop(double seconds) {
    tween(shared_from_this(), seconds)
        .property("fade", &SoundChannel::get_fade, &SoundChannel::set_fade, 0)
        .ease(ease::quadOut)
        .onComplete([this] { stop(); });
}

void SoundChannel::complete() {
    // After `stop` this finds `_playing` false, so a later report of the end dispatches nothing.
    if (std::exchange(_playing, false)) dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace platform
