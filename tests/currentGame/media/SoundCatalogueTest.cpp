#include "currentGame/media/SoundCatalogue.h"

#include <gtest/gtest.h>

#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/Settings.h"
#include "platform/core/Singleton.h"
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
    GameState::current().get_settings().sfxEnabled = false;
    varesk::GameStateManager::get_instance().save();
    platform::destroySingletons();

    varesk::MediaPlayer& player = start();
    EXPECT_EQ(player.play(MUSIC_BATTLE)->get_soundTransform(), 0.25);
    EXPECT_EQ(player.play(SND_BUTTON_CLICK)->get_soundTransform(), 0);
    player.set_sfxEnabled(true);
    EXPECT_EQ(player.play(SND_MARCHING)->get_soundTransform(), 0.7);
}

}  // namespace
}  // namespace currentGame
