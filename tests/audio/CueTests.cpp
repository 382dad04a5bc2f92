/*
 * Checks sound cues from the throttle and the gain curves up to what the mixer puts out. The rig's
 * clips hold a constant level, so one sample of output gives the volume of whatever is playing.
 * Clips are added before Start, cues are played after it, and the result is read from the mixer or
 * from the manager's history. A clip of level 0 takes up a voice without being heard, which leaves
 * the cue under test alone in the output.
 */
#include "audio/AudioRig.h"
#include "audio/AudioSoftLimiter.h"
#include "audio/MixLevels.h"
#include "audio/SfxVoiceThrottle.h"

#include <gmock/gmock.h>

#include <set>

namespace Tarnwick::Audio {
namespace {

using Cues = AudioRig;

/// Each play is 0.94 to 1.04 times as loud as its nominal volume.
auto About(float volume) {
    // The bounds are 0.001 wider than the variation itself, to leave room for rounding.
    return testing::AllOf(testing::Ge(volume * 0.939f), testing::Le(volume * 1.041f));
}

TEST(SfxVoiceThrottle, APlayExactlyOneWindowOldStillCounts) {
    SfxVoiceThrottle throttle(2, 0.1f);
    EXPECT_TRUE(throttle.TryAcquire("a", 0.0));
    EXPECT_TRUE(throttle.TryAcquire("a", 0.0));
    // Both plays at 0.0 are still inside the window, so the limit of two is reached. "A" passes at
    // the same moment because names that differ in case are counted apart.
    EXPECT_FALSE(throttle.TryAcquire("a", 0.1));
    EXPECT_TRUE(throttle.TryAcquire("A", 0.1));
    EXPECT_TRUE(throttle.TryAcquire("a", 0.1001));
    EXPECT_FALSE(throttle.TryAcquire("", 0.0));
}

TEST(SfxVoiceThrottle, TheGapRunsFromTheLastAcceptedPlay) {
    SfxVoiceThrottle throttle;
    EXPECT_TRUE(throttle.TryAcquire("a", 0.0, 2, 0.14f, 0.055f));
    EXPECT_FALSE(throttle.TryAcquire("a", 0.05, 2, 0.14f, 0.055f));
    // The refused play at 0.05 did not restart the gap: 0.06 s have passed since 0.0, more than
    // the 0.055 needed. At 0.12 the gap is long enough again, but two plays already lie within the
    // 0.14 s window.
    EXPECT_TRUE(throttle.TryAcquire("a", 0.06, 2, 0.14f, 0.055f));
    EXPECT_FALSE(throttle.TryAcquire("a", 0.12, 2, 0.14f, 0.055f));
}

TEST(SfxVoiceThrottle, GainCurves) {
    using Throttle = SfxVoiceThrottle;
    // Gain is the square of the slider. Tiny values become exact silence, and values above 1 are
    // clamped.
    EXPECT_EQ(Throttle::SliderToPerceptualGain(0.5f), 0.25f);
    EXPECT_EQ(Throttle::SliderToPerceptualGain(0.00005f), 0.0f);
    EXPECT_EQ(Throttle::SliderToPerceptualGain(1.3f), 1.0f);
    EXPECT_EQ(Throttle::ComputeDensityAttenuation(0), 1.0f);
    EXPECT_NEAR(Throttle::ComputeDensityAttenuation(11), 0.439f, 1e-3f);
    EXPECT_NEAR(Throttle::LinearToDecibels(0.5f), -6.02f, 1e-2f);
    // Zero has no logarithm, so silence is given a floor of -80 dB.
    EXPECT_EQ(Throttle::LinearToDecibels(0.0f), -80.0f);
    EXPECT_NEAR(Throttle::TryComputeSpatialMix({0, 0.25f}, {0, 0}, 0.5f).value().DistanceGain, 0.678f, 1e-3f);
}

TEST(AudioSoftLimiter, BendsOnlyWhatIsAboveTheThreshold) {
    std::array samples{0.0f, 0.5f, 0.72f, 0.8f, 1.0f, -1.0f, 20.0f};
    AudioSoftLimiter::OnAudioFilterRead(samples);
    // The expected values fit 0.72 + 0.18 * tanh((x - 0.72) / 0.18) with the sign kept. So 0.8
    // becomes 0.7951, and even 20 gets no higher than 0.9.
    EXPECT_THAT(samples,
                testing::Pointwise(testing::FloatNear(1e-4f), {0.0f, 0.5f, 0.72f, 0.7951f, 0.8846f, -0.8846f, 0.9f}));
}

TEST_F(Cues, VolumeIsTheTablesGainTimesTheSquaredSlidersAndTheScale) {
    Add("SFX/sfx_enemy_hit");
    Start();
    struct Case {
        float Master, Sfx, Scale, Volume;
    };
    // The second case is 0.58 * 0.5² * 0.8² = 0.0928. In the third, a scale of 2 counts only as
    // 1.15, which gives 0.667.
    for (const Case& test :
         {Case{1, 1, 1, 0.58f}, Case{0.5f, 0.8f, 1, 0.0928f}, Case{1, 1, 2, 0.667f}, Case{1, 0.01f, 1, 0}}) {
        // Stops the cue of the case before, whose level would otherwise add to this one.
        audio->ResetForNewRun();
        audio->SetVolumes(test.Master, 1, test.Sfx);
        audio->PlaySfx("SFX_Enemy_Hit", test.Scale);
        EXPECT_THAT(Listen(), About(test.Volume));
    }
    // The case with a slider of 0.01 is not counted as played, and the resets leave the total
    // alone.
    EXPECT_EQ(CuesPlayed(), 3);
}

TEST_F(Cues, ACueGivesWayToOthersAndToTheChampion) {
    Add("SFX/sfx_enemy_hit");
    Add("SFX/sfx_dash", 1, 0);
    Add("Voice/Zarn/vo_death_01", 1, 0);
    Start();
    audio->PlaySfx("sfx_dash");
    audio->TryPlayZarnVoice(ZarnVoiceEvent::Death);
    audio->PlaySfx("sfx_enemy_hit");
    // The dash and the champion's line are silent clips, so they show only through the two factors
    // by which they lower this cue.
    EXPECT_THAT(Listen(), About(0.58f * 0.839f * 0.78f));
}

TEST_F(Cues, ASpatialCueFadesAndPansWithDistance) {
    Add("SFX/sfx_enemy_hit");
    Start();
    // At a distance of 26 the cue is out of range and is not even counted as played.
    audio->PlaySpatialSfx("sfx_enemy_hit", {26, 0}, {0, 0});
    EXPECT_EQ(CuesPlayed(), 0);
    audio->PlaySpatialSfx("sfx_enemy_hit", {18, 5}, {5, 5});
    const Vec2 heard = ListenInStereo();
    EXPECT_THAT(heard.y, About(0.58f * 0.392f));
    // Both sides share the random variation in loudness, so their ratio can be checked far more
    // tightly than either level. The source lies 13 to the right, so the left side is the weaker.
    EXPECT_NEAR(heard.x / heard.y, 0.45f, 1e-4f);
}

TEST_F(Cues, TheLimiterHoldsAPileOfCuesDown) {
    for (const char* cue : {"sfx_victory", "sfx_defeat", "sfx_boss_roar"}) {
        Add(std::string("SFX/") + cue);
    }
    Start();
    for (const char* cue : {"sfx_victory", "sfx_defeat", "sfx_boss_roar"}) {
        audio->PlaySfx(cue);
    }
    EXPECT_NEAR(Listen(), 0.9f, 1e-3f);
}

TEST_F(Cues, VariantsNeverRepeatAndAnswerToTheirFullNames) {
    for (const char* clip : {"sfx_dash_01", "sfx_dash_02", "sfx_dash_3", "sfx_dash_x4"}) {
        Add(std::string("SFX/") + clip, 0.1f);
    }
    Start();
    std::vector<std::string> heard;
    for (int play = 0; play < 30; ++play) {
        audio->PlaySfx("sfx_dash");
        heard.push_back(LastCueClip());
        // Lets the 0.1 s clip end before the next play. A refused play would leave the last clip
        // name unchanged and fail the check for repeats.
        Run(0.15f);
    }
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end());
    // Three, not four: "sfx_dash_x4" does not count as a variant because its ending is not a plain
    // number.
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 3U);

