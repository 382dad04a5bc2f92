/*
 * Runs a dash as a group of countdowns that Begin starts together and Tick advances. When the dash
 * runs its course, a strike window opens, in which TryClaimStrike can still turn an attack into a
 * dash strike. Begin does not test the cooldown; that is left to the caller.
 */
#include "core/champion/ShadowDash.h"

#include "core/champion/CombatRequests.h"
#include "core/champion/ZarnAugmentFlags.h"

namespace Tarnwick::Core {

namespace {
constexpr float BaseSpeed = 24.0f;
constexpr float SpeedPerRank = 1.6f;
constexpr float CooldownCutPerRank = 0.11f;
constexpr float MinCooldownBeforeHaste = 0.85f;
constexpr float MinCooldown = 0.68f;
constexpr float InvulnerableSeconds = 0.19f;
constexpr float PerfectSeconds = 0.13f;
constexpr float SlipstreamSeconds = 1.8f;
} // namespace

ShadowDash::ShadowDash(ChampionStats& stats, const ZarnAugmentFlags& augments)
    : _stats(stats), _augments(augments), _slipstream(stats, "SlipstreamBuff") {}

float ShadowDash::RanksGained() const {
    // Rank 1 adds nothing; rank 3 dashes at 24 + 2 * 1.6 = 27.2.
    return static_cast<float>(_augments.DashRank - 1);
}

float ShadowDash::Speed() const {
    return BaseSpeed + SpeedPerRank * RanksGained();
}

void ShadowDash::Reset() {
    Stop();
    _slipstream.Clear();
    _cooldown.Stop();
    _invulnerability.Stop();
    _perfectWindow.Stop();
}

void ShadowDash::Tick(float dt) {
    _slipstream.Tick(dt);
    _cooldown.Tick(dt);
    _invulnerability.Tick(dt);
    _perfectWindow.Tick(dt);
    // Ticked before the dash, so that a window opened below does not lose this step's time.
    _strikeWindow.Tick(dt);
    if (IsDashing()) {
        _elapsed += dt;
    }
    if (_dash.Tick(dt)) {
        _strikeWindow.Start(StrikeWindowDuration);
    }
}

void ShadowDash::Begin(Vec2 direction) {
    Face(direction);
    _dash.Start(Duration);
    _elapsed = 0.0f;
    _strikeWindow.Stop();
    _invulnerability.Start(InvulnerableSeconds);
    _perfectWindow.Start(PerfectSeconds);

    // Ranks stop at 0.85 seconds and haste at 0.68, which 25 haste reaches from 0.85.
    const float beforeHaste = std::max(MinCooldownBeforeHaste, BaseCooldown - CooldownCutPerRank * RanksGained());
    _totalCooldown = std::max(MinCooldown, _stats.ApplyCooldownHaste(beforeHaste));
    _cooldown.Start(_totalCooldown);

    if (const int stacks = _augments.SlipstreamBlinkStacks; stacks > 0) {
        _slipstream.Grant(SlipstreamSeconds,
                          {{StatType::MoveSpeed, ByStacks(stacks, {0.0f, 0.12f, 0.20f, 0.28f}), true}});
    }
}

void ShadowDash::Stop() {
    _dash.Stop();
    _strikeWindow.Stop();
}

void ShadowDash::Face(Vec2 direction) {
    _direction = AimDirection(direction, _direction);
}

bool ShadowDash::TryClaimPerfectDash() {
    const bool perfect = _perfectWindow.IsRunning();
    // Closing the window limits a dash to one perfect claim.
    _perfectWindow.Stop();
    return perfect;
}

bool ShadowDash::TryClaimStrike(bool isFreshPress) {
    // Mid-dash it takes a fresh press and enough progress; in the window afterwards a held press
    // works too.
    const bool strikes =
        IsDashing() ? isFreshPress && _elapsed / Duration >= StrikeMinProgress : _strikeWindow.IsRunning();
    if (strikes) {
        // Ends the dash and closes the window, so the same dash cannot strike twice.
        Stop();
    }
    return strikes;
}

} // namespace Tarnwick::Core
