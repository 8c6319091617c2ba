/*
 * Ties the game's sound ids to their files and connects the media player to the player's sound
 * options. Installing hands over the table together with two settings adapters, one for effects
 * and one for music. The adapters hold no values of their own: reads and volume changes go
 * straight to the settings of the current game state.
 */
#include "currentGame/media/SoundCatalogue.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/Settings.h"

namespace currentGame {
namespace {

// Names the third field of a table row; rows that leave it out are sound effects.
constexpr bool MUSIC = true;

constexpr varesk::CataloguedSound SOUNDS[] = {
    {SND_MOV_FOOT, "sfx/MOV_TYPE/FOOT.wav"},
    {SND_MOV_TANK, "sfx/MOV_TYPE/TANK.wav"},
    {SND_ATK_SWORD1, "sfx/ATK_TYPE/SWORD1.wav"},
    {SND_ATK_SWORD2, "sfx/ATK_TYPE/SWORD2.wav"},
    {SND_ATK_SWORD3, "sfx/ATK_TYPE/SWORD3.wav"},
    {SND_ATK_SPELL1, "sfx/ATK_TYPE/SPELL1.wav"},
    {SND_ATK_ARROW1, "sfx/ATK_TYPE/ARROW1.wav"},
    {SND_ATK_OGRE1, "sfx/ATK_TYPE/OGRE1.wav"},
    {SND_ATK_CANNON1, "sfx/ATK_TYPE/CANNON1.wav"},
    {SND_EXPLOSION_LIGHT, "sfx/DMG_TYPE/Explosion.wav"},
    {SND_SHOW_TARGET, "sfx/UI/ShowTarget.wav"},
    {SND_POWER_UP, "sfx/UI/PowerUp.wav"},
    {SND_POWER_DOWN, "sfx/UI/PowerDown.wav"},
    {SND_NO_BONUS, "sfx/UI/NoBonus.wav"},
    {SND_BUTTON_CLICK, "sfx/UI/MenuSelect.wav"},
    {SND_BUTTON_OVER, "sfx/UI/MenuOverOption.wav"},
    {SND_CAN_ATTACK, "sfx/UI/CanAttack.wav"},
    {SND_BATTLE_WON, "sfx/UI/BattleWon.wav"},
    {SND_BATTLE_LOST, "sfx/UI/BattleLost.wav"},
    {SND_STRATEGIC_COMBAT, "sfx/UI/StrategicCombat.wav"},
    {SND_MARCHING, "sfx/UI/Marching.wav"},
    {SND_UNDER_ATTACK, "sfx/UI/UnderAttack.wav"},
    {SND_NOTIFICATION, "sfx/UI/Notification.wav"},
    {SND_UNIT_TRAINED, "sfx/UI/UnitTrained.wav"},
    {SND_REWARD_AVAILABLE, "sfx/UI/RewardAvailable.wav"},
    {MUSIC_STRATEGIC, "music/Strategic-Map-Theme.mp3", MUSIC},
    {MUSIC_BATTLE, "music/dramatic_orchestra_03_forward_gladiators_L2.mp3", MUSIC},
};

/// One switch and one volume of the player record, looked up at each use because loading replaces the settings.
class SavedSoundSettings : public varesk::ISoundSettings {
public:
    // Pointers to members name a field without tying the adapter to one Settings object, which
    // lets the same class serve both the effects and the music pair.
    SavedSoundSettings(bool Settings::*enabled, double Settings::*volume) : _enabled(enabled), _volume(volume) {}

    bool get_enabled() const override { return settings().*_enabled; }
    double get_volume() const override { return settings().*_volume; }
    // Changes the settings object in memory; nothing is saved here.
    void set_volume(double volume) override { settings().*_volume = volume; }

private:
    static Settings& settings() { return GameState::current().get_settings(); }

    bool Settings::*_enabled;
    double Settings::*_volume;
};

}  // namespace

// The table has static storage, so the returned view stays valid for the whole run.
std::span<const varesk::CataloguedSound> soundCatalogue() {
    return SOUNDS;
}

// The effects settings come before the music settings. Both arguments have the same type, so
// swapping them would still compile and would cross the two volumes.
void installSoundCatalogue() {
    varesk::MediaPlayer::get_instance().init(
        SOUNDS, std::make_unique<SavedSoundSettings>(&Settings::sfxEnabled, &Settings::sfxVolume),
        std::make_unique<SavedSoundSettings>(&Settings::musicEnabled, &Settings::musicVolume));
}

}  // namespace currentGame
