/*
 * Turns the settings file's JSON into a record with values in range, and ties the quality presets
 * to the individual graphics fields. Loading parses, fills in what older files lack and then
 * clamps; text that does not parse gives the platform's defaults. A preset's number is its row in
 * one table: applying it copies the row into the fields, and detection compares the fields with
 * the rows. Anti-aliasing is held in two fields, a mode and an older MSAA value, which the setter
 * writes together.
 */
#include "persistence/SettingsData.h"

#include "persistence/KeyboardLayoutResolver.h"
#include "persistence/PlatformGraphicsCapabilities.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Persistence {
namespace {

using PlatformGraphicsCapabilities::OptionToLegacyMsaa;

// The rows must stand in the order of the `QualityPresets` constants, since the preset's number is
// the index. A preset added before `Custom` needs its row here, or the array ends in a zeroed one.
// High and Ultra differ in anti-aliasing alone.
constexpr std::array<GraphicsChoices, QualityPresets::Custom> PresetChoices{{
    // Toaster
    {.TextureQuality = 0,
     .AnisotropicFiltering = false,
     .ShadowMode = 0,
     .VfxQuality = 0,
     .PostProcessing = false,
     .AntiAliasing = AntiAliasingOption::Off,
     .ResolutionScale = 0.65f,
     .FoliageAndInking = false},
    // Low
    {.TextureQuality = 1,
     .AnisotropicFiltering = false,
     .ShadowMode = 1,
     .VfxQuality = 1,
     .PostProcessing = false,
     .AntiAliasing = AntiAliasingOption::Fxaa,
     .ResolutionScale = 0.85f,
     .FoliageAndInking = true},
    // Medium
    {.TextureQuality = 1,
     .AnisotropicFiltering = true,
     .ShadowMode = 2,
     .VfxQuality = 2,
     .PostProcessing = true,
     .AntiAliasing = AntiAliasingOption::SmaaHigh,
     .ResolutionScale = 0.9f,
     .FoliageAndInking = true},
    // High
    {.TextureQuality = 2,
     .AnisotropicFiltering = true,
     .ShadowMode = 3,
     .VfxQuality = 3,
     .PostProcessing = true,
     .AntiAliasing = AntiAliasingOption::Msaa4x,
     .ResolutionScale = 1.0f,
     .FoliageAndInking = true},
    // Ultra
    {.TextureQuality = 2,
     .AnisotropicFiltering = true,
     .ShadowMode = 3,
     .VfxQuality = 3,
     .PostProcessing = true,
     .AntiAliasing = AntiAliasingOption::Msaa4xSmaaHigh,
     .ResolutionScale = 1.0f,
     .FoliageAndInking = true},
}};

constexpr int HighestVfxQuality = 3;
// `Taa` has to remain the highest enumerator: a later one would be clamped back to it.
constexpr int LastAntiAliasingMode = static_cast<int>(AntiAliasingOption::Taa);
/// A slider never lands on a preset's scale exactly.
constexpr float PresetScaleTolerance = 0.015f;

// Both anti-aliasing fields must agree with the preset, and so must foliage and inking, which
// share one flag: with one on and the other off, no preset matches. A scale of 0.91 still passes
// for Medium's 0.9.
bool Matches(const SettingsData& data, const GraphicsChoices& choices) {
    return data.TextureQuality == choices.TextureQuality && data.AnisotropicFiltering == choices.AnisotropicFiltering &&
           data.ShadowMode == choices.ShadowMode && data.VfxQuality == choices.VfxQuality &&
           data.PostProcessing == choices.PostProcessing &&
           data.AntiAliasingMode == static_cast<int>(choices.AntiAliasing) &&
           data.AntiAliasingMsaa == OptionToLegacyMsaa(choices.AntiAliasing) &&
           std::abs(data.ResolutionScale - choices.ResolutionScale) <= PresetScaleTolerance &&
           data.EnvironmentFoliageAnim == choices.FoliageAndInking && data.CharacterInking == choices.FoliageAndInking;
}

/// Files of older builds lack some keys. Most of those keep their starting values, but two need more care.
void Migrate(SettingsData& data, std::string_view json, bool isMobile) {
    // Looks in the raw text, because the parsed record cannot tell a missing key from one that
    // holds the starting value.
    const auto lacks = [json](std::string_view key) { return json.find(key) == std::string_view::npos; };
    if (isMobile && lacks("UseCustomCursor")) {
        data.UseCustomCursor = false;
    }
    // The starting mode would otherwise override the MSAA level that the player chose in an older
    // build.
    if (lacks("AntiAliasingMode")) {
        data.SetAntiAliasingOption(PlatformGraphicsCapabilities::LegacyMsaaToOption(data.AntiAliasingMsaa));
    }
}

// The three arguments must have one type, so bounds for a float need the `f` suffix.
template <class Number>
void KeepWithin(Number& value, Number low, Number high) {
    value = std::clamp(value, low, high);
}

} // namespace

