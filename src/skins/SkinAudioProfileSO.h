#pragma once

#include "base/Record.h"
#include "skins/SkinAssetTypes.h"
#include "skins/SkinVoiceEventMapper.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Core::Skins {

enum class SkinAudioCoverageKind {
    VanillaReused,
    SfxOnly,
    PartialVoiceAndSfx,
    FullAlternativeVoiceAndSfx,
    MissingOrUnverified,
};

constexpr auto EnumNames(SkinAudioCoverageKind) {
    return std::array{"VanillaReused", "SfxOnly", "PartialVoiceAndSfx", "FullAlternativeVoiceAndSfx",
                      "MissingOrUnverified"};
}

enum class SkinVoicePriority { InheritDefault, Idle, Action, Milestone, Immediate };

constexpr auto EnumNames(SkinVoicePriority) {
    return std::array{"InheritDefault", "Idle", "Action", "Milestone", "Immediate"};
}

struct SkinVoiceEventOverride {
    SkinVoiceEventKey EventKey = SkinVoiceEventKey::Select;
    std::string LegacyCategoryKey = {}; ///< a note for the author
    std::vector<ClipRef> Clips = {};    ///< never null: clips that fail to load are left out
    SkinVoicePriority PriorityOverride = SkinVoicePriority::InheritDefault;
    float CooldownOverrideSeconds = 0.0f; ///< 0 or less keeps the line's own
    bool UseInterruptOverride = false;
    bool InterruptOverride = false;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, EventKey, LegacyCategoryKey, Clips, PriorityOverride, CooldownOverrideSeconds,
                        UseInterruptOverride, InterruptOverride);
    }
};

struct SkinSfxOverride {
    std::string SfxCueId = {};
    std::vector<ClipRef> Clips = {}; ///< never null: clips that fail to load are left out
    float GainMultiplier = 0.0f;     ///< 0.001 or less means 1

    void Fields(auto& field) { TARNWICK_FIELDS(field, SfxCueId, Clips, GainMultiplier); }
};

/// Points into the profile that supplied the lines.
struct ResolvedVoiceClips {
    std::span<const ClipRef> Clips; ///< at least one
    const SkinVoiceEventOverride* Metadata = nullptr;
    bool UsedFallback = false;
};

/// Points into the profile that supplied the cue.
struct ResolvedSfxClips {
    std::span<const ClipRef> Clips; ///< at least one
    float GainMultiplier = 1.0f;    ///< the cue's times its profile's, kept within 0.1 to 2
    bool UsedFallback = false;
};

/// The voice lines and cues that a skin replaces. `vanillaFallback` is the baseline's profile and may be null.
struct SkinAudioProfileSO {
    SkinAudioCoverageKind ExpectedCoverage = SkinAudioCoverageKind::VanillaReused; ///< a note for the author
    std::string SourceBankNotes = {};
    float VoiceGainMultiplier = 1.0f;
    float SfxGainMultiplier = 1.0f;
    std::vector<SkinVoiceEventOverride> VoiceOverrides = {};
    std::vector<SkinSfxOverride> SfxOverrides = {};

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, ExpectedCoverage, SourceBankNotes, VoiceGainMultiplier, SfxGainMultiplier,
                        VoiceOverrides, SfxOverrides);
    }

    /// The first entry for the event that has a clip, here or else in the fallback.
    std::optional<ResolvedVoiceClips> TryResolveVoiceClips(SkinVoiceEventKey eventKey,
                                                           const SkinAudioProfileSO* vanillaFallback) const;
    std::optional<ResolvedVoiceClips> TryResolveVoiceClips(ZarnVoiceEvent event,
                                                           const SkinAudioProfileSO* vanillaFallback) const;
    /// The same for a cue, whose id is matched ignoring case.
    std::optional<ResolvedSfxClips> TryResolveSfxClips(std::string_view sfxCueId,
                                                       const SkinAudioProfileSO* vanillaFallback) const;

    bool HasValidLocalVoiceOverride(SkinVoiceEventKey eventKey) const;
    bool HasValidLocalSfxOverride(std::string_view sfxCueId) const;
};

} // namespace Tarnwick::Core::Skins
