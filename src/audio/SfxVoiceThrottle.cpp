/*
 * Decides whether a cue may sound by keeping the times of its recent accepted plays, and turns
 * sliders, crowding and distance into gains. TryAcquire both asks and records, so it is called
 * once per intended play; the gain functions are static and touch no state.
 */
#include "audio/SfxVoiceThrottle.h"

namespace Tarnwick::Audio {
namespace {

constexpr float ShortestWindowSeconds = 0.005f;
constexpr float SilentLevel = 0.0001f;
constexpr float SilentDecibels = -80.0f;
constexpr float DensityWeight = 0.42f;
constexpr float DistanceExponent = 1.35f;
constexpr float MetresPerFullPan = 18.0f;
constexpr float WidestSpatialPan = 0.55f;

} // namespace

bool SfxVoiceThrottle::TryAcquire(std::string_view cueId, double now) {
    return TryAcquire(cueId, now, _defaultMaxPerWindow, _defaultWindowSeconds, 0.0f);
}

bool SfxVoiceThrottle::TryAcquire(std::string_view cueId, double now, int maxPerWindow, float windowSeconds,
                                  float minGapSeconds) {
    if (cueId.empty()) {
        return false;
    }
    std::vector<double>& plays = PlaysOf(cueId);
    const auto age = [now](double time) { return static_cast<float>(now - time); };
    // Looks at the last play before old ones are erased, so a gap longer than the window still
    // counts.
    if (!plays.empty() && age(plays.back()) < minGapSeconds) {
        return false;
    }
    // With two plays allowed per 0.14 seconds and plays at 0 and 0.06, one at 0.12 is refused; by
    // 0.15 the first has expired and a play passes.
    std::erase_if(plays, [&](double time) { return age(time) > std::max(windowSeconds, ShortestWindowSeconds); });
    if (std::ssize(plays) >= std::max(maxPerWindow, 1)) {
        return false;
    }
    plays.push_back(now);
    return true;
}

void SfxVoiceThrottle::Reserve(std::string_view cueId, int maxPerWindow) {
    PlaysOf(cueId).reserve(static_cast<std::size_t>(std::max(maxPerWindow, 1)));
}

// Clearing keeps each entry and its capacity, so what Reserve set aside survives.
void SfxVoiceThrottle::Reset() {
    for (auto& [cueId, plays] : _plays) {
        plays.clear();
    }
}

std::vector<double>& SfxVoiceThrottle::PlaysOf(std::string_view cueId) {
    const auto known = _plays.find(cueId);
    return known != _plays.end() ? known->second : _plays[std::string(cueId)];
}

float SfxVoiceThrottle::SliderToPerceptualGain(float slider01) {
    return slider01 > SilentLevel ? Square(std::min(slider01, 1.0f)) : 0.0f;
}

// One voice gives 1, two about 0.84 and ten about 0.46; zero counts as one.
float SfxVoiceThrottle::ComputeDensityAttenuation(int activeSimultaneousVoices) {
    const int others = std::max(activeSimultaneousVoices, 1) - 1;
    return 1.0f / std::sqrt(1.0f + DensityWeight * static_cast<float>(others));
}

// A source 9 metres along x with a range of 18 gets a gain of about 0.39 and a pan of 0.5.
std::optional<SpatialMix> SfxVoiceThrottle::TryComputeSpatialMix(Vec2 sourceXZ, Vec2 listenerXZ,
                                                                 float maxAudibleDistance) {
    const float distance = Distance(sourceXZ, listenerXZ);
    if (distance >= maxAudibleDistance) {
        return std::nullopt;
    }
    return SpatialMix{
        .DistanceGain = std::pow(Clamp01(1.0f - distance / std::max(maxAudibleDistance, 1.0f)), DistanceExponent),
        .StereoPan = Clamp((sourceXZ.x - listenerXZ.x) / MetresPerFullPan, -WidestSpatialPan, WidestSpatialPan),
    };
}

float SfxVoiceThrottle::LinearToDecibels(float linear01) {
    return linear01 > SilentLevel ? 20.0f * std::log10(std::min(linear01, 1.0f)) : SilentDecibels;
}

} // namespace Tarnwick::Audio
