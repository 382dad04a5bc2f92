#pragma once

#include "audio/MixLevels.h"
#include "audio/PlayHistory.h"
#include "audio/SkinAudioBinding.h"
#include "audio/VariantPicker.h"
#include "engine/sound/AudioSource.h"

namespace Tarnwick::Audio {

/// The recall has an output to itself: its hum must stop the moment it is cancelled, and no fight may steal it.
class RecallAudio {
public:
    RecallAudio(Engine::Mixer& mixer, const SkinAudioBinding& skin, const MixLevels& levels, VariantPicker& variants,
                PlayHistory& history)
        : _skin(skin), _levels(levels), _variants(variants), _history(history), _source(mixer) {}

    /// Stops the last sound even when the skin has no clip for this one.
    bool Play(std::string_view cueId, float volumeScale, bool championSpeaks);
    void Stop() { _source.SetClip(nullptr); }
    void RefreshVolume(bool championSpeaks);
    bool IsPlaying() const { return _source.IsPlaying(); }

private:
    const SkinAudioBinding& _skin;
    const MixLevels& _levels;
    VariantPicker& _variants;
    PlayHistory& _history;
    Engine::AudioSource _source;
    float _baseVolume = 0.0f;
};

} // namespace Tarnwick::Audio
