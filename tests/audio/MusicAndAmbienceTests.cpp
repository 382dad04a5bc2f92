/*
 * Checks which music or ambience is heard, and how loudly, at chosen moments after a scene loads.
 * Clips have constant levels that differ where it matters, so a reading identifies both the clip
 * and its gain. Music of level 1 comes out at 0.62 with every slider at 1. Run moves the frames
 * on, and fades and changes of track need it before Listen shows their result.
 */
#include "audio/AudioRig.h"
#include "audio/MusicPlayer.h"

namespace Tarnwick::Audio {
namespace {

using Music = AudioRig;
using Ambience = AudioRig;

constexpr float Tolerance = 1e-4f;

TEST_F(Music, TheArenaThemeRunsFromIntroIntoLoopAndRestartsWithTheScene) {
    Add("Music/Arena/ArenaTheme_Intro", 1.5f, 1.0f);
    Add("Music/Arena/ArenaTheme_Loop", 1.0f, 0.5f);
    Add("Music/Arena/Other", 1.0f, 0.1f);
    Start();
    // The loop is due when the 1.5 s intro ends, which itself starts after a lead of 0.08 s. That
    // is why nothing is heard yet.
    EXPECT_DOUBLE_EQ(audio->Music().ArenaLoopScheduledDspTime(), 1.58);
    EXPECT_EQ(Listen(), 0.0f);
    Run(1.0f);
    EXPECT_NEAR(Listen(), 0.62f, Tolerance);
    Run(4.0f);
    // The loop has half the intro's level, so 0.31 shows that it has taken over and keeps
    // repeating.
    EXPECT_NEAR(Listen(), 0.31f, Tolerance);

    audio->OnSceneLoaded("Arena_Quarnmoor");
    Run(0.5f);
    EXPECT_NEAR(Listen(), 0.62f, Tolerance);
}

TEST_F(Music, ReturningToTheMenuCrossfadesAndThenStopsTheTheme) {
    Add("Music/Arena/ArenaTheme_Intro", 5.0f, 1.0f);
    Add("Music/Arena/ArenaTheme_Loop");
    // The negative level gives the two themes opposite signs, so the sum shows the balance between
    // them during the fade and its sign shows which one is left.
    Add("Music/MenuTheme_Main", 5.0f, -1.0f);
    Start();
    Run(0.5f);
    EXPECT_NEAR(Listen(), 0.62f, Tolerance);

    audio->OnSceneLoaded("MainMenu");
    Run(0.3f);
    EXPECT_NEAR(Listen(), 0.62f * (0.75f - 0.25f), Tolerance);
    Run(1.0f);
    EXPECT_NEAR(Listen(), -0.62f, Tolerance);
    EXPECT_FALSE(audio->Music().IsArenaSeamlessMusicActive());
}

TEST_F(Music, ItDucksUnderTheChampionAndThePauseWhileTimeStandsStill) {
    Add("Music/MenuTheme_Main", 9.0f);
    Add("Voice/Zarn/vo_select_01", 1.0f, 0.0f);
    Start("MainMenu");
    // With game time stopped, the ducking below can only work on unscaled time.
    runtime.GetTime().SetTimeScale(0.0f);
    audio->TryPlayZarnVoice(ZarnVoiceEvent::Select);
    Run(0.06f);
    EXPECT_NEAR(Listen(), 0.31f, Tolerance);
    audio->SetPausedDuck(true);
    Run(0.14f);
    // The two ducks multiply: 0.62 * 0.5 for the voice, then 0.45 for the pause.
    EXPECT_NEAR(Listen(), 0.31f * 0.45f, Tolerance);

    audio->OnSceneLoaded("MainMenu");
    Run(1.1f);
    // The one-second line has ended by now, and loading the scene has lifted the pause duck
    // without a call to SetPausedDuck.
    EXPECT_NEAR(Listen(), 0.62f, Tolerance);
}

struct Playlist : AudioRig {
    Playlist() {
        Add("Music/Arena/A", 1.0f, 0.1f);
        Add("Music/Arena/APlaceholder", 1.0f, 0.7f);
        Add("Music/Arena/arenatheme_intro", 1.0f, 0.9f);
        Add("Music/Arena/B", 1.0f, 0.2f);
        Add("Music/Arena/C", 1.0f, 0.3f);
        Start();
    }

