#pragma once

#include "base/Vector.h"
#include "core/Countdown.h"
#include "core/champion/TimedStatBuff.h"

namespace Tarnwick::Core {

struct ZarnAugmentFlags;

/// The dash, with the windows that it opens: to shrug off a hit, to turn that into a perfect dash, and to strike.
class ShadowDash {
public:
    static constexpr float Duration = 0.17f;
    static constexpr float StrikeWindowDuration = 0.18f;
    static constexpr float StrikeMinProgress = 0.55f;

    ShadowDash(ChampionStats& stats, const ZarnAugmentFlags& augments);

    bool IsDashing() const { return _dash.IsRunning(); }
    bool IsInvulnerable() const { return _invulnerability.IsRunning(); }
    bool IsSlipstreamActive() const { return _slipstream.IsActive(); }
    /// Of the current or the last dash.
    Vec2 Direction() const { return _direction; }
    float Speed() const;
    float CooldownRemaining() const { return _cooldown.Remaining(); }
    float CooldownTotal() const { return _totalCooldown; }

    /// Keeps the direction and the length of the last cooldown.
    void Reset();
    void Tick(float dt);

    void Begin(Vec2 direction);
    /// Ends the movement and with it the chance to strike. The invulnerability runs on.
    void Stop();
    /// A direction too short to have one keeps the last.
    void Face(Vec2 direction);
    void ExtendInvulnerability(float seconds) { _invulnerability.ExtendTo(seconds); }
    void RefundCooldown(float shareOfTotal) { _cooldown.Shorten(shareOfTotal * _totalCooldown); }

    /// True once, early in a dash.
    bool TryClaimPerfectDash();
    /// True once for each dash: for a fresh press late in it, which cuts it short, or for any attack just after it.
    bool TryClaimStrike(bool isFreshPress);

private:
    static constexpr float BaseCooldown = 1.3f;

    float RanksGained() const;

    const ChampionStats& _stats;
    const ZarnAugmentFlags& _augments;
    TimedStatBuff _slipstream;
    Countdown _dash;
    float _elapsed = 0.0f;
    Vec2 _direction{1.0f, 0.0f};
    Countdown _cooldown;
    float _totalCooldown = BaseCooldown;
    Countdown _invulnerability;
    Countdown _perfectWindow;
    Countdown _strikeWindow;
};

} // namespace Tarnwick::Core
