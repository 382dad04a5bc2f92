/*
 * Covers the records that are saved as JSON: settings, player statistics and skin progress. Text
 * goes in through FromJsonOrDefault, which fills gaps from defaults, clamps numbers and ignores
 * values of the wrong type; ToJson takes it back out. Settings also carry quality presets, which
 * are written as a bundle of choices and later recognised from those choices. Text that is no JSON
 * object must give plain defaults and must not crash.
 */
#include "persistence/SettingsData.h"

#include "persistence/PlayerStatsData.h"
#include "skins/SkinProgressionData.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tarnwick::Persistence {
namespace {

using enum AntiAliasingOption;

// Reads with the desktop defaults, which fill in whatever the text leaves out.
SettingsData Desktop(std::string_view json) {
    return SettingsData::FromJsonOrDefault(json, false);
}

TEST(SettingsData, TheFileKeepsItsKeysInOrderAndReadsBackTheSame) {
    SettingsData data = SettingsData::CreateDefault(true);
    // One third has no exact short decimal form, so it comes back equal only if enough digits are
    // written.
    data.MasterVolume = 1.0f / 3.0f;
    data.Keybinds[4].Secondary = "Mouse:Back";
    // The record starts from phone defaults but is read over desktop ones, so a field missing from
    // the text would show up as a difference.
    EXPECT_EQ(Desktop(data.ToJson()), data);

    std::string keys;
    const Result<Json> json = Json::Parse(data.ToJson());
    for (const Json::Member& member : json->Members()) {
        keys += member.Name + ' ';
    }
    EXPECT_EQ(keys,
              "QualityPreset ResolutionScale ShadowMode TargetFps ScreenShake ShowDamageNumbers TextureQuality "
              "AnisotropicFiltering VfxQuality PostProcessing AntiAliasingMsaa AntiAliasingMode EnvironmentFoliageAnim "
              "CharacterInking FullscreenMode ResolutionWidth ResolutionHeight VSync UseCustomCursor MasterVolume "
              "MusicVolume ArenaMusicVolume SfxVolume VoiceVolume MuteWhenUnfocused CameraLookAhead CameraZoomEnabled "
              "KeyboardLayoutMode Keybinds ShowTouchControls FloatingJoystick TouchHudScale TouchButtonOpacity "
              "TouchAutoAimAssist ShowMinimap ShowPerfHud HudScale ");
    EXPECT_EQ((*json)["Keybinds"].Items()[0].ToText(Json::Layout::Compact),
              R"({"Action":"MoveUp","Primary":"Key:W","Secondary":"Key:UpArrow"})");
}

TEST(SettingsData, OlderFilesAreMigratedByWhatTheirTextMentions) {
    // An empty object is not the same as no file: a phone gets High here, whereas
    // CreateDefault(true) is recognised as Low.
    const SettingsData emptyOnPhone = SettingsData::FromJsonOrDefault("{}", true);
    EXPECT_EQ(emptyOnPhone.DetectQualityPreset(), QualityPresets::High);
    EXPECT_FALSE(emptyOnPhone.UseCustomCursor);
    EXPECT_TRUE(emptyOnPhone.CharacterInking);
    EXPECT_EQ(emptyOnPhone.ArenaMusicVolume, 0.25f);

    // Without a mode in the text, the old number decides: 1 becomes Msaa2x, and the out-of-range 3
    // becomes Off and is stored as 0.
    EXPECT_EQ(Desktop(R"({"AntiAliasingMsaa": 1})").GetAntiAliasingOption(), Msaa2x);
    EXPECT_EQ(Desktop(R"({"AntiAliasingMsaa": 3})").GetAntiAliasingOption(), Off);
    EXPECT_EQ(Desktop(R"({"AntiAliasingMsaa": 3})").AntiAliasingMsaa, 0);
    // The search is for the bare word anywhere in the text, so a mention inside a note is enough
    // to stop the migration, and the default Msaa4x stays.
    EXPECT_EQ(Desktop(R"({"AntiAliasingMsaa": 1, "Note": "AntiAliasingMode"})").GetAntiAliasingOption(), Msaa4x);
}

TEST(SettingsData, WildValuesAreClampedAndMistypedOnesIgnored) {
    const SettingsData data =
        Desktop(R"({"ResolutionScale": 0.3, "HudScale": 1e99, "TargetFps": -5, "QualityPreset": 1e99,
        "ResolutionWidth": -1e99, "AntiAliasingMode": 9, "SfxVolume": "loud", "VSync": null, "Keybinds": [null, 3, {"Action": 1}]})");
    // Numbers out of range move to the nearest bound, as 0.3 does to 0.5. The fields not set here,
    // among them SfxVolume, VSync and Keybinds, must keep their defaults despite the unusable
    // values in the text.
    SettingsData expected;
    expected.ResolutionScale = 0.5f;
    expected.HudScale = 1.15f;
    expected.TargetFps = 0;
    expected.QualityPreset = QualityPresets::Custom;
    expected.AntiAliasingMode = 6;
    EXPECT_EQ(data, expected);
}

