/*
 * Turns hits into timed states that Tick runs down. Fear and knock-up share one grace period, so
 * either of them blocks both, while slows and pushes ignore it. An empty result can mean that the
 * hit was refused, or, for a slow, that it merely extended one already announced.
 */
#include "core/champion/CrowdControlState.h"

#include "core/champion/CombatRequests.h"
#include "core/horde/PlayerHitEffect.h"

namespace Tarnwick::Core {

namespace {

constexpr float DefaultSlowFactor = 0.3f;
constexpr float MaxSlowFactor = 0.55f;
/// A slow with no more than this left counts as over: the next one is announced.
constexpr float SlowAlmostOver = 0.05f;

constexpr float KnockbackSeconds = 0.28f;
constexpr float KnockbackDeceleration = 36.0f;
constexpr float MinPushSpeed = 4.0f;
constexpr float MaxKnockbackSpeed = 24.0f;
constexpr float MaxShoveSpeed = 20.0f;

constexpr float MinHardCcDuration = 0.2f;
constexpr float DefaultFearDuration = 0.6f;
constexpr float MaxFearDuration = 0.75f;
constexpr float MaxKnockUpDuration = 0.65f;

float HardCcDuration(const PlayerHitEffect& hit, float usual, float longest) {
    // A hit without a duration gets the usual one. A given one is clamped: a 2 second fear lasts
    // 0.75, a 0.1 second one 0.2.
    return hit.CcDuration > 0.0f ? Clamp(hit.CcDuration, MinHardCcDuration, longest) : usual;
}

} // namespace

void CrowdControlState::Tick(float dt) {
    if (_slow.Tick(dt)) {
        // SlowMultiplier reads the factor without looking at the countdown, so it must be cleared
        // here.
        _slowFactor = 0.0f;
    }
    _fear.Tick(dt);
    _knockUp.Tick(dt);
    _grace.Tick(dt);
    // This braking ends the push, not KnockbackSeconds, which is just announced: from speed 24 it
    // takes 24 / 36, about 0.67 seconds.
    _knockback =
        LengthSquared(_knockback) > 0.001f ? MoveTowards(_knockback, Vec2{}, KnockbackDeceleration * dt) : Vec2{};
}

std::optional<float> CrowdControlState::Slow(const PlayerHitEffect& hit) {
    if (hit.CcDuration <= 0.0f) {
        return std::nullopt;
    }
    // Must be read before ExtendTo changes the time left.
    const bool isNew = _slow.Remaining() <= SlowAlmostOver;
    _slow.ExtendTo(hit.CcDuration);
    // The running factor is the lower bound, so a 0.3 slow cannot weaken a 0.5 one.
    _slowFactor = Clamp(hit.SlowFactor > 0.0f ? hit.SlowFactor : DefaultSlowFactor, _slowFactor, MaxSlowFactor);
    return isNew ? std::optional(hit.CcDuration) : std::nullopt;
}

std::optional<float> CrowdControlState::KnockBack(const PlayerHitEffect& hit) {
    return TryPush(hit, MaxKnockbackSpeed) ? std::optional(KnockbackSeconds) : std::nullopt;
}

std::optional<float> CrowdControlState::Fear(const PlayerHitEffect& hit, Vec2 playerPosition) {
    if (!TryStartGrace()) {
        return std::nullopt;
    }
    _fear.Start(HardCcDuration(hit, DefaultFearDuration, MaxFearDuration));
    // Away from the source; if the champion stands on it, along the knockback, and failing that
    // along +X.
    _fearDirection = AimDirection(playerPosition - hit.FearSourcePos, AimDirection(hit.KnockbackDir));
    return _fear.Remaining();
}

std::optional<float> CrowdControlState::KnockUp(const PlayerHitEffect& hit) {
    if (!TryStartGrace()) {
        return std::nullopt;
    }
    _knockUpDuration = HardCcDuration(hit, DefaultKnockUpDuration, MaxKnockUpDuration);
    _knockUp.Start(_knockUpDuration);
    return _knockUpDuration;
}

void CrowdControlState::Shove(const PlayerHitEffect& hit) {
    TryPush(hit, MaxShoveSpeed);
}

bool CrowdControlState::TryStartGrace() {
    if (_grace.IsRunning()) {
        return false;
    }
    // Runs alongside the effect: a 0.45 second knock-up leaves 1.05 seconds of grace.
    _grace.Start(HardCcGraceDuration);
    return true;
}

bool CrowdControlState::TryPush(const PlayerHitEffect& hit, float maxSpeed) {
    if (hit.KnockbackSpeed <= 0.1f || LengthSquared(hit.KnockbackDir) <= 1e-4f) {
        return false;
    }
    _knockback = Normalize(hit.KnockbackDir) * Clamp(hit.KnockbackSpeed, MinPushSpeed, maxSpeed);
    return true;
}

} // namespace Tarnwick::Core
