/*
 * Follows a settings record from the live object out to the renderer, display, sound and save
 * files, and back in after a restart. Tests edit the live record in place, apply it, let frames
 * run and then read the engine's own state. A restart rebuilds the runtime over the same scene and
 * files, so whatever survives it came from disk. Platform facts can be changed between these steps
 * to stand for other devices. What is rendered may differ from what is stored, since a choice the
 * device lacks is replaced at the point of use.
 */
#include "persistence/SettingsRuntime.h"

#include "audio/AudioManager.h"
#include "audio/MixLevels.h"
#include "base/Files.h"
#include "engine/assets/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "persistence/GameSavePaths.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

namespace Tarnwick::Persistence {
namespace {

using Engine::PlatformKind;
using Engine::Resolution;
using Engine::WindowMode;

class SettingsRuntimeTest : public testing::Test {
protected:
    SettingsRuntimeTest() {
        // Registered under its path before any settings are applied, so that the custom cursor can
        // be found.
        Runtime.GetAssets().Put("UI/Cursor_BronzeNormal", Cursor);
        Restart();
    }

    // Destroys the old runtime and builds another on the same scene and sound, so unsaved state is
    // lost as in a real restart.
    void Restart() { Subject.emplace(Runtime.GetScene(), Sound); }
    SettingsData& Live() { return Subject->Settings(); }
    // Passes the live record to its own owner, so ApplyAndSave has to cope with an argument that
    // is the object it updates. The frames afterwards give the engine a chance to carry out what
    // was asked.
    void Apply(DisplayUpdate display = DisplayUpdate::IfChanged) {
        Subject->ApplyAndSave(Live(), display);
        Runtime.RunFrames();
    }
    void AskForScreen(int mode, Resolution size) {
        Live().FullscreenMode = mode;
        Live().ResolutionWidth = size.Width;
        Live().ResolutionHeight = size.Height;
        Apply();
    }
    // Worked out afresh on each call, so a changed platform fact can change the path. An empty
    // name gives the save folder.
    std::filesystem::path File(std::string_view name) {
        return GameSavePaths::GetSaveFilePath(Runtime.Platform(), name);
    }

