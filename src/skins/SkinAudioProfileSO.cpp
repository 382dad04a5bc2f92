/*
 * Finds the clips that replace a voice line or sound cue, first in the skin's own profile and then
 * in the fallback. Both kinds of lookup run through OwnOrFallback, which is given the extractor
 * for its kind and marks what the fallback supplied.
 */
#include "skins/SkinAudioProfileSO.h"

#include "base/Text.h"

#include <algorithm>

namespace Tarnwick::Core::Skins {
namespace {

constexpr float UnsetCueGain = 0.001f;
constexpr float MinCueGain = 0.1f;
constexpr float MaxCueGain = 2.0f;

std::optional<ResolvedVoiceClips> TryExtractLocalVoice(const SkinAudioProfileSO& profile, SkinVoiceEventKey eventKey) {
    for (const SkinVoiceEventOverride& entry : profile.VoiceOverrides) {
        // An entry without clips does not end the search, so a later one for the same event can
        // still answer.
        if (entry.EventKey == eventKey && !entry.Clips.empty()) {
            return ResolvedVoiceClips{.Clips = entry.Clips, .Metadata = &entry};
        }
    }
    return std::nullopt;
}

std::optional<ResolvedSfxClips> TryExtractLocalSfx(const SkinAudioProfileSO& profile, std::string_view sfxCueId) {
    // An empty id would otherwise match entries whose own id was left empty.
    if (sfxCueId.empty()) {
        return std::nullopt;
    }
    for (const SkinSfxOverride& entry : profile.SfxOverrides) {
        if (Text::EqualsIgnoreCase(entry.SfxCueId, sfxCueId) && !entry.Clips.empty()) {
            const float cueGain = entry.GainMultiplier > UnsetCueGain ? entry.GainMultiplier : 1.0f;
            return ResolvedSfxClips{
                .Clips = entry.Clips,
                .GainMultiplier = std::clamp(cueGain * profile.SfxGainMultiplier, MinCueGain, MaxCueGain),
            };
        }
    }
    return std::nullopt;
}

template <class Key, class Extract>
auto OwnOrFallback(const SkinAudioProfileSO& own, const SkinAudioProfileSO* fallback, Key key, Extract extract) {
    auto found = extract(own, key);
    if (!found && fallback != nullptr) {
        // A cue found here takes its gain from the fallback's SfxGainMultiplier, not from the
        // skin's own.
        found = extract(*fallback, key);
        if (found) {
            found->UsedFallback = true;
        }
    }
    return found;
}

} // namespace

std::optional<ResolvedVoiceClips>
SkinAudioProfileSO::TryResolveVoiceClips(SkinVoiceEventKey eventKey, const SkinAudioProfileSO* vanillaFallback) const {
    return OwnOrFallback(*this, vanillaFallback, eventKey, TryExtractLocalVoice);
}

std::optional<ResolvedVoiceClips>
SkinAudioProfileSO::TryResolveVoiceClips(ZarnVoiceEvent event, const SkinAudioProfileSO* vanillaFallback) const {
    return TryResolveVoiceClips(SkinVoiceEventMapper::FromZarnVoiceEvent(event), vanillaFallback);
}

std::optional<ResolvedSfxClips>
SkinAudioProfileSO::TryResolveSfxClips(std::string_view sfxCueId, const SkinAudioProfileSO* vanillaFallback) const {
    return OwnOrFallback(*this, vanillaFallback, sfxCueId, TryExtractLocalSfx);
}

// Uses the same extractor as the lookup, so an entry without clips does not count as an override.
bool SkinAudioProfileSO::HasValidLocalVoiceOverride(SkinVoiceEventKey eventKey) const {
    return TryExtractLocalVoice(*this, eventKey).has_value();
}

bool SkinAudioProfileSO::HasValidLocalSfxOverride(std::string_view sfxCueId) const {
    return TryExtractLocalSfx(*this, sfxCueId).has_value();
}

} // namespace Tarnwick::Core::Skins
