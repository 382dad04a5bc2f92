/*
 * Pairs a director that decides with a source that plays, both driven by the caller's clock, so
 * the times passed in have to come from one clock.
 */
#pragma once

#include "audio/MixLevels.h"
#include "audio/PlayHistory.h"
#include "audio/SkinAudioBinding.h"
#include "audio/ZarnVoiceDirector.h"
#include "engine/sound/AudioSource.h"

namespace Tarnwick::Audio {

/// Speaks the lines that the voice director grants.
class ChampionVoice {
public:
    // The library, skin, levels and history are kept by reference and have to outlive this object.
    ChampionVoice(Engine::Mixer& mixer, const AudioLibrary& library, const SkinAudioBinding& skin,
                  const MixLevels& levels, PlayHistory& history, Random& random);

    bool TryPlay(ZarnVoiceEvent event, double now);
    void TickIdle(bool gameplayActive, double now);
    void Interrupt(double now);
    // The line is not stopped; the director is told whether one is still sounding.
    void ResetForNewRun(double now) { _director.ResetForNewRun(now, IsPlaying()); }

    /// Tells the director how many lines each category has under the bound skin.
    void SyncCategories();
    void RefreshVolume();
    bool IsPlaying() const { return _source.IsPlaying(); }
    const ZarnVoiceDirector& Director() const { return _director; }

private:
    bool Speak(ZarnVoiceEvent event, const VoiceDispatchDecision& decision, const std::optional<VoiceLines>& resolved,
               double now);

    const AudioLibrary& _library;
    const SkinAudioBinding& _skin;
    const MixLevels& _levels;
    PlayHistory& _history;
    ZarnVoiceDirector _director;
    Engine::AudioSource _source;
    // Gain of the line last started, kept so that later volume refreshes still apply it.
    float _lineGain = 1.0f;
};

} // namespace Tarnwick::Audio
