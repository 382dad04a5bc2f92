/*
 * Plays one recall sound at a time: Play resolves the skin's clips, picks one, stores its base
 * volume and records it in the history. RefreshVolume multiplies that base by the current gain and
 * ducks, so the volume can follow them while the sound runs.
 */
#include "audio/RecallAudio.h"

#include "audio/MixTable.h"

namespace Tarnwick::Audio {
namespace {

constexpr float HighestVolumeScale = 1.2f;
constexpr float DuckUnderVoice = 0.72f;

} // namespace

bool RecallAudio::Play(std::string_view cueId, float volumeScale, bool championSpeaks) {
    Stop();
    const auto resolved = _skin.TryResolveSfx(cueId);
    if (!resolved) {
        return false;
    }

    const ClipRef& clip = _variants.Pick(cueId, resolved->Clips);
    const float scale = Clamp(volumeScale, 0.0f, HighestVolumeScale) * resolved->GainMultiplier;
    // A base gain of 0.84 at scale 1.2 gives 1.008, held to 0.85.
    _baseVolume = std::min(MixProfileFor(cueId).BaseGain * scale, OutputCeiling);
    _source.SetClip(clip);
    RefreshVolume(championSpeaks);
    _source.Play();

    _history.RecordSfx(cueId, clip, resolved->UsedFallback);
    _history.LastRecallSfxClip = clip;
    _history.LastRecallUsedFallback = resolved->UsedFallback;
    return true;
}

void RecallAudio::RefreshVolume(bool championSpeaks) {
    _source.SetVolume((championSpeaks ? DuckUnderVoice : 1.0f) * _levels.SfxGain() * _baseVolume * _levels.PauseDuck());
}

} // namespace Tarnwick::Audio
