#pragma once

#include "base/Record.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinVfxPalette.h"

#include <string>

namespace Tarnwick::Core::Skins {

/// The look and timing of the recall channel. It starts empty, which inherits everything.
struct SkinRecallVfxConfig {
    bool HasCustomRecallConfig = false;
    TemplateRef RecallVfxTemplate = {}; ///< an extra effect for the channel
    MaterialRef RecallGroundDecalMaterial = {};
    std::string RecallAudioSfxKey = {}; ///< blank is the stock cue
    float RecallDurationSeconds = 0.0f; ///< real gameplay time, not only a look
    float WinddownDurationSeconds = 0.0f;
    std::string RecallClipName = {};
    std::string RecallWinddownClipName = {};
    Color RingPrimaryColor = UnsetColor;
    Color RingSecondaryColor = UnsetColor;
    Color BeamColor = UnsetColor;
    Color SparkColor = UnsetColor;
    bool UseConfettiSparks = false;
    bool UsesRecallProp = false; ///< shows the model's `RecallProp` slots, in `RecallPropMaterial`
    MaterialRef RecallPropMaterial = {};

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, HasCustomRecallConfig, RecallVfxTemplate, RecallGroundDecalMaterial, RecallAudioSfxKey,
                        RecallDurationSeconds, WinddownDurationSeconds, RecallClipName, RecallWinddownClipName,
                        RingPrimaryColor, RingSecondaryColor, BeamColor, SparkColor, UseConfettiSparks, UsesRecallProp,
                        RecallPropMaterial);
    }

    static SkinRecallVfxConfig CreateVanillaZarnDefault();

    /// An empty config gives `fallback` whole. Any other inherits only durations, names and colours.
    SkinRecallVfxConfig WithResolvedDefaults(const SkinRecallVfxConfig& fallback) const;
};

} // namespace Tarnwick::Core::Skins