    audio->PlaySfx("sfx_dash_02");
    EXPECT_EQ(audio->History().LastPlayedSfxCue, "sfx_dash_02");
}

TEST_F(Cues, WithEveryVoiceBusyOnlyAHigherPriorityStealsAndItTakesTheSoonestToEnd) {
    // Cues with no row have the combat priority. Only the shortest of them can be heard.
    for (char letter = 'a'; letter <= 'k'; ++letter) {
        // Only "d" makes a sound and it is the shortest, so hearing it or not tells whether its
        // voice was taken.
        Add(std::string("SFX/sfx_") + letter, letter == 'd' ? 1.0f : 3.0f, letter == 'd' ? 1.0f : 0.0f);
    }
    Add("SFX/sfx_enemy_hit");
    Add("SFX/sfx_player_hurt", 1, 0);
    Start();
    for (char letter = 'a'; letter <= 'k'; ++letter) {
        audio->PlaySfx(std::string("sfx_") + letter);
    }
    audio->PlaySfx("sfx_enemy_hit");
    // Ten voices are busy, so both "k" and the enemy hit were turned away, neither outranking what
    // was playing.
    EXPECT_EQ(CuesPlayed(), 10);
    EXPECT_GT(Listen(), 0.0f);

    audio->PlaySfx("sfx_player_hurt");
    EXPECT_EQ(LastCueClip(), "sfx_player_hurt");
    // The hurt cue is silent, so silence here means that it took the voice of "d".
    EXPECT_EQ(Listen(), 0.0f);
}

