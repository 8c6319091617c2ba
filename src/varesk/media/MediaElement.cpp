/*
 * Starts a sound through the mixer and steers the playback that came of it. Each call first checks
 * that this playback is still running, so on a finished or never started sound all but play() and
 * the stored volume have no effect.
 */
#include "varesk/media/MediaElement.h"

#include "platform/audio/Mixer.h"

namespace varesk {

void MediaElement::play(bool loop, double startAt) {
    // Nothing could ever stop a forgotten loop.
    if (get_isPlaying()) _soundChannel->stopLooping();
    _soundChannel = platform::Mixer::get_instance().play(_name, {startAt, loop, _soundTransform});
}

void MediaElement::stop() {
    if (get_isPlaying()) _soundChannel->stop();
}

void MediaElement::fadeOutAndStop(double seconds) {
    if (get_isPlaying()) _soundChannel->fadeOutAndStop(seconds);
}

void MediaElement::set_soundTransform(double volume) {
    // Kept even when nothing plays, since play() hands this value to the mixer for the next
    // playback.
    _soundTransform = volume;
    if (get_isPlaying()) _soundChannel->set_volume(volume);
}

platform::ScopedHandle MediaElement::addEventListener(std::string_view type, std::function<void()> listener) {
    return get_isPlaying() ? _soundChannel->addEventListener(type, std::move(listener)) : platform::ScopedHandle();
}

bool MediaElement::hasEventListener(std::string_view type) const {
    return get_isPlaying() && _soundChannel->hasEventListener(type);
}

void MediaElement::dispatchEvent(const platform::Event& event) {
    if (get_isPlaying()) _soundChannel->dispatchEvent(event);
}

}  // namespace varesk