    // One step of 0.062 is the music gain of 0.62 times a level of 0.1, so A, B and C read as 1, 2
    // and 3. The placeholder would read as 7 and the lone theme intro as 9.
    int Track() { return RoundToInt(Listen() / 0.062f); }
};

TEST_F(Playlist, TracksPlayInOrderAndWrapAround) {
    Run(0.5f);
    for (const int track : {1, 2, 3, 1}) {
        EXPECT_EQ(Track(), track);
        Run(1.0f);
    }
}

TEST_F(Music, ALoneTrackLoopsWithoutAGap) {
    Add("Music/Arena/Only", 0.5f);
    Start();
    Run(0.1f);
    // The samples alternate left and right, so this is one second of sound: two turns of the
    // half-second clip.
    std::vector<float> twoTurns(2 * Engine::Mixer::Frequency);
    runtime.GetContext().Mixer.Render(twoTurns);
    EXPECT_EQ(std::ranges::count_if(twoTurns, [](float sample) { return std::abs(sample - 0.62f) > Tolerance; }), 0);
}

TEST_F(Playlist, TurningTheSliderDownHoldsTheTrackInsteadOfSkippingThroughThem) {
    Run(0.2f);
    // Three seconds would be enough to run through all three one-second tracks if they went on
    // playing in silence.
    for (const float silentSeconds : {0.01f, 0.02f, 3.0f}) {
        audio->SetVolumes(1, 1, 1, 1, 0);
        Run(silentSeconds);
        audio->SetVolumes(1, 1, 1, 1, 1);
        EXPECT_EQ(Track(), 1);
    }
}

TEST_F(Playlist, LosingFocusMutesWithoutSkippingExceptOnAPhone) {
    audio->SetMuteWhenUnfocused(true);
    runtime.GetContext().Display.SetFocus(false);
    Run(1.5f);
    EXPECT_EQ(Track(), 0);

    runtime.Platform().IsMobile = true;
    // Setting it again makes the manager look at the platform anew. The first track is still there
    // although 1.5 s have passed.
    audio->SetMuteWhenUnfocused(true);
    EXPECT_EQ(Track(), 1);
}

TEST_F(Ambience, EachLayerFollowsTheWeather) {
    struct Case {
        std::string Layer;
        float Level;
    };
    for (const auto& [layer, level] :
         {Case{"quarn_nature", 0.33015f}, Case{"quarn_night", 0.1863f}, Case{"rain_calm", 0.3328f},
          Case{"rain_storm", 0.29f}, Case{"storm_wind", 0.22f}, Case{"river", 0.3465f}}) {
        const std::string path = "Ambience/amb_" + layer + "_loop";
        Add(path, 60.0f);
        // Builds a new manager for each layer, because a clip is only found if it was added
        // before.
        Start();
        audio->SetWeatherAmbience(0.5f, 7.0f, 0.5f, 0.65f, 1.0f);
        Run(2.3f);
        EXPECT_NEAR(Listen(), level, Tolerance) << layer;
        // Puts a silent clip in the layer's place, so that the next layer is heard alone.
        Add(path, 1.0f, 0.0f);
    }
}

TEST_F(Ambience, NatureMakesRoomForArenaMusicAndIsSilentInTheMenu) {
    Add("Ambience/amb_quarn_nature_loop", 9.0f);
    Add("Music/Arena/Track", 9.0f, 0.0f);
    Start();
    EXPECT_NEAR(Listen(), 0.44f, Tolerance);
    audio->SetVolumes(1, 1, 0.5f, 1, 0);
    // With the music slider at 0 nature rises from 0.44 to 0.58. The 0.25 is the square of the
    // third slider, the one for effects, which ambience follows too.
    EXPECT_NEAR(Listen(), 0.58f * 0.25f, Tolerance);

    audio->OnSceneLoaded("MainMenu");
    Run(1.3f);
    EXPECT_EQ(Listen(), 0.0f);
}

} // namespace
} // namespace Tarnwick::Audio
