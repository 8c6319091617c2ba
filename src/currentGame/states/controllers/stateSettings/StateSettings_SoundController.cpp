/*
 * Connects two check boxes and two sliders to the media player. The constructor reads the present
 * values from the player, and the bind helpers put them into the controls and install the
 * handlers. A switch is written both to the player and to the settings here, while a volume goes
 * to the player alone.
 */
#include "currentGame/states/controllers/stateSettings/StateSettings_SoundController.h"

#include "currentGame/gamestate/GameState.h"
#include "platform/toolkit/controls/CheckBox.h"
#include "platform/toolkit/controls/HSlider.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {

namespace {

using namespace platform::toolkit;
using varesk::MediaPlayer;

// Each control takes its value before its handler, so that opening the window changes nothing.

void bindSwitch(CheckBox& box, bool isOn, void (MediaPlayer::*apply)(bool), bool Settings::*stored) {
    box.set_selected(isOn);
    box.set_onChange([&box, apply, stored](UIEvent&) {
        (MediaPlayer::get_instance().*apply)(box.get_selected());
        // The settings are looked up at each change, so the value goes to the game that is current
        // then.
        GameState::current().get_settings().*stored = box.get_selected();
    });
}

/// The player stores a volume in the settings by itself.
void bindVolume(HSlider& slider, double volume, void (MediaPlayer::*apply)(double)) {
    slider.set_pos(volume);
    slider.set_onChange([&slider, apply](UIEvent&) { (MediaPlayer::get_instance().*apply)(slider.get_pos()); });
}

}  // namespace

StateSettings_SoundController::StateSettings_SoundController()
    : LayoutController("assets/ui/states/StateSettings/Sound.xml") {
    const MediaPlayer& player = MediaPlayer::get_instance();
    // The setter and the settings field must belong to the same switch, since nothing in
    // bindSwitch compares them.
    bindSwitch(require<CheckBox>("MusicEnabled"), player.get_musicEnabled(), &MediaPlayer::set_musicEnabled,
               &Settings::musicEnabled);
    bindSwitch(require<CheckBox>("SFXEnabled"), player.get_sfxEnabled(), &MediaPlayer::set_sfxEnabled,
               &Settings::sfxEnabled);
    bindVolume(require<HSlider>("MusicVolume"), player.get_musicVolume(), &MediaPlayer::set_musicVolume);
    bindVolume(require<HSlider>("SFXVolume"), player.get_sfxVolume(), &MediaPlayer::set_sfxVolume);
}

}  // namespace currentGame
