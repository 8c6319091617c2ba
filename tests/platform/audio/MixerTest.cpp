/*
 * Runs the mixer on SDL's disk driver, so that what would reach a loudspeaker lands in a raw file
 * and can be compared frame by frame. The fixture writes a sound of two known levels, the tests
 * play it or a music track, and heard() turns the output back into levels and lengths. Tests
 * either poll the file while it grows or tear the singletons down first and then compare exact
 * lengths. The driver is chosen through the environment, which has to be set before openDevice.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/assets/Assets.h"
#include "platform/core/Singleton.h"
#include "platform/render/Owned.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/PrivateDesktop.h"
#include "support/TraceLog.h"
#include "support/VirtualTime.h"

namespace platform {
namespace {

constexpr int FRAMES_IN_A_TENTH = 4410;

/// Plays through the real mixing library into a file, and reads back what would have been heard.
class MixerTest : public testing::Test {
protected:
    // Members are initialized before this body runs, so _mixer is already fetched here. The
    // variables only have to be in place by the time a test opens the device.
    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _output.c_str(), 1);
        Assets::get_instance().addRoot(support::scratchFolder());
        writeSteps();
    }
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    /// A tenth of a second at the level 1000, then a tenth at 2000.
    static void writeSteps() {
        std::string wav;
        const auto put = [&](auto number) { wav.append(reinterpret_cast<const char*>(&number), sizeof number); };
        constexpr int DATA_BYTES = 2 * FRAMES_IN_A_TENTH * 4;
        wav += "RIFF";
        // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
        // of the data chunk's header make 36, so 35280 bytes of samples give 35316.
        put(36 + DATA_BYTES);
        wav += "WAVEfmt ";
        // The header's size; PCM in stereo; frames and bytes a second; 4 bytes a frame of 16-bit samples.
        for (const int field : {16, 0x0002'0001, 44100, 44100 * 4, 0x0010'0004}) put(field);
        wav += "data";
        put(DATA_BYTES);
        for (const std::int16_t level : {1000, 2000}) {
            for (int sample = 0; sample < 2 * FRAMES_IN_A_TENTH; ++sample) put(level);
        }
        files::write(support::scratchFolder() / "steps.wav", wav);
    }

    /// Each run of equal samples that is not silence, as its level and its length in frames.
    std::vector<std::pair<int, int>> heard() const {
        const std::string bytes = files::read(_output).value_or("");
        std::vector<std::pair<int, int>> runs;
        std::int16_t level = 0;
        // Reads only the first of the two samples in each 4-byte frame. Silence ends a run as
        // well: 1000, 0, 1000 gives two runs, so a gap of a single frame shows up.
        for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
            const std::int16_t before = level;
            std::memcpy(&level, &bytes[at], sizeof level);
            if (level != 0 && level != before) runs.emplace_back(level, 0);
            if (level != 0) ++runs.back().second;
        }
        return runs;
    }

    static bool completes(SoundChannel& channel) {
        bool complete = false;
        // Listening starts only here, so a COMPLETE sent earlier would be missed. The handle is
        // destroyed before the flag that its listener writes to.
        const auto listener = channel.addEventListener(Event::COMPLETE, [&] { complete = true; });
        return support::pollUntil([&] { return complete; });
    }

    std::filesystem::path _output = support::scratchFolder() / "heard.raw";
    Mixer& _mixer = Mixer::get_instance();
};

TEST_F(MixerTest, PlaysFromAnOffsetAtAVolumeAndThenCompletes) {
    _mixer.openDevice();
    EXPECT_TRUE(completes(*_mixer.play("steps.wav", {.startAt = 50, .volume = 0.5})));
    destroySingletons();
    // The offset of 50 ms skips 2205 of the 4410 frames at 1000. Half volume turns the remaining
    // 2205 into 500 and the 4410 frames at 2000 into 1000.
    EXPECT_EQ(heard(), (std::vector<std::pair<int, int>>{{500, FRAMES_IN_A_TENTH / 2}, {1000, FRAMES_IN_A_TENTH}}));
}

TEST_F(MixerTest, LoopsFromItsOffsetWithoutAGapAndFollowsTheVolume) {
    _mixer.openDevice();
    const auto channel = _mixer.play("steps.wav", {.startAt = 100, .loop = true});
    const auto hears = [&](int level, int frames) {
        return support::pollUntil([&] {
            const auto runs = heard();
            return !runs.empty() && runs.back().first == level && runs.back().second > frames;
        });
    };
    // Only 4410 frames lie between the offset and the end, so an unbroken run of more than 13230
    // takes several laps, each back to the offset and not to the part at 1000.
    EXPECT_TRUE(hears(2000, 3 * FRAMES_IN_A_TENTH));
    channel->set_volume(0.25);
    EXPECT_TRUE(hears(500, 0));
    channel->stopLooping();
    EXPECT_TRUE(completes(*channel));
    // One run at 2000 and one at 500: a gap, a gradual change of volume or a lap from the start
    // would have added more.
    EXPECT_EQ(heard().size(), 2U);
}

TEST_F(MixerTest, AStreamedTrackLoopsWithoutASeamAndEndsWithItsLap) {
    constexpr const char* TRACK = "music/Strategic-Map-Theme.mp3";
    _mixer.openDevice();
    // Mix_LoadWAV below needs an open device, because it decodes into the device's format. Volume
    // 0 keeps this first sound out of the comparison.
    ASSERT_TRUE(completes(*_mixer.play("steps.wav", {.volume = 0})));
    const Owned<Mix_Chunk, Mix_FreeChunk> whole(Mix_LoadWAV(Assets::getPath(TRACK).c_str()));
    const std::string_view decoded(reinterpret_cast<const char*>(whole->abuf), whole->alen);
    // Leaves a lap of one to two tenths at the end. A track of 100000 frames has 22 whole tenths,
    // so the lap starts at tenth 21, which is 2100 ms or frame 92610, and is 7390 frames long.
    const std::size_t tenths = decoded.size() / 4 / FRAMES_IN_A_TENTH - 1;
    const std::string lap(decoded.substr(tenths * FRAMES_IN_A_TENTH * 4));

    const auto music = _mixer.play(TRACK, {.startAt = 100.0 * static_cast<double>(tenths), .loop = true});
    // Two laps back to back, byte for byte, prove that nothing was inserted or dropped at the
    // turn.
    ASSERT_TRUE(support::pollUntil([&] { return files::read(_output)->find(lap + lap) != std::string::npos; }));
    music->stopLooping();
    EXPECT_TRUE(completes(*music));
}

TEST_F(MixerTest, InTheBackgroundTheDeviceRestsOnlyWhileNothingPlays) {
    // Mix_QuerySpec returns 0 while no device is open.
    const auto isResting = [] { return Mix_QuerySpec(nullptr, nullptr, nullptr) == 0; };
    _mixer.openDevice();
    const auto first = _mixer.play("steps.wav");
    _mixer.set_inBackground(true);
    ASSERT_TRUE(completes(*first));
    ASSERT_TRUE(support::pollUntil(isResting));

    ASSERT_TRUE(completes(*_mixer.play("steps.wav", {.startAt = 100})));
    destroySingletons();
    // Opening the device again starts the output file anew, so only the second sound is in it.
    EXPECT_EQ(heard(), (std::vector<std::pair<int, int>>{{2000, FRAMES_IN_A_TENTH}}));
}

TEST_F(MixerTest, AMissingOrBrokenFilePlaysNothing) {
    files::write(support::scratchFolder() / "broken.wav", "RIFF, and then nonsense");
    _mixer.openDevice();
    EXPECT_EQ(_mixer.play("absent.wav"), nullptr);
    EXPECT_TRUE(completes(*_mixer.play("broken.wav", {.loop = true})));
    // 1e12 ms is about 4.4e13 frames, far past the end and past what 32 bits can hold; the sound
    // must simply complete.
    EXPECT_TRUE(completes(*_mixer.play("steps.wav", {.startAt = 1e12})));
    EXPECT_TRUE(heard().empty());
}

TEST_F(MixerTest, GoesOnInSilenceWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    const TraceLog log;
    // SDL counts the users of a subsystem. The failed start of audio must not take away the count
    // held here.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    _mixer.openDevice();
    const auto effect = _mixer.play("steps.wav");
    const auto music = _mixer.play("steps.wav", {.loop = true});
    ASSERT_TRUE(support::pollUntil([&] { return log.contains("no sound device"); }));
    // The sound lasts 0.2 seconds, so after one virtual second the effect is over while the
    // looping one still counts as playing.
    passSeconds(1);
    EXPECT_FALSE(effect->get_isPlaying());
    EXPECT_TRUE(music->get_isPlaying());
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_EVENTS)) << "the window still needs its input";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace platform
