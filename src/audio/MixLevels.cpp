/*
 * Turns the sliders, the scene and the ducking state into factors for other classes to multiply.
 * SetInArena chooses where the two scene fades head; Tick moves them and the three ducks at fixed
 * rates. Slider gains are worked out on each call.
 */
#include "audio/MixLevels.h"

#include "audio/SfxVoiceThrottle.h"

namespace Tarnwick::Audio {
namespace {

// A whole fade takes 1.2 seconds; 0.3 seconds after leaving the menu, the fades stand at 0.75 and
// 0.25.
constexpr float SceneFadeRate = 1.0f / 1.2f;

/// Rates are per second.
struct Duck {
    float Level;
    float DownRate;
    float UpRate;

    float Step(float current, bool ducked, float dt) const {
        return ducked ? MoveTowards(current, Level, DownRate * dt) : MoveTowards(current, 1.0f, UpRate * dt);
    }
};

// From 1 down to 0.5 takes about 0.06 seconds, the way back about 0.21.
constexpr Duck BackgroundUnderVoice{.Level = 0.5f, .DownRate = 8.5f, .UpRate = 2.4f};
constexpr Duck BossUnderVoice{.Level = 0.42f, .DownRate = 10.0f, .UpRate = 2.5f};
constexpr Duck UnderPause{.Level = 0.45f, .DownRate = 4.0f, .UpRate = 4.0f};

} // namespace

void MixLevels::SetInArena(bool inArena, bool immediate) {
    _inArena = inArena;
    if (immediate) {
        _menuFade = inArena ? 0.0f : 1.0f;
        _arenaFade = inArena ? 1.0f : 0.0f;
    }
}

void MixLevels::Tick(float unscaledDt, bool championSpeaks) {
    _menuFade = MoveTowards(_menuFade, _inArena ? 0.0f : 1.0f, SceneFadeRate * unscaledDt);
    _arenaFade = MoveTowards(_arenaFade, _inArena ? 1.0f : 0.0f, SceneFadeRate * unscaledDt);
    _voiceDuck = BackgroundUnderVoice.Step(_voiceDuck, championSpeaks, unscaledDt);
    _bossDuck = BossUnderVoice.Step(_bossDuck, championSpeaks, unscaledDt);
    _pauseDuck = UnderPause.Step(_pauseDuck, IsPausedDucked, unscaledDt);
}

float MixLevels::MenuMusicGain() const {
    return GainOf(Sliders.MusicVolume);
}

float MixLevels::ArenaMusicGain() const {
    return GainOf(Sliders.ArenaMusicVolume);
}

float MixLevels::SfxGain() const {
    return GainOf(Sliders.SfxVolume);
}

float MixLevels::VoiceGain() const {
    return GainOf(Sliders.VoiceVolume);
}

// Both sliders are squared before they multiply: master 0.85 and effects 0.88 give 0.7225 *
// 0.7744, about 0.56.
float MixLevels::GainOf(float slider) const {
    return SfxVoiceThrottle::SliderToPerceptualGain(Sliders.MasterVolume) *
           SfxVoiceThrottle::SliderToPerceptualGain(slider);
}

} // namespace Tarnwick::Audio
