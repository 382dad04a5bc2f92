/*
 * Fills the gaps in a skin's recall settings from a fallback, so that callers get a config with
 * usable timing. An empty config is swapped for the fallback whole; otherwise a copy takes missing
 * durations and clip names from the fallback, then from the stock values, and missing colours and
 * sound from the fallback alone.
 */
#include "skins/SkinRecallVfxConfig.h"

#include "base/Text.h"
#include "core/ArtBible.h"

namespace Tarnwick::Core::Skins {
namespace {

using Config = SkinRecallVfxConfig;

constexpr float UnsetRecallSeconds = 0.05f;
constexpr float UnsetWinddownSeconds = 0.01f;

// Durations, clip names and colours do not count here: a config that sets just
// `RecallDurationSeconds` is still empty, and its value gives way to the fallback's.
bool IsEmpty(const Config& config) {
    return !config.HasCustomRecallConfig && !config.RecallVfxTemplate && !config.RecallGroundDecalMaterial &&
           config.RecallAudioSfxKey.empty() && !config.UsesRecallProp;
}

void InheritTiming(Config& config, const Config& source) {
    if (config.RecallDurationSeconds <= UnsetRecallSeconds) {
        config.RecallDurationSeconds = source.RecallDurationSeconds;
    }
    if (config.WinddownDurationSeconds <= UnsetWinddownSeconds) {
        config.WinddownDurationSeconds = source.WinddownDurationSeconds;
    }
    for (const auto name : {&Config::RecallClipName, &Config::RecallWinddownClipName}) {
        if (Text::IsBlank(config.*name)) {
            config.*name = source.*name;
        }
    }
}

} // namespace

SkinRecallVfxConfig SkinRecallVfxConfig::CreateVanillaZarnDefault() {
    return {
        .HasCustomRecallConfig = true,
        .RecallDurationSeconds = 4.0f,
        .WinddownDurationSeconds = 0.45f,
        .RecallClipName = "Recall",
        .RecallWinddownClipName = "Recall_Winddown",
        .RingPrimaryColor = ArtBible::ShadowPurple,
        .RingSecondaryColor = ArtBible::DoomCyan,
        .BeamColor = ArtBible::DoomCyan,
        .SparkColor = ArtBible::GloomMagenta,
    };
}

SkinRecallVfxConfig SkinRecallVfxConfig::WithResolvedDefaults(const SkinRecallVfxConfig& fallback) const {
    if (IsEmpty(*this)) {
        return fallback;
    }
    Config resolved = *this;
    InheritTiming(resolved, fallback);
    // The second pass fills what the fallback left unset too: with 0 seconds in both, the recall
    // lasts 4. A usable value from the first pass stays as it is.
    InheritTiming(resolved, CreateVanillaZarnDefault());
    if (Text::IsBlank(RecallAudioSfxKey)) {
        resolved.RecallAudioSfxKey = fallback.RecallAudioSfxKey;
    }
    for (const auto color :
         {&Config::RingPrimaryColor, &Config::RingSecondaryColor, &Config::BeamColor, &Config::SparkColor}) {
        resolved.*color = SkinVfxPalette::ResolveColor(resolved.*color, fallback.*color);
    }
    return resolved;
}

} // namespace Tarnwick::Core::Skins
