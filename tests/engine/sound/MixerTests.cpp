/*
 * Checks the mixer by pulling samples from it by hand, in place of an audio device, and comparing
 * them with clips whose contents are known. Sources are given a clip and started, the next Pull
 * renders a number of stereo frames, and the samples tell which clip positions were played and how
 * loud. Time is counted in rendered frames at 44100 a second, so most tests need no waiting.
 * Further tests cover the device that cannot be opened, rendering on a second thread, and broken
 * clip data.
 */
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioDevice.h"
#include "engine/sound/AudioSource.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace Tarnwick::Engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::FloatEq;

std::shared_ptr<const AudioClip> ClipOf(std::vector<float> samples, int channels = 1, int frequency = 44100) {
    return std::make_shared<AudioClip>("clip", std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> Steady(float level, std::size_t frames = 44100) {
    return ClipOf(std::vector(frames, level));
}

/// 0, 1, 2...: the output then says where in the clip it came from.
std::shared_ptr<const AudioClip> Counting(std::size_t frames, int frequency = 44100) {
    // The values go far above 1, so tests that use this rely on the mix not being clamped.
    std::vector<float> samples(frames);
    std::ranges::generate(samples, [next = 0.0f]() mutable { return next++; });
    return ClipOf(std::move(samples), 1, frequency);
}

struct MixerTest : testing::Test {
    std::vector<float> Pull(std::size_t frames) {
        // Two samples to a frame, left and right in turn.
        std::vector<float> samples(frames * 2);
        mixer.Render(samples);
        return samples;
    }

    std::vector<float> PullLeft(std::size_t frames) {
        const std::vector<float> samples = Pull(frames);
        std::vector<float> left;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            left.push_back(samples[frame * 2]);
        }
        return left;
    }

    void Play(std::shared_ptr<const AudioClip> clip) {
        source.SetClip(std::move(clip));
        source.Play();
    }

    Mixer mixer;
    // Declared after the mixer it refers to, and so destroyed before it.
    AudioSource source{mixer};
};

TEST_F(MixerTest, SumsSourcesWithVolumeAndPanAndFiltersLast) {
    source.SetVolume(0.5f);
    source.SetPan(0.5f);
    Play(Steady(0.8f));
    AudioSource stereo(mixer);
    stereo.SetClip(ClipOf({0.1f, -0.3f, 0.1f, -0.3f}, 2));
    stereo.Play();
    // The mono source gives 0.8 * 0.5 = 0.4, and a pan of 0.5 halves its left side alone. Left is
    // 0.2 + 0.1 = 0.3 and right 0.4 - 0.3 = 0.1.
    EXPECT_THAT(Pull(1), ElementsAre(FloatEq(0.3f), testing::FloatNear(0.1f, 1e-6f)));

    // Flips the left sample of the finished mix; a filter that ran before the stereo source was
    // added would not give -0.3.
    mixer.SetOutputFilter([](std::span<float> samples) { samples[0] *= -1.0f; });
    EXPECT_FLOAT_EQ(Pull(1)[0], -0.3f);
}

TEST_F(MixerTest, PitchAndClipFrequencySetTheSpeed) {
    struct Case {
        float Pitch;
        int Frequency;
        float At400;
        std::size_t Frames;
    };
    // The speed is pitch times clip frequency over 44100. At 1.25, output frame 400 comes from
    // clip frame 500, and 1000 clip frames last 1000 / 1.25 = 800.
    for (const Case& test : {Case{1.25f, 44100, 500, 800}, Case{0.5f, 44100, 200, 2000}, Case{1, 22050, 200, 2000}}) {
        source.SetPitch(test.Pitch);
        Play(Counting(1000, test.Frequency));
        const std::vector<float> left = PullLeft(test.Frames - 1);
        EXPECT_NEAR(left[400], test.At400, 1e-2f);
        // Frame 401 falls between two clip frames, at 501.25 in the first case, so this checks the
        // interpolation.
        EXPECT_NEAR(left[401], test.At400 * 401 / 400, 1e-2f);
        EXPECT_TRUE(source.IsPlaying());
        // The source still plays one frame short of the end and is over with the next.
        Pull(1);
        EXPECT_FALSE(source.IsUnderWay());
    }
}

TEST_F(MixerTest, ALoopFollowsItsIntroToTheSampleAndHasNoGap) {
    // Puts the clock at an uneven frame, so that the scheduled start does not fall on a round
    // block of output.
    Pull(37);
    AudioSource loop(mixer);
    source.SetClip(ClipOf({7, 8, 9}));
    loop.SetClip(ClipOf({1, 2}));
    loop.SetLoop(true);
    const double start = mixer.Clock() + 0.08;
    source.PlayScheduled(start);
    loop.PlayScheduled(start + 3.0 / 44100);
    EXPECT_TRUE(loop.IsPlaying());

    // 0.08 s is 3528 frames: 3520 here and 8 zeros in the next pull. The loop starts three frames
    // later, right after 7, 8, 9.
    EXPECT_THAT(PullLeft(3520), Each(0.0f));
    EXPECT_THAT(PullLeft(16), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 1, 2, 1, 2, 1));
}

TEST_F(MixerTest, StopCancelsAScheduledStart) {
    source.SetClip(Steady(1));
    source.PlayScheduled(0.01);
    Pull(100);
    source.Stop();
    // 0.01 s is frame 441, which lies within these 1000 frames, so an uncancelled start would be
    // heard.
    EXPECT_THAT(Pull(1000), Each(0.0f));
}

