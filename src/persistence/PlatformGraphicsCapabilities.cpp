/*
 * Fits anti-aliasing, phone quality tiers and shadow settings to the hardware that the probe
 * describes. AntiAliasingRows is the source of labels, sample counts and device limits;
 * IsSupported combines a row with the probe, and both the option list and
 * SanitizeAntiAliasingOption rest on it. ApplyAndroidPreset sanitizes a tier's anti-aliasing
 * before it stores the tier's choices. Shadows take a separate path, in which ResolveShadowProfile
 * picks a constant profile by mode and device.
 */
#include "persistence/PlatformGraphicsCapabilities.h"

#include "persistence/SettingsData.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Persistence::PlatformGraphicsCapabilities {
namespace {

struct AntiAliasingRow {
    AntiAliasingOption Option;
    std::string_view Label;
    int Samples = 1;
    bool IsDesktopOnly = false;
};

// The order here is the order of the returned list. Off must stay first, since RowOf falls back to
// the front row for an unknown option.
constexpr auto AntiAliasingRows = std::to_array<AntiAliasingRow>({
    {.Option = AntiAliasingOption::Off, .Label = "Off"},
    {.Option = AntiAliasingOption::Fxaa, .Label = "FXAA"},
    {.Option = AntiAliasingOption::Msaa2x, .Label = "2× MSAA", .Samples = 2},
    {.Option = AntiAliasingOption::Msaa4x, .Label = "4× MSAA", .Samples = 4},
    {.Option = AntiAliasingOption::SmaaHigh, .Label = "SMAA High", .IsDesktopOnly = true},
    {.Option = AntiAliasingOption::Msaa4xSmaaHigh, .Label = "4× MSAA + SMAA", .Samples = 4, .IsDesktopOnly = true},
    {.Option = AntiAliasingOption::Taa, .Label = "TAA (No MSAA)", .IsDesktopOnly = true},
});

// Indexed by the tier's number, so the order must stay Low, Medium, High. The anti-aliasing values
// are requests: High's 2× MSAA becomes FXAA where the probe refuses two samples.
constexpr auto AndroidTierChoices = std::to_array<GraphicsChoices>({
    // Low
    {.TextureQuality = 1,
     .AnisotropicFiltering = false,
     .ShadowMode = 0,
     .VfxQuality = 1,
     .PostProcessing = false,
     .AntiAliasing = AntiAliasingOption::Off,
     .ResolutionScale = 0.75f,
     .FoliageAndInking = false},
    // Medium
    {.TextureQuality = 1,
     .AnisotropicFiltering = false,
     .ShadowMode = 1,
     .VfxQuality = 1,
     .PostProcessing = false,
     .AntiAliasing = AntiAliasingOption::Fxaa,
     .ResolutionScale = 0.85f,
     .FoliageAndInking = true},
    // High
    {.TextureQuality = 2,
     .AnisotropicFiltering = true,
     .ShadowMode = 2,
     .VfxQuality = 2,
     .PostProcessing = true,
     .AntiAliasing = AntiAliasingOption::Msaa2x,
     .ResolutionScale = 0.95f,
     .FoliageAndInking = true},
});

constexpr ShadowQualityProfile NoShadows{};
constexpr ShadowQualityProfile PhoneHardShadows{
    .ShadowsEnabled = true,
    .ShadowmapResolution = 1024,
    .ShadowDistance = 30.0f,
    .DepthBias = 0.35f,
    .NormalBias = 0.5f,
    .ContactShadowsEnabled = true,
};
constexpr ShadowQualityProfile PhoneSoftShadows{
    .ShadowsEnabled = true,
    .SoftShadows = true,
    .SoftQuality = ShadowSoftnessTier::Low,
    .ShadowmapResolution = 1024,
    .CascadeCount = 2,
    .ShadowDistance = 44.0f,
    .ContactShadowsEnabled = true,
};
constexpr ShadowQualityProfile DesktopHardShadows{
    .ShadowsEnabled = true,
    .ShadowmapResolution = 1024,
    .ShadowDistance = 32.0f,
    .ContactShadowsEnabled = true,
};
constexpr ShadowQualityProfile DesktopSoftShadows{
    .ShadowsEnabled = true,
    .SoftShadows = true,
    .SoftQuality = ShadowSoftnessTier::Low,
    .ShadowmapResolution = 2048,
    .CascadeCount = 2,
    .ShadowDistance = 48.0f,
    .DepthBias = 0.25f,
    .NormalBias = 0.4f,
    .ContactShadowsEnabled = true,
};
/// Shadow mode 3 reaches further, and lets the cliffs cast too.
constexpr float DesktopFarShadowDistance = 56.0f;

const AntiAliasingRow& RowOf(AntiAliasingOption option) {
    const auto row = std::ranges::find(AntiAliasingRows, option, &AntiAliasingRow::Option);
    return row != AntiAliasingRows.end() ? *row : AntiAliasingRows.front();
}

bool IsSupported(AntiAliasingOption option, const GraphicsHardwareProbe& probe) {
    const AntiAliasingRow& row = RowOf(option);
    // RowOf answers an unknown option with the Off row, so the comparison is what makes such an
    // option unsupported.
    return row.Option == option && !(row.IsDesktopOnly && probe.IsMobile) &&
           (row.Samples == 1 || probe.SupportsOnChipAndroidMsaa(row.Samples));
}

} // namespace

