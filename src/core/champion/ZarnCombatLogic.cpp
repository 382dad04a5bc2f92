/*
 * Decides which of the champion's actions may start, times them, and settles what an enemy hit
 * does. A press goes through one of the Try methods, which check what blocks it; most accepted
 * attacks and spells then wait in a single pending slot until Tick sees the windup end and raises
 * the impact event. W and the dive skip that wait. Presses refused through the BufferOrTry methods
 * are held and tried again at the end of each tick. Incoming hits pass dodge, spell shield,
 * mitigation, ward and health in that order, and crowd control follows only if the champion
 * survives. The parts share one stat sheet and one set of augment flags.
 */
#include "core/champion/ZarnCombatLogic.h"

namespace Tarnwick::Core {

namespace {

constexpr float SpellWindupSeconds = 0.12f;
constexpr float MinBlastLeapSeconds = 0.1f;
/// The HUD divides by a cooldown's total.
constexpr float MinReportedCooldown = 0.01f;

constexpr float HeavyHitShareOfMaxHp = 0.12f;
constexpr float DoomEngineDashRefund = 0.6f;
constexpr float AegisBaseDamage = 55.0f;
constexpr float AegisDamagePerAbilityPower = 0.45f;

// Reckless Frenzy builds up as health falls over this stretch.
constexpr float FrenzyStartHpFraction = 0.85f;
constexpr float FrenzyHpRange = 0.6f;

constexpr float FearedKillDoom = 0.05f;
constexpr float PanicHarvestSeconds = 3.0f;
constexpr int CreepingDreadMinEnemies = 3;

} // namespace

// The augment flags and the combo are declared ahead of the parts that are handed references to
// them, so both are already built when those parts are. Keep that order in the header.
ZarnCombatLogic::ZarnCombatLogic(ChampionStats& stats)
    : _stats(stats), _vitals(stats, _augments), _spells(stats, _augments), _dash(stats, _augments),
      _attacks(stats, _augments, _massacre), _panicHarvest(stats, "PanicHarvestBuff") {
    ResetRun();
}

void ZarnCombatLogic::ResetRun() {
    _vitals.Reset();
    _doom.Reset();
    _massacre.Reset(&_stats);
    // The flags are overwritten in place, so references to them held by the parts stay good.
    _augments.Reset();
    _stats.RemoveSource(ZarnAugmentFlags::StatSource);
    _crowdControl = {};
    _spells.Reset();
    _dive = {};
    _dash.Reset();
    _attacks.Reset();
    _inputBuffer.Clear();
    _panicHarvest.Clear();
    _blastLeap.Stop();
    _windup.Stop();
}

void ZarnCombatLogic::Tick(float dt) {
    if (IsDead()) {
        return;
    }
    // Copied over on every tick, before the doom system advances, so an augment gained or lost
    // since the last tick counts at once.
    _doom.DoomEngineAugment = _augments.DoomEngine;
    _doom.PassiveRechargeMultiplier = ByStacks(_augments.CreepingDreadStacks, {1.0f, 1.16f, 1.30f, 1.44f});
    _doom.Tick(dt);

    _spells.Tick(dt);
    _attacks.Tick(dt);
    _panicHarvest.Tick(dt);
    _dash.Tick(dt);
    _blastLeap.Tick(dt);
    _dive.Tick(dt);
    if (_vitals.Tick(dt)) {
        OnShieldDeactivated.Raise();
    }
    _crowdControl.Tick(dt);

    // The buffer comes last, so that a press made during a windup fires in the very tick that ends it.
    if (_windup.Tick(dt)) {
        LandPendingHit();
    }
    _inputBuffer.Tick(dt);
    RetryBufferedPress();
}

float ZarnCombatLogic::RecklessFrenzyDamageMult() const {
    // Nothing above 85% health, the full bonus at 25% and below. At 55% it is (0.85 - 0.55) / 0.6
    // = 0.5, so one stack gives 1 + 0.5 * 0.18 = 1.09.
    const float desperation = Clamp01((FrenzyStartHpFraction - _vitals.HpFraction()) / FrenzyHpRange);
    return 1.0f + desperation * ByStacks(_augments.RecklessFrenzyStacks, {0.0f, 0.18f, 0.30f});
}

AttackPower ZarnCombatLogic::CurrentPower() const {
    return {.AbilityPower = _stats.AbilityPower(),
            .DamageMult = EffectiveGlobalDamageMult(),
            .AreaMult = EffectiveAreaMult()};
}

bool ZarnCombatLogic::TryApplyEnemyHit(const PlayerHitEffect& hit, Vec2 playerPosition) {
    if (IsDead() || (hit.Damage <= 0.0f && hit.CcKind == PlayerCcKind::None)) {
        return false;
    }
    // Invulnerability is checked before the spell shield, so a dodged hit does not use the shield
    // up. Hazard ticks are dodged as well, but they earn no perfect dash, and they pass the spell
    // shield without spending it.
    if (IsInvulnerable()) {
        if (hit.CanTriggerPerfectDash && !hit.IsHazardDot && _dash.TryClaimPerfectDash()) {
            RewardPerfectDash();
        }
        return false;
    }
    if (HasSpellShieldAvailable && !hit.IsHazardDot) {
        HasSpellShieldAvailable = false;
        OnSpellShieldConsumed.Raise();
        return false;
    }

    // A handler on the way may bring on another hit (the counter-blast kills a volatile elite), and that one may be
    // fatal.
    if (hit.Damage > 0.0f) {
        const float unabsorbed = AbsorbWithShield(_vitals.Mitigate(hit.Damage));
        if (unabsorbed > 0.0f && !IsDead()) {
            LoseHealth(unabsorbed);
        }
    }
    // The death may already have been claimed by a nested hit. The second check then keeps crowd
    // control off a champion who is already dead.
    if (_vitals.ClaimDeath()) {
        OnPlayerDied.Raise();
    } else if (!IsDead()) {
        ApplyCrowdControl(hit, playerPosition);
    }
    return true;
}

bool ZarnCombatLogic::TryTakeDamage(float rawAmount, bool canTriggerPerfectDash) {
    return TryApplyEnemyHit(PlayerHitEffect::SimpleDamage(rawAmount, canTriggerPerfectDash));
}

void ZarnCombatLogic::RewardPerfectDash() {
    _attacks.Empower();
    _massacre.RegisterPerfectDash();
    if (_doom.OnPerfectDash()) {
        // The refund is a share of the whole cooldown, not of what is left: 0.6 of a 1.3 s
        // cooldown takes off 0.78 s.
        _dash.RefundCooldown(DoomEngineDashRefund);
    }
    OnPerfectDashTriggered.Raise();
}

float ZarnCombatLogic::AbsorbWithShield(float damage) {
    // The absorbed amount is fixed before any event is raised, so a handler that brings on another
    // hit cannot change what this one lets through.
    const float absorbed = _vitals.Absorb(damage);
    if (_vitals.TryTriggerAegis(absorbed)) {
        OnUmbralAegisBlast.Raise(EffectiveGlobalDamageMult() *
                                 (AegisBaseDamage + AegisDamagePerAbilityPower * _stats.AbilityPower()));
    }
    if (_vitals.DropShieldIfSpent()) {
        OnShieldDeactivated.Raise();
    }
    return damage - absorbed;
}

void ZarnCombatLogic::LoseHealth(float damage) {
    _vitals.LoseHp(damage);
    // Judged on what got past mitigation and the ward: with 1000 maximum health, a loss of 120 is
    // already heavy. Without Reckless Frenzy stacks the doom added is 0.
    if (damage >= HeavyHitShareOfMaxHp * _stats.MaxHp()) {
        _massacre.OnHeavyDamageTaken();
        _doom.AddDoom(ByStacks(_augments.RecklessFrenzyStacks, {0.0f, 0.15f, 0.24f}));
    }
    OnPlayerDamaged.Raise(damage);
}

void ZarnCombatLogic::ApplyCrowdControl(const PlayerHitEffect& hit, Vec2 playerPosition) {
    std::optional<float> seconds;
    switch (hit.CcKind) {
    case PlayerCcKind::None: break;
    case PlayerCcKind::Slow: seconds = _crowdControl.Slow(hit); break;
    case PlayerCcKind::Knockback: seconds = _crowdControl.KnockBack(hit); break;
    case PlayerCcKind::Fear: seconds = _crowdControl.Fear(hit, playerPosition); break;
    case PlayerCcKind::KnockUp: seconds = _crowdControl.KnockUp(hit); break;
    }
    // No duration means that the control did not take hold, so there is no interruption, event or
    // shove.
    if (!seconds) {
        return;
    }
    const bool isHard = hit.CcKind == PlayerCcKind::Fear || hit.CcKind == PlayerCcKind::KnockUp;
    // Only fear and knock-up break a windup; a slow or a knockback lets the pending hit land.
    if (isHard) {
        _windup.Stop();
    }
    OnPlayerCrowdControlled.Raise(hit.CcKind, *seconds);
    // The shove of a fear or a knock-up goes unannounced, after the news of the control itself.
    if (isHard) {
        _crowdControl.Shove(hit);
    }
}

std::optional<BasicAttackRequest> ZarnCombatLogic::TryStartBasicAttack(Vec2 aimDirection, bool isFreshPress) {
    // A dash lifts the windup and recovery checks, because the strike claim below decides instead.
    // These refusals come first, so that a refused attack does not spend the claim.
    if (IsIncapacitated() || IsRDiving() || (!IsDashing() && (IsInWindup() || _attacks.IsRecovering()))) {
        return std::nullopt;
    }
    const bool isDashStrike = _dash.TryClaimStrike(isFreshPress);
    // Asked again after the claim, which may have cut the dash short. If the dash is still
    // running, the press came too early or was merely held, and no attack starts.
    if (IsDashing()) {
        return std::nullopt;
    }
    const auto [request, windupSeconds] = _attacks.Begin(aimDirection, isDashStrike, CurrentPower());
    BeginWindup(request, windupSeconds);
    return request;
}

std::optional<SpellCastRequest> ZarnCombatLogic::TryCastSpell(int slot, Vec2 targetPoint) {
    if (IsIncapacitated() || IsRDiving() || !SpellSlots::IsValid(slot)) {
        return std::nullopt;
    }
    // The recast comes before the cooldown check, since R's cooldown may still be running from the
    // first cast. It also comes before the windup and dash checks, because the dive breaks both
    // off. When no recast is open, R goes on as an ordinary cast.
    if (slot == SpellSlots::R && CanRecastR()) {
        return CastDive(targetPoint);
    }
    // The ward is the panic button: it goes up at once, in the middle of anything.
    const bool isWard = slot == SpellSlots::W;
    if (_spells.CooldownRemaining(slot) > 0.0f || (!isWard && (IsInWindup() || IsDashing()))) {
        return std::nullopt;
    }

    SpellCastRequest request = _spells.Cast(slot, targetPoint, CurrentPower());
    // Cooldown and doom are spent at the press, not at the landing, so a windup broken off later
    // gives neither back. W leaves the pending slot alone, and an attack already winding up still
    // lands.
    request.TriggersFear = _doom.ConsumeDoomForFear();
    if (isWard) {
        _vitals.RaiseShield(_spells.WShieldPoints(), SpellBook::WShieldDuration);
        OnSpellImpactReady.Raise(request);
    } else {
        BeginWindup(request, SpellWindupSeconds);
    }
    return request;
}

SpellCastRequest ZarnCombatLogic::CastDive(Vec2 targetPoint) {
    // Must come before BeginDive, because it also ends any dive under way and would end the new
    // one.
    InterruptForMovement();
    _dive.BeginDive();
    SpellCastRequest request = _spells.Dive(targetPoint, CurrentPower(), RChainResetsUsed());
    request.TriggersFear = _doom.ConsumeDoomForFear();
    OnSpellImpactReady.Raise(request);
    return request;
}

std::optional<SpellCastRequest> ZarnCombatLogic::BufferOrTryCastSpell(int slot, Vec2 targetPoint) {
    const auto request = TryCastSpell(slot, targetPoint);
    // A slot that does not exist is never held, since no retry could succeed.
    if (!request && SpellSlots::IsValid(slot) && !IsDead()) {
        _inputBuffer.Hold({slot, targetPoint});
    }
    return request;
}

float ZarnCombatLogic::GetSpellCooldownRemaining(int slot) const {
    return SpellSlots::IsValid(slot) ? _spells.CooldownRemaining(slot) : 0.0f;
}

float ZarnCombatLogic::GetSpellCooldownTotal(int slot) const {
    return SpellSlots::IsValid(slot) ? std::max(MinReportedCooldown, _spells.CooldownTotal(slot)) : 1.0f;
}

void ZarnCombatLogic::ReduceSpellCooldown(int slot, float seconds) {
    // Zero and negative amounts are ignored, so this cannot lengthen a cooldown.
    if (SpellSlots::IsValid(slot) && seconds > 0.0f) {
        _spells.ReduceCooldown(slot, seconds);
    }
}

void ZarnCombatLogic::SyncRDiveInvulnDuration(float duration) {
    _dive.ExtendInvulnerability(duration);
    _dash.ExtendInvulnerability(duration);
}

bool ZarnCombatLogic::TryDash(Vec2 direction) {
    // A dive is no obstacle here: the dash ends it. Only death, a blast leap, hard crowd control
    // or the cooldown refuses.
    if (IsIncapacitated() || _dash.CooldownRemaining() > 0.0f) {
        return false;
    }
    InterruptForMovement();
    _attacks.CancelRecovery();
    _dash.Begin(direction);
    OnDashStarted.Raise(DashDirection());
    return true;
}

bool ZarnCombatLogic::BufferOrTryDash(Vec2 direction) {
    const bool started = TryDash(direction);
    if (!started && !IsDead()) {
        _inputBuffer.Hold({std::nullopt, direction});
    }
    return started;
}

void ZarnCombatLogic::BeginBlastLeap(Vec2 launchDirection, float duration) {
    // Crowd control is not checked, so a feared or knocked-up champion is launched too. The
    // direction is stored in the dash, which is why DashDirection covers leaps.
    if (IsDead()) {
        return;
    }
    InterruptForMovement();
    _dash.Face(launchDirection);
    _blastLeap.Start(std::max(MinBlastLeapSeconds, duration));
}

void ZarnCombatLogic::InterruptForMovement() {
    _windup.Stop();
    _dash.Stop();
    _dive.EndDive();
    _crowdControl.StopKnockback();
}

void ZarnCombatLogic::BeginWindup(const PendingHit& hit, float seconds) {
    _pending = hit;
    _windup.Start(seconds);
}

void ZarnCombatLogic::LandPendingHit() {
    if (const auto* attack = std::get_if<BasicAttackRequest>(&_pending)) {
        OnAttackImpactReady.Raise(*attack);
        return;
    }
    const auto& spell = std::get<SpellCastRequest>(_pending);
    if (spell.SpellSlot == SpellSlots::R) {
        // The recast is opened before the event, so a handler that reports kills finds the dive
        // chain already in that state.
        _dive.Open();
    }
    OnSpellImpactReady.Raise(spell);
}

void ZarnCombatLogic::RetryBufferedPress() {
    const auto press = _inputBuffer.Held();
    if (!press) {
        return;
    }
    // An entry without a slot is a dash. Retries use the plain Try methods, so a failed one does
    // not hold the press anew, and it stays in the buffer until it succeeds, runs out or is
    // replaced.
    if (!press->SpellSlot) {
        if (TryDash(press->Aim)) {
            _inputBuffer.Clear();
            OnBufferedDashStarted.Raise(press->Aim);
        }
    } else if (const auto request = TryCastSpell(*press->SpellSlot, press->Aim)) {
        _inputBuffer.Clear();
        OnBufferedSpellStarted.Raise(*request);
    }
}

void ZarnCombatLogic::NotifyEnemyKilled(const SlainEnemy& enemy) {
    _massacre.RegisterKill(enemy.IsElite, enemy.IsBoss);
    _dive.NotifyKill(MaxRChainResets());
    if (enemy.WasFeared) {
        _doom.AddDoom(FearedKillDoom);
    }
    // Each qualifying kill replaces the buff and restarts its 3 s instead of adding to it. One
    // stack gives 6% move speed and 8 haste.
    if (const int stacks = _augments.PanicHarvestStacks; stacks > 0 && (enemy.WasFeared || enemy.WasGloomed)) {
        const float moveSpeed = ByStacks(stacks, {0.0f, 0.06f, 0.10f, 0.14f});
        const float haste = ByStacks(stacks, {0.0f, 8.0f, 14.0f, 20.0f});
        _panicHarvest.Grant(PanicHarvestSeconds,
                            {{StatType::MoveSpeed, moveSpeed, true}, {StatType::AbilityHaste, haste}});
    }
}

void ZarnCombatLogic::OnGloomDetonated(int hopIndex) {
    _doom.OnGloomDetonated(hopIndex);
    _massacre.RegisterGloomDetonation(hopIndex);
    _spells.RefundForDetonation(hopIndex);
    _vitals.SiphonFromDetonation(hopIndex);
}

void ZarnCombatLogic::NotifyMultiHitSpell(int enemiesHit) {
    // Three enemies are enough, and more add nothing extra: with one stack the gain is 0.04
    // whether 3 or 10 are hit.
    if (enemiesHit >= CreepingDreadMinEnemies) {
        _doom.AddDoom(ByStacks(_augments.CreepingDreadStacks, {0.0f, 0.04f, 0.07f, 0.10f}));
    }
}

} // namespace Tarnwick::Core
