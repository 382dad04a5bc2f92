/*
 * Times how long live enemies have been about without a kill, and once that reaches
 * ActivationDelaySeconds shows a ring that bulges toward them. Each Tick updates the timer, then
 * the fade, and rebuilds the bins from the enemies' positions only while the ring shows. A kill, a
 * stop in combat or an empty field sets the timer back to 0, which starts the fade-out rather than
 * hiding the ring at once.
 */
#include "core/waves/ThreatRingLogic.h"

#include "core/horde/EnemySimAgent.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core {

namespace {

constexpr int BinCount = ThreatRingLogic::RadialSegments;
constexpr float RadiansPerBin = TwoPi / BinCount;

constexpr float RevealDuration = 0.85f;
constexpr float HiddenVisibility = 0.001f;

// The host's list may hold empty slots.
bool IsLive(const EnemySimAgent* agent) {
    return agent != nullptr && agent->Alive;
}

float ThreatWeight(const EnemySimAgent& agent, float closeness) {
    constexpr float MinBossWeight = 1.25f;
    constexpr float EliteFactor = 1.12f;
    // Runs from 0.76 for the farthest enemies to 1.08 for the nearest, so a boss always sits at
    // 1.25, or at 1.4 as an elite.
    float weight = 0.76f + 0.32f * closeness;
    if (agent.Def.IsBossTier()) {
        weight = std::max(weight, MinBossWeight);
    }
    return agent.Elite != EliteModifier::None ? weight * EliteFactor : weight;
}

/// A Gaussian bump on the enemy's bearing, the taller and sharper the nearer he is.
void AddBump(ThreatRingLogic::Bins& bins, const EnemySimAgent& agent, Vec2 offset) {
    constexpr float MinDistance = 0.05f;
    constexpr float NearDistance = 12.0f;
    constexpr float FalloffDistance = 145.0f;
    constexpr float SigmasCovered = 3.25f;

    const float distance = Length(offset);
    if (distance < MinDistance) {
        return;
    }
    const float signedBearing = std::atan2(offset.y, offset.x);
    const float bearing = signedBearing < 0.0f ? signedBearing + TwoPi : signedBearing;
    // 1 up to 12 units away, falling to 0 at 157.
    const float closeness = 1.0f - Clamp01((distance - NearDistance) / FalloffDistance);
    const float weight = ThreatWeight(agent, closeness);
    const float sigma = 0.22f - 0.075f * closeness;

    const int center = RoundToInt(bearing * BinCount / TwoPi);
    const int reach = CeilToInt(SigmasCovered * sigma / RadiansPerBin);
    // Bins may run past either end, and only the index wraps: bin -3 is stored in 157 while its
    // angle stays close to the bearing, so a bump crosses the seam whole.
    for (int bin = center - reach; bin <= center + reach; ++bin) {
        const float angle = static_cast<float>(bin) * RadiansPerBin - bearing;
        bins[static_cast<std::size_t>(Modulo(bin, BinCount))] +=
            weight * std::exp(-angle * angle / (2.0f * sigma * sigma));
    }
}

} // namespace

ThreatPeak ThreatRingLogic::GetDominantPeakBin() const {
    const auto highest = std::ranges::max_element(_smoothedPeaks);
    const auto bin = static_cast<int>(highest - _smoothedPeaks.begin());
    return {bin, static_cast<float>(bin) * RadiansPerBin, *highest};
}

void ThreatRingLogic::Tick(float dt, bool combatActive, Vec2 playerPosition, Agents activeAgents) {
    if (dt <= 0.0f) {
        return;
    }
    const bool hunting = combatActive && std::ranges::any_of(activeAgents, IsLive);
    _secondsSinceLastKill = hunting ? _secondsSinceLastKill + dt : 0.0f;
    Fade(dt);
    if (_visibility <= HiddenVisibility) {
        _peakMaxIntensity = 0.0f;
        return;
    }
    FollowThreats(dt, playerPosition, activeAgents);
}

void ThreatRingLogic::Fade(float dt) {
    if (IsTriggered()) {
        _visibility = MoveTowards(_visibility, 1.0f, dt / FadeInDuration);
        _revealProgress = Clamp01((_secondsSinceLastKill - ActivationDelaySeconds) / RevealDuration);
        return;
    }
    _visibility = MoveTowards(_visibility, 0.0f, dt / FadeOutDuration);
    // The reveal keeps its value until the ring is gone, so the band fades in place.
    if (_visibility <= HiddenVisibility) {
        _revealProgress = 0.0f;
    }
}

void ThreatRingLogic::FollowThreats(float dt, Vec2 playerPosition, Agents activeAgents) {
    constexpr float Saturation = 1.65f;
    constexpr float FollowRate = 10.5f;

    Bins threat{};
    for (const EnemySimAgent* agent : activeAgents) {
        if (IsLive(agent)) {
            AddBump(threat, *agent, agent->Position - playerPosition);
        }
    }
    const float blend = DampFactor(FollowRate, dt);
    for (std::size_t bin = 0; bin < threat.size(); ++bin) {
        // Squeezes any sum of bumps into 0..1: a threat of 1 gives about 0.81, and 2 about 0.96.
        _smoothedPeaks[bin] = Lerp(_smoothedPeaks[bin], 1.0f - std::exp(-Saturation * threat[bin]), blend);
    }
    _peakMaxIntensity = std::ranges::max(_smoothedPeaks);
}

void ThreatRingLogic::ForceActivateForPreview(Vec2 playerPosition, Agents activeAgents) {
    constexpr int SettleTicks = 30;
    constexpr float SettleTickSeconds = 0.05f;
    // Fade works the reveal out again from this timer, so it must lie past the delay plus
    // RevealDuration. With no live enemy the first tick zeroes it, and the ring fades out within
    // the loop.
    _secondsSinceLastKill = ActivationDelaySeconds + 1.5f;
    _visibility = 1.0f;
    _revealProgress = 1.0f;
    for (int tick = 0; tick < SettleTicks; ++tick) {
        Tick(SettleTickSeconds, true, playerPosition, activeAgents);
    }
}

float ThreatRingLogic::WrapSignedAngle(float radians) {
    // Takes off the nearest whole number of turns, so 3.5 gives about -2.78, where fmod would
    // leave 3.5.
    return std::remainder(radians, TwoPi);
}

} // namespace Tarnwick::Core
