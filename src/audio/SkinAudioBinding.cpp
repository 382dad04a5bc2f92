/*
 * Finds the clips for a cue or voice event in the bound skin's profiles. Bind stores both
 * profiles, and the resolvers hand the vanilla one along for a profile to fall back on. Voice
 * events have one more resort, the library's stock lines, while an unresolved cue gives nothing.
 */
#include "audio/SkinAudioBinding.h"

#include "base/Math.h"

namespace Tarnwick::Audio {
namespace {

using namespace Core::Skins;

constexpr float UnsetVoiceGain = 0.01f;
constexpr float LowestVoiceGain = 0.25f;
constexpr float HighestVoiceGain = 1.5f;

float VoiceGainOf(const SkinAudioProfileSO& profile) {
    const float gain = profile.VoiceGainMultiplier;
    // A gain of 0.01 or less counts as unset and gives 1; 0.1 is raised to 0.25 and 2 lowered to
    // 1.5.
    return gain > UnsetVoiceGain ? Clamp(gain, LowestVoiceGain, HighestVoiceGain) : 1.0f;
}

} // namespace

bool SkinAudioBinding::Bind(std::string_view skinId, ProfileRef active, ProfileRef vanilla) {
    // Compared before the id is overwritten. The first bind, or one that differs only in case, is
    // no change.
    const bool changed = !_skinId.empty() && !Text::EqualsIgnoreCase(_skinId, skinId);
    _skinId = skinId;
    _active = std::move(active);
    _vanilla = std::move(vanilla);
    return changed;
}

std::optional<ResolvedSfxClips> SkinAudioBinding::TryResolveSfx(std::string_view cueId) const {
    const SkinAudioProfileSO* profile = FirstProfile();
    auto resolved = profile != nullptr ? profile->TryResolveSfxClips(cueId, _vanilla.get()) : std::nullopt;
    // Without an active profile, whatever was found counts as fallback.
    if (resolved && !_active) {
        resolved->UsedFallback = true;
    }
    return resolved;
}

std::optional<VoiceLines> SkinAudioBinding::TryResolveVoice(ZarnVoiceEvent event) const {
    const SkinAudioProfileSO* profile = FirstProfile();
    if (const auto resolved =
            profile != nullptr ? profile->TryResolveVoiceClips(event, _vanilla.get()) : std::nullopt) {
        const bool usedFallback = resolved->UsedFallback || !_active;
        return VoiceLines{
            .Clips = resolved->Clips,
            .Metadata = resolved->Metadata,
            .Gain = VoiceGainOf(usedFallback ? *_vanilla : *_active),
            .UsedFallback = usedFallback,
        };
    }
    if (const auto stock = _library.ChampionVoice.Find(CategoryOf(event)); !stock.empty()) {
        return VoiceLines{.Clips = stock};
    }
    return std::nullopt;
}

std::string_view CategoryOf(ZarnVoiceEvent event) {
    return SkinVoiceEventMapper::GetLegacyCategoryKey(SkinVoiceEventMapper::FromZarnVoiceEvent(event));
}

} // namespace Tarnwick::Audio
