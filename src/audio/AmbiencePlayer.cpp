/*
 * Mixes the arena's ambience loops by easing a set of weights towards their targets and turning
 * them into volumes. Tick only moves the weights, and RefreshVolumes only applies them, so a
 * change is heard once both have run.
 */
#include "audio/AmbiencePlayer.h"

#include "audio/SfxVoiceThrottle.h"

namespace Tarnwick::Audio {
namespace {

// Per second. The champion reaches the river far sooner than the weather turns.
constexpr float WeatherRate = 0.45f;
// A full change of the river takes about 0.87 s, against 2.2 s at the weather's rate.
constexpr float RiverRate = 1.15f;

/// Lighter winds than this are not heard.
constexpr float AudibleWind = 0.3f;

// With arena music, the base falls from 0.58 at a gain of 0 to 0.44 at a gain of 1.
float NatureBase(bool hasArenaMusic, float arenaMusicSlider) {
    return hasArenaMusic ? 0.58f - 0.14f * SfxVoiceThrottle::SliderToPerceptualGain(arenaMusicSlider) : 0.6f;
}

} // namespace

AmbiencePlayer::AmbiencePlayer(Engine::Mixer& mixer, const AudioLibrary& library, const MixLevels& levels)
    : _levels(levels) {
    // Layers keep the library's order, since RefreshVolumes uses the AmbienceLayer value as an
    // index.
    for (const ClipRef& clip : library.Ambience) {
        _layers.emplace_back(mixer, clip);
    }
}

void AmbiencePlayer::Tick(float unscaledDt) {
    for (const auto weight :
         {&AmbienceWeights::Night, &AmbienceWeights::Rain, &AmbienceWeights::Storm, &AmbienceWeights::Wind}) {
        _current.*weight = MoveTowards(_current.*weight, _targets.*weight, WeatherRate * unscaledDt);
    }
    _current.River = MoveTowards(_current.River, _targets.River, RiverRate * unscaledDt);
}

// The weights are unpacked by position, so the names must follow the field order of
// AmbienceWeights.
void AmbiencePlayer::RefreshVolumes(bool hasArenaMusic) {
    const float gain = _levels.SfxGain() * _levels.BackgroundDuck() * _levels.ArenaFade();
    const auto set = [&](AmbienceLayer layer, float level) {
        _layers[static_cast<std::size_t>(layer)].SetLevel(gain * level);
    };

    // The storm drowns out everything but the wind.
    const auto [night, rain, storm, wind, river] = _current;
    // Without arena music the base is 0.6. At full night and no storm, Nature gets 0.6 × 0.42 =
    // 0.252 and Night 0.92 × 0.6 = 0.552, before the common gain. A full storm cuts them to about
    // 0.139 and 0.193.
    const float base = NatureBase(hasArenaMusic, _levels.Sliders.ArenaMusicVolume);
    set(AmbienceLayer::Nature, base * (1.0f - 0.58f * night) * (1.0f - 0.45f * storm));
    set(AmbienceLayer::Night, 0.92f * base * night * (1.0f - 0.65f * storm));
    set(AmbienceLayer::CalmRain, 0.52f * rain * (1.0f - 0.72f * storm));
    set(AmbienceLayer::StormRain, 0.58f * storm);
    set(AmbienceLayer::Wind, 0.44f * InverseLerp(AudibleWind, 1.0f, wind));
    set(AmbienceLayer::River, 0.42f * river * (1.0f - 0.35f * storm));
}

} // namespace Tarnwick::Audio
