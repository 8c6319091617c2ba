/*
 * Changes the sound settings in the window and checks that the media player follows at once and
 * that the values survive a restart. The window is opened first from the map and later from the
 * economy, and both ways lead to the same section. Closing the window and closing the game with
 * the window open must each store the changes.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/controls/CheckBox.h"
#include "platform/toolkit/controls/HSlider.h"
#include "support/game/Player.h"
#include "varesk/media/MediaPlayer.h"

namespace currentGame {
namespace {

using platform::toolkit::CheckBox;
using platform::toolkit::HSlider;
using varesk::MediaPlayer;

void openSoundSection(support::Player& player, std::string_view settingsButton) {
    player.tap(settingsButton);
    player.waitFor("StateSettings");
    player.tapText("Sound");
    player.runFor(0.5);
}

TEST(SoundSettings, ApplyAtOnceAndAreStoredWhenTheWindowCloses) {
    support::Player player;
    player.startNewGame();
    // Read before anything is touched: switching the music off must leave its volume alone.
    const double defaultVolume = MediaPlayer::get_instance().get_musicVolume();
    openSoundSection(player, "SettingsButton");
    player.tap("MusicEnabled");
    const platform::Point middle = player.centreOf(*player.get("SFXVolume"));
    player.drag(middle, {middle.x - 40, middle.y});
    // Keeps the exact value the drag led to, since the slider must show precisely this after the
    // restart.
    const double quiet = MediaPlayer::get_instance().get_sfxVolume();
    EXPECT_NEAR(quiet, 0.2, 0.05);
    EXPECT_FALSE(MediaPlayer::get_instance().get_musicEnabled());
    player.tap("CloseButton");

    player.kill();
    player.start();
    player.closeSummary();
    player.openEconomy();
    player.runFor(0.5);  // Its corner buttons come when it has slid in.
    openSoundSection(player, "settingsButton");
    player.screenshot("settings-sound", 2);
    EXPECT_FALSE(player.get("MusicEnabled")->as<CheckBox>()->get_selected());
    EXPECT_TRUE(player.get("SFXEnabled")->as<CheckBox>()->get_selected());
    EXPECT_EQ(player.get("MusicVolume")->as<HSlider>()->get_pos(), defaultVolume);
    EXPECT_EQ(player.get("SFXVolume")->as<HSlider>()->get_pos(), quiet);

    // Closing the game over the open window keeps a change too.
    player.tap("MusicEnabled");
    // Both switches are now the reverse of what was stored, so old values cannot pass for new
    // ones.
    player.tap("SFXEnabled");
    player.reopen();
    EXPECT_TRUE(MediaPlayer::get_instance().get_musicEnabled());
    EXPECT_FALSE(MediaPlayer::get_instance().get_sfxEnabled());
}

}  // namespace
}  // namespace currentGame