TEST_F(Cues, PickupsClimbInPitchUntilTheyPause) {
    Add("SFX/sfx_pickup_gold", 0.3f);
    Start();
    const auto playAndMeasurePitch = [&] {
        audio->PlaySfx("sfx_pickup_gold", 1.0f, 0.0f);
        int frames = 0;
        for (; audio->ActiveSfxVoiceCount() > 0; ++frames) {
            // Counts output frames until the voice ends. At normal pitch 0.3 s lasts 13230 frames,
            // and a higher pitch uses the clip up in fewer.
            runtime.GetContext().Mixer.Skip(1);
        }
        return 0.3f * 44100 / static_cast<float>(frames);
    };
    for (int pickup = 0; pickup < 12; ++pickup) {
        EXPECT_NEAR(playAndMeasurePitch(), std::min(1.0f + 0.025f * static_cast<float>(pickup), 1.24f), 1e-3f);
        Run(0.2f);
    }
    // Together with the pause at the end of the loop this makes 0.4 s, enough to break the climb
    // that 0.2 s keeps going.
    Run(0.2f);
    EXPECT_NEAR(playAndMeasurePitch(), 1.0f, 1e-3f);
}

TEST_F(Cues, SuppressionLetsOnlyTheInterfaceThroughUntilTheArenaLoads) {
    Add("SFX/sfx_ui_hover");
    Add("SFX/sfx_enemy_hit");
    Add("Voice/Zarn/vo_select_01");
    Start("MainMenu");
    audio->SetSuppressGameplaySfx(true);
    audio->PlaySfx("sfx_ui_hover");
    audio->PlaySfx("sfx_enemy_hit");
    EXPECT_EQ(LastCueClip(), "sfx_ui_hover");
    EXPECT_FALSE(audio->TryPlayZarnVoice(ZarnVoiceEvent::Select));

    // The arena is recognised in any letter case and not only at the start of the name.
    audio->OnSceneLoaded("the_ARENA");
    EXPECT_FALSE(audio->SuppressGameplaySfx());
}

TEST_F(Cues, ANewRunStopsCombatButLetsAMilestoneFinish) {
    Add("SFX/sfx_level_up");
    Add("SFX/sfx_player_hurt");
    Start();
    audio->PlaySfx("sfx_level_up");
    audio->PlaySfx("sfx_player_hurt");
    audio->ResetForNewRun();
    EXPECT_EQ(audio->ActiveSfxVoiceCount(), 1);

    // Comes at the same moment as the first hurt cue, so the throttle must have forgotten that
    // one.
    audio->PlaySfx("sfx_player_hurt");
    EXPECT_EQ(CuesPlayed(), 3) << "the throttle starts afresh too";
}

TEST_F(Cues, SlidersAreClampedAndTheOptionalOnesKept) {
    Start();
    audio->SetVolumes(1, 1, 1, 0.4f, 0.0f);
    audio->SetVolumes(2, -1, 0.3f);
    // Fields and arguments stand in different orders: 0.3 is the third argument but the fourth
    // field. The two arguments left out keep 0.4 and 0.0 from the first call.
    EXPECT_THAT(audio->Volumes(), testing::FieldsAre(1.0f, 0.0f, 0.0f, 0.3f, 0.4f));
}

} // namespace
} // namespace Tarnwick::Audio