TEST_F(MixerTest, NoChangeMakesAClick) {
    Play(Steady(1));
    float previous = PullLeft(256).back();
    // The order matters, as each change starts from the level the one before it left.
    const std::vector<std::pair<std::function<void()>, float>> changes{
        {[&] { source.SetVolume(0.2f); }, 0.2f}, {[&] { source.SetVolume(1); }, 1.0f},
        {[&] { source.Pause(); }, 0.0f},         {[&] { source.Play(); }, 1.0f},
        {[&] { mixer.SetPaused(true); }, 0.0f},  {[&] { mixer.SetPaused(false); }, 1.0f},
        {[&] { source.Stop(); }, 0.0f},
    };
    for (const auto& [change, level] : changes) {
        change();
        for (const float sample : PullLeft(512)) {
            // A jump from 1 to 0 has to be spread over at least 200 frames to pass. The last
            // sample is carried from one change to the next, so the seam is checked too.
            ASSERT_NEAR(sample, previous, 0.005f);
            previous = sample;
        }
        EXPECT_NEAR(previous, level, 1e-6f);
    }
}

TEST_F(MixerTest, APausedSourceKeepsItsPlaceAndHasNotEnded) {
    Play(Counting(4000));
    Pull(256);
    source.Pause();
    // The first 256 of these frames fade out and still move the place on, from 256 to 512; the
    // rest leave it there.
    Pull(10'000);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsUnderWay());

    // One block before the pause, one fading out and one fading in.
    source.Play();
    EXPECT_EQ(PullLeft(257).back(), 768.0f);
}

TEST_F(MixerTest, TheGlobalPauseFreezesTheClockAndSourcesStillCountAsPlaying) {
    Play(Steady(1, 1000));
    mixer.SetPaused(true);
    // Lets the fade into the pause run out, so that the clock is read once it stands still.
    Pull(256);
    const double clock = mixer.Clock();
    EXPECT_THAT(Pull(5000), Each(0.0f));
    // Time may pass by rendering or by skipping, and the pause must hold against both. Either one
    // would outlast the clip of 1000 frames.
    mixer.Skip(5000);
    EXPECT_EQ(mixer.Clock(), clock);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MixerTest, AStoppedClipIsFreedOnTheMainThreadOnceItHasFadedOut) {
    Play(Steady(1));
    const std::weak_ptr<const AudioClip> clip = source.Clip();
    Pull(256);
    source.SetClip(nullptr);
    source.Stop();
    Pull(512);
    // The mixer still holds the clip although its fade is over: rendering must not free memory.
    // The next call from the main thread lets it go.
    EXPECT_FALSE(clip.expired());
    source.Stop();
    EXPECT_TRUE(clip.expired());
}

TEST_F(MixerTest, ABurstOfRestartsLeavesTheFadingSoundAndOtherSourcesAlone) {
    AudioSource other(mixer);
    other.SetClip(Counting(1000));
    other.Play();
    Play(Steady(1));
    Pull(256);
    for (std::size_t restart = 0; restart < 3 * Mixer::MaxSources; ++restart) {
        Play(Steady(0.25f));
    }
    const std::vector<float> left = PullLeft(256);
    // The other source has reached 256, the first sound is just starting to fade from 1, and of
    // all the restarts the newest alone adds its 0.25.
    EXPECT_NEAR(left.front(), 256.0f + 1.0f + 0.25f, 0.01f);
    EXPECT_NEAR(left.back(), 511.0f + 0.25f, 0.01f);
}

TEST_F(MixerTest, SourcesMayComeAndGoWhileAnotherThreadRenders) {
    const std::jthread audioThread([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Leaves room for two sources at 0.25, one fading out while the next one plays.
            EXPECT_THAT(Pull(16), Each(testing::Le(0.51f)));
        }
    });
    // The clock moves because the other thread renders. That thread is stopped and joined at the
    // end of the test, before the fixture's mixer is destroyed.
    while (mixer.Clock() < 0.5) {
        AudioSource passing(mixer);
        passing.SetClip(Steady(0.25f, 64));
        passing.Play();
    }
}

TEST_F(MixerTest, WithoutADeviceItLogsOneLineAndTimeStillPasses) {
    const Testing::LogCapture log;
    const char* usual = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv need not survive the setenv below.
    const std::string usualDriver = usual != nullptr ? usual : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice device(mixer, AudioDevice::Kind::Speakers);
    // Back to the silent driver, or a later test in this process could open the real speakers.
    setenv("SDL_AUDIODRIVER", usualDriver.c_str(), 1);
    EXPECT_EQ(log.Lines().size(), 1U);

    Play(Steady(1));
    // The clip lasts one second, so it still plays after 143 ticks of 1/144 s and is over after
    // 145.
    for (int frame = 0; frame < 143; ++frame) {
        device.Tick(1.0 / 144);
    }
    EXPECT_TRUE(source.IsPlaying());
    device.Tick(2.0 / 144);
    EXPECT_FALSE(source.IsPlaying());
    // A tick is 306.25 frames. Dropping the quarter would lose about 36 frames, or 0.8 ms, over
    // 143 ticks, which is more than is allowed here.
    EXPECT_NEAR(mixer.Clock(), 145.0 / 144, 1e-4);
}

TEST(AudioClip, BytesThatAreNotOggVorbisGiveNoClip) {
    // No bytes at all, the Ogg page marker alone, and the marker followed by nothing but zeros.
    for (const std::string& text : {std::string(), std::string("OggS"), std::string("OggS") + std::string(200, '\0')}) {
        const auto bytes = std::as_bytes(std::span(text));
        EXPECT_EQ(AudioClip::FromOgg("broken", {bytes.begin(), bytes.end()}), nullptr);
    }
}

} // namespace
} // namespace Tarnwick::Engine