std::vector<AntiAliasingOption> GetSupportedAntiAliasingOptions(const GraphicsHardwareProbe& probe) {
    std::vector<AntiAliasingOption> options;
    for (const AntiAliasingRow& row : AntiAliasingRows) {
        if (IsSupported(row.Option, probe)) {
            options.push_back(row.Option);
        }
    }
    return options;
}

AntiAliasingOption SanitizeAntiAliasingOption(AntiAliasingOption requested, const GraphicsHardwareProbe& probe) {
    using enum AntiAliasingOption;
    if (IsSupported(requested, probe)) {
        return requested;
    }
    // On a desktop just a refusal of four samples leads here, so SMAA can stay and the
    // multisampling goes.
    if (requested == Msaa4xSmaaHigh && !probe.IsMobile) {
        return SmaaHigh;
    }
    // Msaa4x steps down to two samples if the probe allows, as does Msaa4xSmaaHigh on a phone. A
    // refused Msaa2x, SMAA High or TAA becomes FXAA, which has one sample and no desktop limit and
    // so is supported everywhere.
    return GetMsaaSampleCount(requested) == 4 && IsSupported(Msaa2x, probe) ? Msaa2x : Fxaa;
}

int GetMsaaSampleCount(AntiAliasingOption option) {
    return RowOf(option).Samples;
}

std::string_view GetDisplayLabel(AntiAliasingOption option) {
    return RowOf(option).Label;
}

int OptionToLegacyMsaa(AntiAliasingOption option) {
    // Samples 1, 2 and 4 halve to 0, 1 and 2. The way back is lossy: Msaa4xSmaaHigh stores 2 and
    // returns as Msaa4x, and FXAA stores 0 and returns as Off.
    return GetMsaaSampleCount(option) / 2;
}

AntiAliasingOption LegacyMsaaToOption(int legacyMsaa) {
    switch (legacyMsaa) {
    case 1: return AntiAliasingOption::Msaa2x;
    case 2: return AntiAliasingOption::Msaa4x;
    default: return AntiAliasingOption::Off;
    }
}

void ApplyAndroidPreset(SettingsData& data, AndroidQualityTier tier, const GraphicsHardwareProbe& probe) {
    GraphicsChoices choices = AndroidTierChoices.at(static_cast<std::size_t>(tier));
    choices.AntiAliasing = SanitizeAntiAliasingOption(choices.AntiAliasing, probe);
    data.QualityPreset = static_cast<int>(tier);
    data.ApplyGraphicsChoices(choices);
}

AndroidQualityTier DetectAndroidPreset(const SettingsData& data) {
    // Presets outside the phone range move to the nearest tier: 5 becomes 2, High, and -1 becomes
    // 0, Low.
    return static_cast<AndroidQualityTier>(
        std::clamp(data.QualityPreset, 0, static_cast<int>(AndroidQualityTier::High)));
}

ShadowQualityProfile ResolveShadowProfile(int shadowMode, int qualityPreset, const GraphicsHardwareProbe& probe) {
    if (shadowMode <= 0) {
        return NoShadows;
    }
    if (shadowMode == 1) {
        return probe.IsMobile ? PhoneHardShadows : DesktopHardShadows;
    }
    // A phone treats mode 3 and above as mode 2.
    if (probe.IsMobile) {
        return PhoneSoftShadows;
    }
    // Modes above 1 share this base. Mode 3 raises the distance from 48 to 56, and only there does
    // the quality preset matter.
    ShadowQualityProfile profile = DesktopSoftShadows;
    if (shadowMode >= 3) {
        profile.ShadowDistance = DesktopFarShadowDistance;
        profile.EnvironmentCliffShadows = true;
        profile.SoftQuality =
            qualityPreset > QualityPresets::High ? ShadowSoftnessTier::Medium : ShadowSoftnessTier::Low;
    }
    return profile;
}

} // namespace Tarnwick::Persistence::PlatformGraphicsCapabilities
