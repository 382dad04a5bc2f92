#pragma once

#include "audio/MixTable.h"
#include "audio/SfxVoiceThrottle.h"
#include "audio/VariantPicker.h"
#include "engine/sound/AudioSource.h"

#include <deque>

namespace Tarnwick::Audio {

struct CueRequest {
    std::string_view CueId;
    /// At least one.
    std::span<const ClipRef> Clips;
    /// Everything but the cue's own row of the mix table: the sliders, the skin and the caller's scale.
    float Gain = 1.0f;
    /// Negative keeps the cue's own.
    float PitchSpread = -1.0f;
    float Pan = 0.0f;
    bool ChampionSpeaks = false;
};

/// Fits the game's short sounds into ten voices, by the rules of the mix table.
class CuePlayer {
public:
    static constexpr int SfxPoolSize = 10;

    /// `stockCues` are those to make room for; any other may be played too.
    CuePlayer(Engine::Mixer& mixer, const ClipPools& stockCues, VariantPicker& variants, Random& random);

    /// The clip that began, or null when the cue was dropped.
    ClipRef Play(const CueRequest& request, double now);
    /// Everything but the interface and milestones.
    void StopCombatVoices();
    void ResetForNewRun();

    int ActiveVoiceCount() const;

private:
    struct Voice {
        explicit Voice(Engine::Mixer& mixer) : Source(mixer) {}

        bool IsBusy(double now) const { return EndTime > now && Source.IsPlaying(); }

        Engine::AudioSource Source;
        double EndTime = 0.0;
        CuePriority Priority = CuePriority::Crowd;
    };

    Voice* ChooseVoice(CuePriority priority, double now);
    float DrawVolume(const CueRequest& request, const CueMixProfile& profile, double now);
    float DrawPitch(const CueRequest& request, const CueMixProfile& profile, double now);

    VariantPicker& _variants;
    Random& _random;
    std::deque<Voice> _voices;
    SfxVoiceThrottle _throttle;
    float _pickupComboPitchOffset = 0.0f;
    double _lastPickupTime = -10.0;
};

} // namespace Tarnwick::Audio
