#pragma once

#include "base/Vector.h"
#include "core/Countdown.h"

#include <optional>

namespace Tarnwick::Core {

struct PlayerHitEffect;

/// The slow, knockback, fear and knock-up that the horde has put on the champion.
class CrowdControlState {
public:
    /// After a fear or a knock-up, further ones are ignored for this long, so that they cannot be chained.
    static constexpr float HardCcGraceDuration = 1.5f;

    bool IsHard() const { return _fear.IsRunning() || _knockUp.IsRunning(); }
    float SlowRemaining() const { return _slow.Remaining(); }
    float SlowMultiplier() const { return 1.0f - _slowFactor; }
    float FearRemaining() const { return _fear.Remaining(); }
    Vec2 FearDirection() const { return _fearDirection; }
    float KnockUpRemaining() const { return _knockUp.Remaining(); }
    float KnockUpDuration() const { return _knockUpDuration; }
    float GraceRemaining() const { return _grace.Remaining(); }
    Vec2 KnockbackVelocity() const { return _knockback; }

    void Tick(float dt);
    void StopKnockback() { _knockback = {}; }

    /// Each of these returns the seconds to announce, or nothing when there is nothing new to tell the player.
    std::optional<float> Slow(const PlayerHitEffect& hit);
    std::optional<float> KnockBack(const PlayerHitEffect& hit);
    std::optional<float> Fear(const PlayerHitEffect& hit, Vec2 playerPosition);
    std::optional<float> KnockUp(const PlayerHitEffect& hit);

    /// The shove that goes with a fear or a knock-up.
    void Shove(const PlayerHitEffect& hit);

private:
    static constexpr float DefaultKnockUpDuration = 0.45f;

    bool TryStartGrace();
    bool TryPush(const PlayerHitEffect& hit, float maxSpeed);

    Countdown _slow;
    float _slowFactor = 0.0f;
    Countdown _fear;
    Vec2 _fearDirection{1.0f, 0.0f};
    Countdown _knockUp;
    float _knockUpDuration = DefaultKnockUpDuration;
    Countdown _grace;
    Vec2 _knockback{};
};

} // namespace Tarnwick::Core
