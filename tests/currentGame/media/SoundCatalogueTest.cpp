/*
 * Checks that sounds play at the saved options and that the catalogue, its asset files and the
 * shipped unit table agree. Both tests go through start(), which installs a new GameState and then
 * the catalogue before it hands out the player. The first test saves, destroys the singletons and
 * starts again, so the second player can learn its options only from storage.
 */
#include "currentGame/media/SoundCatalogue.h"

#include <gtest/gtest.h>

#include "currentGame/config/UnitsConfig.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/settings/Settings.h"
#include "platform/assets/Assets.h"
#include "platform/core/Singleton.h"
#include "support/game/FixtureRealm.h"
#include "varesk/gamestate/GameStateManager.h"
#include "varesk/media/MediaElement.h"

namespace currentGame {
namespace {

varesk::MediaPlayer& start() {
    varesk::GameStateManager::get_instance().init(std::make_unique<GameState>());
    installSoundCatalogue();
    return varesk::MediaPlayer::get_instance();
}

TEST(SoundCatalogue, PlaysAtTheSavedOptionsAfterARestart) {
    start().set_musicVolume(0.25);
    // The volume went in through the player and this switch through the settings; one save has to
    // carry both.
    GameState::current().get_settings().sfxEnabled = false;
    varesk::GameStateManager::get_instance().save();
    platform::destroySingletons();

    varesk::MediaPlayer& player = start();
    EXPECT_EQ(player.play(MUSIC_BATTLE)->get_soundTransform(), 0.25);
    EXPECT_EQ(player.play(SND_BUTTON_CLICK)->get_soundTransform(), 0);
    player.set_sfxEnabled(true);
    EXPECT_EQ(player.play(SND_MARCHING)->get_soundTransform(), 0.7);
}

// An unknown id and a missing file are both played as silence, so nothing else would notice either.
TEST(SoundCatalogue, EverySoundHasItsFileAndEveryWeaponItsSound) {
    for (const auto& sound : soundCatalogue()) EXPECT_TRUE(platform::Assets::exists(sound.asset)) << sound.id;

    support::loadShippedTables();
    varesk::MediaPlayer& player = start();
    const auto isPlaying = [&player](const varesk::CataloguedSound& sound) { return player.isPlaying(sound.id); };
    for (const auto& [id, row] : UnitsConfig::get_instance().get_rows()) {
        // Sounds left over from the previous unit would be counted too, so each attack starts from
        // silence.
        player.stopSounds();
        Attack(UnitFactory::get_instance().requirePrototypeFor(id), row).playSound();
        // Zero would mean a weapon without a sound, two a weapon that starts a second one.
        EXPECT_EQ(std::ranges::count_if(soundCatalogue(), isPlaying), 1) << id;
    }
}

}  // namespace
}  // namespace currentGame