SettingsData SettingsData::CreateDefault(bool isMobile) {
    SettingsData data;
    data.UseCustomCursor = !isMobile;
    data.ShowTouchControls = isMobile;
    data.ApplyQualityPreset(isMobile ? QualityPresets::Low : QualityPresets::High);
    return data;
}

SettingsData SettingsData::FromJsonOrDefault(std::string_view json, bool isMobile) {
    Result<SettingsData> parsed = ParseRecord<SettingsData>(json);
    if (!parsed) {
        return CreateDefault(isMobile);
    }
    // Clamping comes last, so that it covers the migrated values too.
    Migrate(*parsed, json, isMobile);
    parsed->Clamp();
    return std::move(*parsed);
}

std::string SettingsData::ToJson() const {
    return Tarnwick::ToJson(*this).ToText();
}

void SettingsData::Clamp() {
    KeepWithin(QualityPreset, 0, QualityPresets::Custom);
    KeepWithin(ResolutionScale, 0.5f, 1.0f);
    KeepWithin(ShadowMode, 0, 3);
    KeepWithin(TextureQuality, 0, 2);
    KeepWithin(VfxQuality, 0, HighestVfxQuality);
    KeepWithin(AntiAliasingMsaa, 0, 2);
    KeepWithin(AntiAliasingMode, 0, LastAntiAliasingMode);
    KeepWithin(FullscreenMode, 0, ScreenModes::Windowed);
    // These have no upper limit. A negative number becomes 0, which has a meaning of its own for
    // each of them.
    for (int* count : {&ResolutionWidth, &ResolutionHeight, &TargetFps}) {
        *count = std::max(*count, 0);
    }
    for (float* share :
         {&ScreenShake, &MasterVolume, &MusicVolume, &ArenaMusicVolume, &SfxVolume, &VoiceVolume, &CameraLookAhead}) {
        KeepWithin(*share, 0.0f, 1.0f);
    }
    KeepWithin(KeyboardLayoutMode, 0, static_cast<int>(KeyboardLayoutPreset::Colemak));
    Keybinds = KeybindProfile::EnsureComplete(Keybinds);
    KeepWithin(TouchHudScale, 0.75f, 1.35f);
    KeepWithin(TouchButtonOpacity, 0.5f, 1.0f);
    KeepWithin(HudScale, 0.85f, 1.15f);
}

// Out-of-range numbers are clamped first, so the index fits the table: -1 applies Toaster, while 7
// becomes `Custom` and changes nothing but the number.
void SettingsData::ApplyQualityPreset(int preset) {
    QualityPreset = std::clamp(preset, 0, QualityPresets::Custom);
    if (QualityPreset != QualityPresets::Custom) {
        ApplyGraphicsChoices(PresetChoices[static_cast<std::size_t>(QualityPreset)]);
    }
}

// Leaves `QualityPreset` as it was, so a caller whose choices come from elsewhere has to update
// that number itself.
void SettingsData::ApplyGraphicsChoices(const GraphicsChoices& choices) {
    TextureQuality = choices.TextureQuality;
    AnisotropicFiltering = choices.AnisotropicFiltering;
    ShadowMode = choices.ShadowMode;
    VfxQuality = choices.VfxQuality;
    PostProcessing = choices.PostProcessing;
    SetAntiAliasingOption(choices.AntiAliasing);
    ResolutionScale = choices.ResolutionScale;
    EnvironmentFoliageAnim = choices.FoliageAndInking;
    CharacterInking = choices.FoliageAndInking;
}

// Stores nothing. Without a match the search ends at index 5, which is the value of `Custom`.
int SettingsData::DetectQualityPreset() const {
    // Past the last preset lies Custom.
    const auto match =
        std::ranges::find_if(PresetChoices, [this](const GraphicsChoices& choices) { return Matches(*this, choices); });
    return static_cast<int>(match - PresetChoices.begin());
}

// Effect quality can stand in for the preset because the first four rows have a `VfxQuality` equal
// to their index. `Custom` with effects at 2 counts as Medium, and it never counts as Ultra.
int SettingsData::EffectiveQualityPreset() const {
    return QualityPreset >= 0 && QualityPreset < QualityPresets::Custom ? QualityPreset
                                                                        : std::clamp(VfxQuality, 0, HighestVfxQuality);
}

AntiAliasingOption SettingsData::GetAntiAliasingOption() const {
    return static_cast<AntiAliasingOption>(std::clamp(AntiAliasingMode, 0, LastAntiAliasingMode));
}

void SettingsData::SetAntiAliasingOption(AntiAliasingOption option) {
    AntiAliasingMode = std::clamp(static_cast<int>(option), 0, LastAntiAliasingMode);
    // Derived from the clamped mode rather than from `option`, so the two fields agree even for a
    // value outside the enumeration.
    AntiAliasingMsaa = OptionToLegacyMsaa(GetAntiAliasingOption());
}

} // namespace Tarnwick::Persistence
