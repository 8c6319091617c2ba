/*
 * Keeps a map from ids to sounds and steers it through two kinds, effects and music, each with its
 * settings, its switch and the volume that is heard. Changes that are to be heard go through
 * applyVolume(), which pushes the volume to the elements of that kind, so a switch that is off
 * mutes playbacks instead of stopping them. Until init() the map is empty and stand-alone settings
 * hold the volumes. The playlist is a chain of its own: the completion of one track draws the
 * next.
 */
#include "varesk/media/MediaPlayer.h"

#include "platform/core/Random.h"
#include "platform/core/Singleton.h"
#include "varesk/media/MediaElement.h"
#include "varesk/media/SpeakerButton.h"

namespace varesk {
namespace {

constexpr double PLAYLIST_START_MILLISECONDS = 50;

/// Holds the options until the player record's are handed over.
class UnsavedSettings : public ISoundSettings {
public:
    bool get_enabled() const override { return true; }
    double get_volume() const override { return _volume; }
    void set_volume(double volume) override { _volume = volume; }

private:
    double _volume = 1;
};

}  // namespace

MediaPlayer& MediaPlayer::get_instance() {
    return platform::singleton<MediaPlayer>();
}

MediaPlayer::MediaPlayer() : _sfx{std::make_unique<UnsavedSettings>()}, _music{std::make_unique<UnsavedSettings>()} {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::init(std::span<const CataloguedSound> catalogue, std::unique_ptr<ISoundSettings> sfxSettings,
                       std::unique_ptr<ISoundSettings> musicSettings) {
    for (const CataloguedSound& sound : catalogue) {
        // When an id occurs twice in the catalogue, the first entry stays and the later one is
        // ignored.
        _sounds.try_emplace(sound.id, std::make_unique<MediaElement>(sound.asset, sound.isMusic));
    }
    _sfx.settings = std::move(sfxSettings);
    _music.settings = std::move(musicSettings);
    // New elements start at volume 1, so both kinds must be applied here. A switch that was turned
    // off before init() stays off, and its elements get 0 instead of the saved volume.
    for (Kind* kind : {&_sfx, &_music}) applyVolume(*kind, kind->enabled ? kind->settings->get_volume() : 0);
}

MediaElement* MediaPlayer::find(std::string_view id) const {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : found->second.get();
}

MediaElement* MediaPlayer::play(std::string_view id, bool loop, double startAt) {
    MediaElement* element = find(id);
    if (element) element->play(loop, startAt);
    return element;
}

void MediaPlayer::stop(std::string_view id) {
    if (MediaElement* element = find(id)) element->stop();
}

void MediaPlayer::stopSounds() {
    for (const auto& [id, element] : _sounds) element->stop();
}

void MediaPlayer::stopAllMusic() {
    for (const auto& [id, element] : _sounds) {
        if (element->isMusic()) element->stop();
    }
}

void MediaPlayer::fadeOutAndStop(std::string_view id, double seconds) {
    if (MediaElement* element = find(id)) element->fadeOutAndStop(seconds);
}

bool MediaPlayer::isPlaying(std::string_view id) const {
    const MediaElement* element = find(id);
    return element && element->get_isPlaying();
}

void MediaPlayer::pauseAll() {
    for (Kind* kind : {&_sfx, &_music}) {
        // The mark is only ever set here, so a second pauseAll(), which finds the switches off,
        // does not lose what the first one noted.
        if (kind->enabled) kind->wasEnabled = true;
        changeSwitch(*kind, false);
    }
}

void MediaPlayer::resumeAll() {
    for (Kind* kind : {&_sfx, &_music}) {
        // Taking the mark away makes a second resumeAll() harmless. If music was already off when
        // the pause began, it has no mark and stays off.
        if (std::exchange(kind->wasEnabled, false)) changeSwitch(*kind, true);
    }
}

void MediaPlayer::changeVolume(Kind& kind, double volume) {
    if (volume == kind.settings->get_volume()) return;
    kind.settings->set_volume(volume);
    if (kind.settings->get_enabled()) applyVolume(kind, volume);
}

void MediaPlayer::changeSwitch(Kind& kind, bool on) {
    // Acts on a real change only. The saved volume is left alone when the kind is muted, which is
    // how it can be restored afterwards.
    if (std::exchange(kind.enabled, on) != on) applyVolume(kind, on ? kind.settings->get_volume() : 0);
}

void MediaPlayer::applyVolume(Kind& kind, double volume) {
    kind.transform = volume;
    updateVolumeTransform(&kind == &_music, &kind == &_sfx);
}

void MediaPlayer::updateVolumeTransform(bool music, bool sfx) {
    for (const auto& [id, element] : _sounds) {
        if (music && element->isMusic()) element->set_soundTransform(_music.transform);
        if (sfx && element->isSFX()) element->set_soundTransform(_sfx.transform);
    }
}

void MediaPlayer::loopBetween(Weights weights) {
    stopLoopBetween();
    _loopIds = std::move(weights);
    playNextFromLoopBetween();
}

void MediaPlayer::stopLoopBetween() {
    // The listener goes before the track is stopped, so that stopping it cannot set off the next
    // one.
    _loopListener.reset();
    if (MediaElement* track = std::exchange(_currentLoop, nullptr)) track->stop();
    _loopIds.clear();
}

void MediaPlayer::playNextFromLoopBetween() {
    const double draw = platform::random();
    double sum = 0;
    for (const auto& [id, weight] : _loopIds) {
        sum += weight;
        // The running sum picks the track. With weights 0.5, 0.3 and 0.2 and a draw of 0.6, the
        // sum 0.5 is passed over and 0.8 takes the second. The weights should add up to 1: with a
        // total of 0.8, a draw of 0.9 starts nothing.
        if (sum < draw) continue;
        _currentLoop = play(id, false, PLAYLIST_START_MILLISECONDS);
        if (!_currentLoop) return;
        // A listener is bound to one playback, so each track needs its own. An id that the
        // catalogue lacks ends the chain just above.
        _loopListener = _currentLoop->addEventListener(platform::Event::COMPLETE, [this] { onLoopBetweenComplete(); });
        return;
    }
}

void MediaPlayer::onLoopBetweenComplete() {
    _loopListener.reset();
    playNextFromLoopBetween();
}

void MediaPlayer::createSpeakerButton(platform::Sprite& parent, const std::string& onIcon, const std::string& offIcon,
                                      double margin) {
    _speaker = std::make_unique<SpeakerButton>(parent, onIcon, offIcon, margin, [this] { switchSound(); });
    // Gives the icon its first state, as the button's constructor chooses neither picture.
    switchSound();
}

void MediaPlayer::switchSound() {
    if (_speaker) _speaker->show(_sfx.enabled);
}

}  // namespace varesk
