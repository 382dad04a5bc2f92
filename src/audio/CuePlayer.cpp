/*
 * Passes each cue through the throttle, picks a variant, finds a voice, then draws volume and
 * pitch. The voices are a fixed pool, and each remembers its priority and expected end so that a
 * more important cue can take it over. Any refusal returns null before a playing voice is touched.
 */
#include "audio/CuePlayer.h"

#include "audio/MixLevels.h"
#include "engine/sound/AudioClip.h"

namespace Tarnwick::Audio {
namespace {

constexpr float QuietestJitter = 0.94f;
constexpr float LoudestJitter = 1.04f;
constexpr float DuckUnderVoice = 0.78f;
constexpr float InaudibleVolume = 0.002f;

constexpr float WidestPitchSpread = 0.12f;
constexpr float LowestPitch = 0.8f;
constexpr float HighestPitch = 1.32f;
constexpr float WidestPan = 0.8f;

constexpr double ComboSeconds = 0.35;
constexpr float ComboPitchStep = 0.025f;
constexpr float HighestComboPitchOffset = 0.24f;

} // namespace

CuePlayer::CuePlayer(Engine::Mixer& mixer, const ClipPools& stockCues, VariantPicker& variants, Random& random)
    : _variants(variants), _random(random) {
    for (int voice = 0; voice < SfxPoolSize; ++voice) {
        _voices.emplace_back(mixer);
    }
    _variants.Reserve(stockCues);
    for (const auto& [cueId, clips] : stockCues.All()) {
        _throttle.Reserve(cueId, MixProfileFor(cueId).MaxPerWindow);
    }
}

ClipRef CuePlayer::Play(const CueRequest& request, double now) {
    const CueMixProfile& profile = MixProfileFor(request.CueId);
    if (!_throttle.TryAcquire(request.CueId, now, profile.MaxPerWindow, profile.WindowSec, profile.MinGapSec)) {
        return nullptr;
    }
    const ClipRef& clip = _variants.Pick(request.CueId, request.Clips);
    Voice* voice = ChooseVoice(profile.Priority, now);
    if (voice == nullptr) {
        return nullptr;
    }
    const float volume = DrawVolume(request, profile, now);
    // Checked before the chosen voice is stopped, so an inaudible cue cuts nothing off.
    if (volume <= InaudibleVolume) {
        return nullptr;
    }

    const float pitch = DrawPitch(request, profile, now);
    voice->Source.Stop();
    voice->Source.SetClip(clip);
    voice->Source.SetPitch(pitch);
    voice->Source.SetPan(Clamp(request.Pan, -WidestPan, WidestPan));
    voice->Source.SetVolume(volume);
    voice->Source.Play();
    // Pitch changes the playing time: a clip of 1.2 seconds at pitch 1.2 ends after 1.0.
    voice->EndTime = now + clip->Length() / pitch;
    voice->Priority = profile.Priority;
    return clip;
}

void CuePlayer::StopCombatVoices() {
    for (Voice& voice : _voices) {
        if (voice.Priority != CuePriority::Milestone) {
            voice.Source.Stop();
        }
    }
}

void CuePlayer::ResetForNewRun() {
    _throttle.Reset();
    StopCombatVoices();
    _pickupComboPitchOffset = 0.0f;
}

int CuePlayer::ActiveVoiceCount() const {
    return static_cast<int>(
        std::ranges::count_if(_voices, [](const Voice& voice) { return voice.Source.IsPlaying(); }));
}

CuePlayer::Voice* CuePlayer::ChooseVoice(CuePriority priority, double now) {
    const auto idle = std::ranges::find_if(_voices, [now](const Voice& voice) { return !voice.IsBusy(now); });
    if (idle != _voices.end()) {
        return &*idle;
    }
    // With no idle voice, the candidate is the one of lowest priority and, among equals, the one
    // that ends soonest. It yields only to a strictly higher priority, so equal cues never cut
    // each other off.
    const auto victim = std::ranges::min_element(
        _voices, {}, [](const Voice& voice) { return std::pair(voice.Priority, voice.EndTime); });
    return priority > victim->Priority ? &*victim : nullptr;
}

float CuePlayer::DrawVolume(const CueRequest& request, const CueMixProfile& profile, double now) {
    const auto busy = std::ranges::count_if(_voices, [now](const Voice& voice) { return voice.IsBusy(now); });
    // The new cue counts itself: with three voices busy, the density is that of four.
    const float density = SfxVoiceThrottle::ComputeDensityAttenuation(static_cast<int>(busy) + 1);
    const float duck = profile.DuckUnderVoice && request.ChampionSpeaks ? DuckUnderVoice : 1.0f;
    const float jitter = _random.Range(QuietestJitter, LoudestJitter);
    return std::min(jitter * duck * density * profile.BaseGain * request.Gain, OutputCeiling);
}

float CuePlayer::DrawPitch(const CueRequest& request, const CueMixProfile& profile, double now) {
    // A request of 0.3 is cut to 0.12, while a negative one takes the profile's spread.
    const float spread =
        request.PitchSpread >= 0.0f ? std::min(request.PitchSpread, WidestPitchSpread) : profile.PitchSpread;
    float pitch = 1.0f + _random.Range(-spread, spread);
    if (profile.ComboPitch) {
        const bool inCombo = now - _lastPickupTime < ComboSeconds;
        // Pickups less than 0.35 seconds apart climb in pitch: the first adds 0, the second 0.025,
        // the third 0.05, and the eleventh reaches the cap of 0.24. A longer gap starts again from
        // 0. A refused pickup never gets here, so it neither raises the pitch nor keeps the combo
        // going.
        _pickupComboPitchOffset =
            inCombo ? std::min(_pickupComboPitchOffset + ComboPitchStep, HighestComboPitchOffset) : 0.0f;
        _lastPickupTime = now;
        pitch += _pickupComboPitchOffset;
    }
    return Clamp(pitch, LowestPitch, HighestPitch);
}

} // namespace Tarnwick::Audio
