#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/ScopedHandle.h"
#include "varesk/media/ISoundSettings.h"

namespace platform {
class Sprite;
}

namespace varesk {

class MediaElement;
class SpeakerButton;

/// The one sound that the framework plays itself; the game's catalogue gives it a file.
inline constexpr const char* SND_BUTTON_CLICK = "SND_BUTTON_CLICK";

struct CataloguedSound {
    const char* id;
    const char* asset;
    bool isMusic = false;
};

/// Plays the game's effects and music by id. All effects share one volume and one switch, all music another.
class MediaPlayer {
public:
    using Weights = std::vector<std::pair<std::string, double>>;

    static MediaPlayer& get_instance();
    MediaPlayer();
    ~MediaPlayer();

    /// Builds the catalogue and reads the saved volumes, so the player record must be loaded. Until then every id is
    /// unknown, but the switches already work.
    void init(std::span<const CataloguedSound> catalogue, std::unique_ptr<ISoundSettings> sfxSettings,
              std::unique_ptr<ISoundSettings> musicSettings);

    /// Returns the element, or null for an id that the catalogue lacks. `startAt` is in milliseconds.
    MediaElement* play(std::string_view id, bool loop = false, double startAt = 0);
    void stop(std::string_view id);
    void stopSounds();
    void stopAllMusic();
    void fadeOutAndStop(std::string_view id, double seconds);
    bool isPlaying(std::string_view id) const;

    /// Turns off the switches that are on; resumeAll() turns exactly those on again.
    void pauseAll();
    void resumeAll();

    double get_sfxVolume() const { return _sfx.settings->get_volume(); }
    double get_musicVolume() const { return _music.settings->get_volume(); }
    void set_sfxVolume(double volume) { changeVolume(_sfx, volume); }
    void set_musicVolume(double volume) { changeVolume(_music, volume); }

    /// The player's own switches; setting one does not write the saved options.
    bool get_sfxEnabled() const { return _sfx.enabled; }
    bool get_musicEnabled() const { return _music.enabled; }
    void set_sfxEnabled(bool on) { changeSwitch(_sfx, on); }
    void set_musicEnabled(bool on) { changeSwitch(_music, on); }

    /// Gives the shared volume of each chosen kind to its elements, playing ones included.
    void updateVolumeTransform(bool music, bool sfx);

    /// Plays one track after another, each drawn with the probability of its weight.
    void loopBetween(Weights weights);
    void stopLoopBetween();
    void playNextFromLoopBetween();

    /// Adds a speaker icon, which shows the effects switch, to the top right corner of `parent`.
    void createSpeakerButton(platform::Sprite& parent, const std::string& onIcon, const std::string& offIcon,
                             double margin = 10);
    void switchSound();

private:
    /// What all effects, or all music, have in common.
    struct Kind {
        std::unique_ptr<ISoundSettings> settings;
        double transform = 0;  ///< The volume that is heard.
        bool enabled = true;
        bool wasEnabled = false;  ///< Whether pauseAll() turned it off.
    };

    MediaElement* find(std::string_view id) const;
    void changeVolume(Kind& kind, double volume);
    void changeSwitch(Kind& kind, bool on);
    void applyVolume(Kind& kind, double volume);
    void onLoopBetweenComplete();

    std::map<std::string, std::unique_ptr<MediaElement>, std::less<>> _sounds;
    Kind _sfx;
    Kind _music;
    Weights _loopIds;
    MediaElement* _currentLoop = nullptr;
    platform::ScopedHandle _loopListener;
    std::unique_ptr<SpeakerButton> _speaker;
};

}  // namespace varesk
