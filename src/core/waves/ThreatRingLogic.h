#pragma once

#include "base/Vector.h"

#include <array>
#include <span>

namespace Tarnwick::Core {

struct EnemySimAgent;

struct ThreatPeak {
    int Bin = 0;
    float BearingRadians = 0.0f;
    float Value = 0.0f;
};

/// The rules of the band that appears round a champion who has found nothing to kill for a while, and that bulges
/// toward where the enemies are. Bin b faces the bearing b * 2 pi / RadialSegments, counted from +x toward +z.
class ThreatRingLogic {
public:
    static constexpr float ActivationDelaySeconds = 10.0f;
    static constexpr int RadialSegments = 160;
    static constexpr float FadeInDuration = 0.65f;
    static constexpr float FadeOutDuration = 0.45f;

    using Bins = std::array<float, RadialSegments>;
    using Agents = std::span<const EnemySimAgent* const>;

    float SecondsSinceLastKill() const { return _secondsSinceLastKill; }
    bool IsTriggered() const { return _secondsSinceLastKill >= ActivationDelaySeconds; }
    bool IsVisible() const { return _visibility > 0.002f; }
    /// These four are in 0..1.
    float Visibility() const { return _visibility; }
    float RevealProgress() const { return _revealProgress; }
    float PeakMaxIntensity() const { return _peakMaxIntensity; }
    const Bins& SmoothedPeaks() const { return _smoothedPeaks; }
    /// The highest bin; the first wins a tie.
    ThreatPeak GetDominantPeakBin() const;

    void Reset() { *this = {}; }
    void NotifyEnemyKilled() { _secondsSinceLastKill = 0.0f; }
    void Tick(float dt, bool combatActive, Vec2 playerPosition, Agents activeAgents);
    /// Shows the ring, fully settled, for a still.
    void ForceActivateForPreview(Vec2 playerPosition, Agents activeAgents);

    /// Into -pi..pi.
    static float WrapSignedAngle(float radians);

private:
    void Fade(float dt);
    void FollowThreats(float dt, Vec2 playerPosition, Agents activeAgents);

    float _secondsSinceLastKill = 0.0f;
    float _visibility = 0.0f;
    float _revealProgress = 0.0f;
    float _peakMaxIntensity = 0.0f;
    Bins _smoothedPeaks{};
};

} // namespace Tarnwick::Core