TEST(SettingsData, APresetIsRecognisedUntilOneChoiceDiffers) {
    EXPECT_EQ(SettingsData::CreateDefault(false).DetectQualityPreset(), QualityPresets::High);
    EXPECT_EQ(SettingsData::CreateDefault(true).DetectQualityPreset(), QualityPresets::Low);
    for (int preset = 0; preset < QualityPresets::Custom; ++preset) {
        SettingsData data;
        data.ApplyQualityPreset(preset);
        // Applying Custom changes none of the choices, so the preset applied before it is still
        // found.
        data.ApplyQualityPreset(QualityPresets::Custom);
        // A scale that is off by 0.01 still matches the preset; the second step further down makes
        // it 0.02, which does not.
        data.ResolutionScale -= 0.01f;
        EXPECT_EQ(data.DetectQualityPreset(), preset);

        SettingsData multisampled = data;
        multisampled.SetAntiAliasingOption(Msaa2x);
        EXPECT_EQ(multisampled.DetectQualityPreset(), QualityPresets::Custom);
        data.ResolutionScale -= 0.01f;
        EXPECT_EQ(data.DetectQualityPreset(), QualityPresets::Custom);
    }
}

TEST(PlayerStatsData, OnlyAHigherWaveSetsTheBestAndTotalsSaturate) {
    PlayerStatsData stats;
    stats.RecordRun(7, 12, 300.0f);
    // Equalling the best wave leaves its time at 300, and negative kills add nothing, but the run
    // itself still counts.
    stats.RecordRun(7, -3, 250.0f);
    EXPECT_EQ(stats, (PlayerStatsData{7, 12, 2, 300.0f}));

    constexpr int Most = std::numeric_limits<int>::max();
    stats = PlayerStatsData::FromJsonOrDefault(R"({"TotalKills": 1e99, "TotalRuns": 2147483647})");
    // Both totals already sit at the largest int, so adding to them must stop there rather than
    // overflow.
    stats.RecordRun(1, 5, 9.5f);
    EXPECT_EQ(PlayerStatsData::FromJsonOrDefault(stats.ToJson()), (PlayerStatsData{1, Most, Most, 9.5f}));
}

TEST(SaveRecords, WhatIsNoJsonObjectGivesTheDefaults) {
    using Core::Skins::SkinProgressionData;
    // The awkward entries are invalid UTF-8, a number too large for a double, two zero bytes that
    // need an explicit length to get into the string, and 200,000 open brackets, which would
    // exhaust the stack of a parser that recursed without a limit.
    const std::string texts[] = {"",
                                 " \n",
                                 "null",
                                 "[]",
                                 "42",
                                 R"({"BestWave": 3)",
                                 "{\"a\": \"\xFF\xFE\"}",
                                 R"({"a": 1e999})",
                                 std::string("\0\0", 2),
                                 R"({"a":)" + std::string(200'000, '[')};
    for (const std::string& text : texts) {
        EXPECT_EQ(SettingsData::FromJsonOrDefault(text, true), SettingsData::CreateDefault(true));
        EXPECT_EQ(PlayerStatsData::FromJsonOrDefault(text), PlayerStatsData());
        EXPECT_EQ(SkinProgressionData::FromJsonOrDefault(text).ToJson(), SkinProgressionData().ToJson());
    }
}

} // namespace
} // namespace Tarnwick::Persistence