    // The order matters. The log comes first, to catch output from the start; the references need
    // Runtime; and Subject comes last, so it is destroyed before the scene and sound it was given.
    Testing::LogCapture Log;
    Testing::TestRuntime Runtime{{.Size = {2560, 1440}}};
    Engine::Display& Display = Runtime.GetContext().Display;
    Engine::RenderWorld& World = Runtime.GetContext().Render;
    std::shared_ptr<Engine::Image> Cursor = std::make_shared<Engine::Image>();
    Audio::AudioManager Sound{Runtime.GetContext()};
    std::optional<SettingsRuntime> Subject;
};

TEST_F(SettingsRuntimeTest, PresetsReachTheRendererAndEverythingInTheScene) {
    const auto& camera = Runtime.Spawn<Engine::Camera>();
    const auto& sun = Runtime.Spawn<Engine::Light>();
    const auto& volume = Runtime.Spawn<Engine::PostProcessVolume>();
    const auto global = [&](const char* name) { return World.Globals.GetFloat(Engine::PropertyId(name)); };

    Live().ApplyQualityPreset(QualityPresets::Toaster);
    Apply();
    EXPECT_EQ(World.Settings.RenderScale, 0.65f);
    EXPECT_EQ(World.Settings.MipLimit, 2);
    EXPECT_EQ(World.Settings.MsaaSamples, 1);
    EXPECT_EQ(World.Settings.DetailBias, 0.3f);
    EXPECT_FALSE(World.Settings.AnisotropicFiltering);
    EXPECT_EQ(World.Settings.Shadows.Quality, Engine::ShadowQuality::Off);
    EXPECT_EQ(sun.Shadows, Engine::LightShadows::None);
    EXPECT_FALSE(camera.PostProcessing);
    EXPECT_EQ(volume.Weight, 0.0f);
    // Adding the two values checks both at once: a sum of 0 here, and of 2 for the flags below,
    // which tell a value set to zero from one that was not set.
    EXPECT_EQ(global("_QuarnFoliageSwayScale") + global("_QuarnContactShadowScale"), 0.0f);
    EXPECT_EQ(global("_QuarnFoliageSwaySet") + global("_QuarnContactShadowSet"), 2.0f);

    // Five presets spread over six quality levels: Medium's 2.5 rounds to even, High's 3.75 up.
    for (const auto& [preset, detailBias] :
         {std::pair(QualityPresets::Low, 0.55f), std::pair(QualityPresets::Medium, 0.8f),
          std::pair(QualityPresets::High, 1.0f)}) {
        // The level is the preset's index times 5/4, so Low, at index 1, gives 1.25 and rounds to
        // level 1.
        Live().ApplyQualityPreset(preset);
        Apply();
        EXPECT_EQ(World.Settings.DetailBias, detailBias) << preset;
    }

    Live().ApplyQualityPreset(QualityPresets::Ultra);
    Apply();
    // Ultra, at index 4, lands exactly on 5, the last of the levels.
    EXPECT_EQ(World.Settings.DetailBias, 1.25f);
    EXPECT_EQ(World.Settings.MipLimit, 0);
    EXPECT_EQ(World.Settings.MsaaSamples, 4);
    EXPECT_EQ(World.Settings.Shadows.Distance, 56.0f);
    EXPECT_EQ(camera.AntiAliasing, Engine::PostAntiAliasing::Smaa);
    EXPECT_EQ(sun.Shadows, Engine::LightShadows::Soft);
    EXPECT_EQ(sun.SoftQuality, Engine::SoftShadowQuality::Medium);
    EXPECT_EQ(volume.Weight, 1.0f);
    EXPECT_EQ(global("_QuarnFoliageSwayScale") + global("_QuarnContactShadowScale"), 2.0f);
    EXPECT_TRUE(Subject->ShadowProfile().EnvironmentCliffShadows);

    // Changes the label but none of the choices behind it. The soft shadow quality still drops
    // from Medium to Low, so the shadow profile depends on the preset as well as on the shadow
    // mode.
    Live().QualityPreset = QualityPresets::Custom;
    Apply();
    EXPECT_EQ(World.Settings.DetailBias, 1.0f) << "goes by the effect quality, which is High's";
    EXPECT_EQ(sun.SoftQuality, Engine::SoftShadowQuality::Low);
}

TEST_F(SettingsRuntimeTest, TheFileKeepsAnOptionThatThisDeviceLacks) {
    const auto& camera = Runtime.Spawn<Engine::Camera>();
    // Changed after start-up, so the limit must be read when settings are applied, not remembered
    // from construction.
    Runtime.Platform().Graphics.MaxMultisamples = 1;
    Apply();
    EXPECT_EQ(World.Settings.MsaaSamples, 1);
    EXPECT_EQ(camera.AntiAliasing, Engine::PostAntiAliasing::Fxaa);
    // Reading the file back shows that the default Msaa4x was saved, not the Fxaa used for
    // rendering.
    Restart();
    EXPECT_EQ(Live().GetAntiAliasingOption(), AntiAliasingOption::Msaa4x);
}

TEST_F(SettingsRuntimeTest, SavedVolumesHoldFromStartUpBeforeAnySceneAppliesThem) {
    Live().MasterVolume = 0.0f;
    Apply();
    // Overwrites the levels directly, so the zero found after the restart can have come only from
    // the saved file.
    Sound.SetVolumes(1.0f, 1.0f, 1.0f);
    Restart();
    EXPECT_EQ(Sound.Volumes().MasterVolume, 0.0f);
}

TEST_F(SettingsRuntimeTest, VolumesPacingAndCursorTakeEffectAtOnce) {
    Live().ArenaMusicVolume = 0.1f;
    Live().VoiceVolume = 7.0f;
    Live().MuteWhenUnfocused = true;
    Live().TargetFps = 45;
    Apply();
    // The third value is the arena music just set. The last is the voice volume, where 7.0 was
    // clamped to 1.
    EXPECT_THAT(Sound.Volumes(), testing::FieldsAre(0.85f, 0.65f, 0.1f, 0.88f, 1.0f));
    Display.SetFocus(false);
    EXPECT_TRUE(Runtime.GetContext().Mixer.IsPaused());
    EXPECT_EQ(std::pair(Display.VSync(), Display.FrameRateLimit()), std::pair(false, 45));
    EXPECT_EQ(Display.Cursor(), Cursor);

    Live().VSync = true;
    Live().UseCustomCursor = false;
    Apply();
    // With vertical sync on, the frame limit is lifted to -1 even though TargetFps is still 45.
    EXPECT_EQ(std::pair(Display.VSync(), Display.FrameRateLimit()), std::pair(true, -1));
    EXPECT_EQ(Display.Cursor(), nullptr);
}

TEST_F(SettingsRuntimeTest, ScreenModesBecomeWindowsThatFitTheScreen) {
    using namespace ScreenModes;
    struct Case {
        PlatformKind Kind;
        int Mode;
        Resolution Asked;
        WindowMode Window;
        Resolution Size;
        float RenderScale;
    };
    // A window is held between 640x480 and the screen's size, so 320x200 grows and a width of two
    // billion shrinks to 2560. On Linux, fullscreen keeps the desktop's mode and lowers the render
    // scale instead: 1280 of 2560 gives 0.5, a request of 1x1 stops at 0.45, and anything larger
    // than the screen stays at 1.
    const Case cases[] = {
        {PlatformKind::Windows, Windowed, {320, 200}, WindowMode::Windowed, {640, 480}, 1.0f},
        {PlatformKind::Windows, Fullscreen, {0, 0}, WindowMode::Borderless, {2560, 1440}, 1.0f},
        {PlatformKind::Windows, Fullscreen, {1280, 720}, WindowMode::Exclusive, {1280, 720}, 1.0f},
        {PlatformKind::MacOS, Borderless, {1280, 720}, WindowMode::Borderless, {2560, 1440}, 1.0f},
        {PlatformKind::Linux, Windowed, {2'000'000'000, 720}, WindowMode::Windowed, {2560, 720}, 1.0f},
        {PlatformKind::Linux, Fullscreen, {1280, 720}, WindowMode::Borderless, {2560, 1440}, 0.5f},
        {PlatformKind::Linux, Fullscreen, {1, 1}, WindowMode::Borderless, {2560, 1440}, 0.45f},
        {PlatformKind::Linux, Fullscreen, {99'999, 99'999}, WindowMode::Borderless, {2560, 1440}, 1.0f},
    };
    for (const auto& [kind, mode, asked, window, size, renderScale] : cases) {
        SCOPED_TRACE(asked.Width);
        // The cases run on one runtime without a restart, so each must also undo what the previous
        // one left, such as a lowered render scale.
        Runtime.Platform().Kind = kind;
        AskForScreen(mode, asked);
        EXPECT_EQ(Display.Mode(), window);
        EXPECT_EQ(Display.Size(), size);
        EXPECT_EQ(World.Settings.RenderScale, renderScale);
    }
}

TEST_F(SettingsRuntimeTest, TheDisplayIsAskedAgainOnlyWhenItMustBe) {
    AskForScreen(ScreenModes::Windowed, {1280, 720});
    Apply();
    // One line for two applies: the second asked for nothing new, so the display was left alone.
    EXPECT_THAT(Log.Lines(), testing::ElementsAre("[SettingsRuntime] ApplyDisplay: 1280x720 mode=Windowed "
                                                  "(req=1280x720 fsMode=2, current=2560x1440 Windowed, force=false)"));
    Apply(DisplayUpdate::Force);
    EXPECT_EQ(Log.Lines().size(), 2U);
    Live().ResolutionWidth = 800;
    // The new width is taken into the settings, but the window keeps its 1280.
    Apply(DisplayUpdate::Skip);
    EXPECT_EQ(Display.Width(), 1280);
    EXPECT_THAT(Subject->GetAvailableResolutions(), testing::ElementsAre(Resolution{2560, 1440}));
}

TEST_F(SettingsRuntimeTest, APhoneStartsLowAndTakesOnlyTheFrameRate) {
    // Both facts must be set before the restart, since the defaults are chosen while the runtime
    // is built and no file exists yet.
    Runtime.Platform().Kind = PlatformKind::Android;
    Runtime.Platform().IsMobile = true;
    Restart();
    EXPECT_EQ(Live(), SettingsData::CreateDefault(true));
    Live().VSync = true;
    Live().UseCustomCursor = true;
    AskForScreen(ScreenModes::Windowed, {800, 600});
    // Vertical sync, window size and cursor are ignored on a phone; the 60 is the frame rate from
    // its defaults.
    EXPECT_EQ(std::pair(Display.VSync(), Display.FrameRateLimit()), std::pair(false, 60));
    EXPECT_EQ(Display.Width(), 2560);
    EXPECT_EQ(Display.Cursor(), nullptr);
}

TEST_F(SettingsRuntimeTest, ABatchRunWritesNothingButStillTellsItsListeners) {
    Runtime.Platform().IsBatch = true;
    Restart();
    int applied = 0;
    // The connection is kept in a variable so that the listener stays attached while the settings
    // are applied.
    const Connection hook = Subject->OnSettingsApplied.Connect([&](const SettingsData&) { ++applied; });
    AskForScreen(ScreenModes::Windowed, {800, 600});
    Subject->RecordRunAndSave(3, 10, 60.0f);

    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Subject->Stats().TotalRuns, 1);
    EXPECT_EQ(Display.Width(), 2560);
    // The folder itself is missing, so neither the settings nor the recorded run reached the disk,
    // although both took effect in memory.
    EXPECT_FALSE(Files::Exists(File("")));
    EXPECT_EQ(Subject->GetAvailableResolutions().size(), 9U);
}

TEST_F(SettingsRuntimeTest, TheLiveRecordKeepsItsAddress) {
    // Other code may hold this reference for as long as the runtime lives, so applying, loading
    // and resetting must assign into the same object, not replace it.
    const SettingsData& held = Live();
    SettingsData other;
    other.HudScale = 2.0f;
    Subject->ApplyAndSave(other);
    Subject->LoadSettings();
    EXPECT_EQ(held.HudScale, 1.15f);
    EXPECT_EQ(&Subject->ResetToDefaults(), &held);
    EXPECT_EQ(held.HudScale, 1.0f);
}

TEST_F(SettingsRuntimeTest, WhatCouldNotBeWrittenSurvivesTheNextScene) {
    // A file where the folder should be makes every write fail.
    const std::filesystem::path folder = GameSavePaths::GetSaveDirectory(Runtime.Platform());
    ASSERT_TRUE(Files::Write(folder, ""));
    Live().MasterVolume = 0.2f;
    Apply();
    Subject->RecordRunAndSave(20, 500, 900.0f);
    // Loading while a write is still outstanding must keep the live values, as the file does not
    // have them. The same goes for the statistics.
    Subject->LoadSettings();
    Subject->LoadStats();
    EXPECT_EQ(Live().MasterVolume, 0.2f);
    EXPECT_THAT(Log.Problems(), testing::IsEmpty());

    std::filesystem::remove(folder);
    Apply();
    Subject->RecordRunAndSave(23, 600, 1000.0f);
    // Changed but not applied. Since the last write succeeded, loading now discards this 0.9 and
    // returns to the 0.2 on disk.
    Live().MasterVolume = 0.9f;
    Subject->LoadSettings();
    EXPECT_EQ(Live().MasterVolume, 0.2f) << "the file counts again";
    Restart();
    // Kills are 500 plus 600 and runs are 2, so the run recorded while writing failed was carried
    // into the later save.
    EXPECT_EQ(Subject->Stats(), (PlayerStatsData{23, 1100, 2, 1000.0f}));
}

TEST_F(SettingsRuntimeTest, DamagedFilesGiveDefaultsAndAreKept) {
    ASSERT_TRUE(Files::Write(File("settings.json"), R"({"HudScale": 0.9)"));
    ASSERT_TRUE(Files::Write(File("stats.json"), R"({"TotalRuns": 40)"));
    // The restart reads both damaged files, and the writes that follow must find them already
    // moved aside.
    Restart();
    Apply();
    Subject->RecordRunAndSave(1, 1, 1.0f);
    EXPECT_EQ(Live(), SettingsData::CreateDefault(false));
    EXPECT_EQ(Subject->Stats().TotalRuns, 1);
    EXPECT_EQ(*Files::Read(File("settings.json.bak")), R"({"HudScale": 0.9)");
    EXPECT_EQ(*Files::Read(File("stats.json.bak")), R"({"TotalRuns": 40)");
}

} // namespace
} // namespace Tarnwick::Persistence
