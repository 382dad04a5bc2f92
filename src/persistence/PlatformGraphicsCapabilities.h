#pragma once

#include "persistence/AntiAliasingOption.h"
#include "persistence/GraphicsHardwareProbe.h"

#include <string_view>
#include <vector>

namespace Tarnwick::Persistence {

struct SettingsData;

enum class AndroidQualityTier { Low, Medium, High };
enum class ShadowSoftnessTier { HardOnly, Low, Medium, High };

/// Starts as no shadows.
struct ShadowQualityProfile {
    bool ShadowsEnabled = false;
    bool SoftShadows = false;
    ShadowSoftnessTier SoftQuality = ShadowSoftnessTier::HardOnly;
    int ShadowmapResolution = 512; ///< texels
    int CascadeCount = 1;
    float Cascade2Split = 0.48f; ///< the split and the border are shares of the distance
    float CascadeBorder = 0.14f;
    float ShadowDistance = 0.0f; ///< metres
    float DepthBias = 0.3f;
    float NormalBias = 0.45f;
    bool EnvironmentCliffShadows = false;
    bool ContactShadowsEnabled = false;

    bool operator==(const ShadowQualityProfile&) const = default;
};

/// Turns the player's graphics choices into what a device can do.
namespace PlatformGraphicsCapabilities {

/// In the order of the settings screen's list.
std::vector<AntiAliasingOption> GetSupportedAntiAliasingOptions(const GraphicsHardwareProbe& probe);
/// The option itself, or the nearest that the device supports.
AntiAliasingOption SanitizeAntiAliasingOption(AntiAliasingOption requested, const GraphicsHardwareProbe& probe);

/// 1, 2 or 4.
int GetMsaaSampleCount(AntiAliasingOption option);
std::string_view GetDisplayLabel(AntiAliasingOption option);
/// To and from `SettingsData::AntiAliasingMsaa`.
int OptionToLegacyMsaa(AntiAliasingOption option);
AntiAliasingOption LegacyMsaaToOption(int legacyMsaa);

/// A tier stores its own number as the quality preset, though its choices are not that desktop preset's.
void ApplyAndroidPreset(SettingsData& data, AndroidQualityTier tier, const GraphicsHardwareProbe& probe);
AndroidQualityTier DetectAndroidPreset(const SettingsData& data);

ShadowQualityProfile ResolveShadowProfile(int shadowMode, int qualityPreset, const GraphicsHardwareProbe& probe);

} // namespace PlatformGraphicsCapabilities

} // namespace Tarnwick::Persistence
