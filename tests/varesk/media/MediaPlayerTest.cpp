/*
 * Drives the shared media player with three catalogued sounds and checks what arrives at their
 * sound channels. The fixture's constructor initialises that one player again before each test,
 * with fresh settings for effects and music. Tests keep the channel that loop() returns, so a
 * playback can still be examined after the player has gone on to another. Endings, fades and the
 * playlist move on through passSeconds().
 */
#include "varesk/media/MediaPlayer.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "support/VirtualTime.h"
#include "varesk/media/MediaElement.h"

namespace varesk {
namespace {

struct Options : ISoundSettings {
    explicit Options(double initialVolume) : volume(initialVolume) {}
    bool get_enabled() const override { return enabled; }
    double get_volume() const override { return volume; }
    void set_volume(double newVolume) override { volume = newVolume; }

    bool enabled = true;
    double volume;
};

class MediaPlayerTest : public testing::Test {
protected:
    MediaPlayerTest() {
        constexpr CataloguedSound SOUNDS[] = {
            {"CLICK", "click.wav"}, {"MAP", "map.mp3", true}, {"DUEL", "duel.mp3", true}};
        auto music = std::make_unique<Options>(0.5);
        // Taken before the move that hands the settings over, so that a test can still change them
        // directly.
        _musicOptions = music.get();
        _player.init(SOUNDS, std::make_unique<Options>(0.7), std::move(music));
    }

    // Shares ownership of the channel. The id must be a catalogued one, as play() gives null for
    // others and the result is not checked.
    std::shared_ptr<const platform::SoundChannel> loop(std::string_view id) {
        return _player.play(id, true)->get_soundChannel()->shared_from_this();
    }

    MediaPlayer& _player = MediaPlayer::get_instance();
    Options* _musicOptions;
};

TEST_F(MediaPlayerTest, VolumesAndSwitchesReachWhatIsPlayingOfTheirKind) {
    const auto click = loop("CLICK"), map = loop("MAP");
    const auto volumes = [&] { return std::pair(click->get_volume(), map->get_volume()); };
    EXPECT_EQ(volumes(), std::pair(0.7, 0.5));
    _player.set_musicVolume(0.2);
    _player.set_sfxEnabled(false);
    EXPECT_EQ(volumes(), std::pair(0.0, 0.2));

    _player.pauseAll();
    // A second pause must not take the silence of the first for the state to return to.
    _player.pauseAll();
    EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
    _player.resumeAll();
    EXPECT_EQ(volumes(), std::pair(0.0, 0.2)) << "what was off before the pause stays off";

    // The assignment yields false, so settings and player are switched off together. The 0.9 set
    // meanwhile stays unheard until music is on again.
    _player.set_musicEnabled(_musicOptions->enabled = false);
    _player.set_musicVolume(0.9);
    _player.resumeAll();
    EXPECT_EQ(map->get_volume(), 0);
    _player.set_musicEnabled(true);
    EXPECT_EQ(map->get_volume(), 0.9);
}

TEST_F(MediaPlayerTest, ASecondPlayLeavesTheFirstToEndByItself) {
    const auto first = loop("MAP"), second = loop("MAP");
    _player.stopSounds();
    EXPECT_TRUE(first->get_isPlaying());
    EXPECT_FALSE(second->get_isPlaying());

    const auto third = loop("MAP");
    passSeconds(2);
    EXPECT_FALSE(first->get_isPlaying());
    _player.stop("MAP");
    EXPECT_FALSE(third->get_isPlaying()) << "the end of the first must not make the element forget the third";
    EXPECT_EQ(_player.play("UNKNOWN"), nullptr);
}

TEST_F(MediaPlayerTest, AFadeEndsOnlyThePlaybackThatItBeganOn) {
    const auto fading = loop("MAP");
    _player.fadeOutAndStop("MAP", 0.8);
    passSeconds(0.2);
    EXPECT_GT(fading->get_volume(), 0);
    EXPECT_LT(fading->get_volume(), 0.5);

    const auto fresh = loop("MAP");
    // With the 0.2 seconds above this completes the fade of 0.8, which must not touch the volume
    // of the newer playback.
    passSeconds(0.6);
    EXPECT_FALSE(fading->get_isPlaying());
    EXPECT_TRUE(fresh->get_isPlaying());
    EXPECT_EQ(fresh->get_volume(), 0.5);
}

TEST_F(MediaPlayerTest, ThePlaylistDrawsANewTrackAfterEachUntilItIsStopped) {
    // The draw of 0.25 still falls to MAP with its weight of 0.25, and 0.26 is already DUEL's.
    platform::scriptRandom({0.25, 0.26});
    _player.loopBetween({{"MAP", 0.25}, {"DUEL", 0.75}});
    EXPECT_TRUE(_player.isPlaying("MAP"));
    passSeconds(1);
    EXPECT_FALSE(_player.isPlaying("MAP"));
    EXPECT_TRUE(_player.isPlaying("DUEL"));
    _player.stopLoopBetween();
    passSeconds(1);
    EXPECT_FALSE(_player.isPlaying("MAP") || _player.isPlaying("DUEL"));
}

}  // namespace
}  // namespace varesk
