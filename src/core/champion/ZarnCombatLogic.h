#pragma once

#include "base/Signal.h"
#include "core/champion/BasicAttackChain.h"
#include "core/champion/ChampionStats.h"
#include "core/champion/ChampionVitals.h"
#include "core/champion/CombatRequests.h"
#include "core/champion/CrowdControlState.h"
#include "core/champion/DiveChain.h"
#include "core/champion/DoomGloomSystem.h"
#include "core/champion/InputBuffer.h"
#include "core/champion/MassacreComboSystem.h"
#include "core/champion/ShadowDash.h"
#include "core/champion/SpellBook.h"
#include "core/champion/ZarnAugmentFlags.h"
#include "core/horde/PlayerHitEffect.h"

#include <optional>
#include <variant>

namespace Tarnwick::Core {

/// What an enemy was when it died.
struct SlainEnemy {
    bool WasFeared = false;
    bool IsElite = false;
    bool IsBoss = false; ///< Mini-bosses too.
    bool WasGloomed = false;
};

/// The champion's combat rules. They move nothing and hit nobody: they decide what may start, run its timers, and
/// describe what lands. The parts each keep their own state; this class settles how they bear on one another and raises
/// the events.
///
/// Events are raised in the middle of the operation that causes them, and a handler may call back in.
class ZarnCombatLogic {
public:
    static constexpr float DashDuration = ShadowDash::Duration;
    static constexpr float DashStrikeWindowDuration = ShadowDash::StrikeWindowDuration;
    static constexpr float DashStrikeMinDashProgress = ShadowDash::StrikeMinProgress;
    static constexpr float InputBufferDuration = InputBuffer::Duration;
    static constexpr float HardCcGraceDuration = CrowdControlState::HardCcGraceDuration;
    static constexpr float SpellWShieldPerRank = SpellBook::WShieldPerRank;
    static constexpr float SpellWDamagePerRank = SpellBook::WDamagePerRank;
    static constexpr float SpellRDiveDamagePerRank = SpellBook::RDiveDamagePerRank;
    static constexpr float TripleSorrowindSideDamageMult = 0.58f;
    static constexpr float ShadowVolleyBoltDamageMult = BasicAttackChain::ShadowVolleyBoltDamageMult;
    static constexpr auto BaseSpellCooldowns = SpellBook::BaseSpellCooldowns;

    /// The sheet must outlive the rules.
    explicit ZarnCombatLogic(ChampionStats& stats);
    ZarnCombatLogic(const ZarnCombatLogic&) = delete;
    ZarnCombatLogic& operator=(const ZarnCombatLogic&) = delete;

    ChampionStats& Stats() { return _stats; }
    const ChampionStats& Stats() const { return _stats; }
    DoomGloomSystem& Doom() { return _doom; }
    const DoomGloomSystem& Doom() const { return _doom; }
    /// Ticking the combo and applying its buffs is left to the run, which knows when decay is paused.
    MassacreComboSystem& Massacre() { return _massacre; }
    const MassacreComboSystem& Massacre() const { return _massacre; }
    ZarnAugmentFlags& Augments() { return _augments; }
    const ZarnAugmentFlags& Augments() const { return _augments; }

    /// Clear the sheet's modifiers first: health is filled to the maximum as it then stands.
    void ResetRun();
    /// Does nothing while dead.
    void Tick(float dt);

    // Health

    float CurrentHp() const { return _vitals.Hp(); }
    float CurrentShield() const { return _vitals.Shield(); }
    float ShieldRemaining() const { return _vitals.ShieldRemaining(); }
    bool IsDead() const { return _vitals.IsDead(); }
    bool IsInvulnerable() const { return _dash.IsInvulnerable() || _dive.IsInvulnerable() || IsBlastLeaping(); }

    /// True when the hit was taken; false when it was empty, dodged or blocked by the spell shield.
    bool TryApplyEnemyHit(const PlayerHitEffect& hit, Vec2 playerPosition = {});
    bool TryTakeDamage(float rawAmount, bool canTriggerPerfectDash);
    /// Only ResetRun brings back the dead: these two do not.
    void Heal(float amount) { _vitals.Heal(amount); }
    /// A gain in maximum health heals by as much; a loss only caps.
    void SyncMaxHpAfterStatChange(float previousMaxHp) { _vitals.SyncMaxHp(previousMaxHp); }

    // Crowd control

    bool IsHardCrowdControlled() const { return _crowdControl.IsHard(); }
    float SlowRemaining() const { return _crowdControl.SlowRemaining(); }
    float SlowMultiplier() const { return _crowdControl.SlowMultiplier(); }
    float FearRemaining() const { return _crowdControl.FearRemaining(); }
    Vec2 FearDirection() const { return _crowdControl.FearDirection(); }
    float KnockUpRemaining() const { return _crowdControl.KnockUpRemaining(); }
    float KnockUpDuration() const { return _crowdControl.KnockUpDuration(); }
    float HardCcGraceRemaining() const { return _crowdControl.GraceRemaining(); }
    Vec2 KnockbackVelocity2D() const { return _crowdControl.KnockbackVelocity(); }

    // Strength

    float EffectiveAreaMult() const { return _augments.BonusAreaMult * _massacre.AreaMultiplier(); }
    float EffectiveGlobalDamageMult() const { return _augments.BonusDamageMult * RecklessFrenzyDamageMult(); }
    float RecklessFrenzyDamageMult() const;
    int TempoStacks() const { return _attacks.TempoStacks(); }
    bool IsPanicHarvestActive() const { return _panicHarvest.IsActive(); }
    bool IsSlipstreamActive() const { return _dash.IsSlipstreamActive(); }

    // Attacks and spells

    bool IsInWindup() const { return _windup.IsRunning(); }
    bool IsInBasicWindup() const { return IsInWindup() && std::holds_alternative<BasicAttackRequest>(_pending); }
    bool HasEmpoweredPassiveAttack() const { return _attacks.IsEmpowered(); }
    /// For a slot that does not exist, 0 of 1.
    float GetSpellCooldownRemaining(int slot) const;
    float GetSpellCooldownTotal(int slot) const;

    /// `isFreshPress` is false while the button is merely held. The attack lands through OnAttackImpactReady.
    std::optional<BasicAttackRequest> TryStartBasicAttack(Vec2 aimDirection, bool isFreshPress = true);
    /// `targetPoint` is an offset from the champion. The spell lands through OnSpellImpactReady.
    std::optional<SpellCastRequest> TryCastSpell(int slot, Vec2 targetPoint);
    /// A refused press is retried for a moment, unless a later one replaces it.
    std::optional<SpellCastRequest> BufferOrTryCastSpell(int slot, Vec2 targetPoint);
    void ReduceSpellCooldown(int slot, float seconds);

    // The dive of R

    bool CanRecastR() const { return _dive.CanRecast() && RChainResetsUsed() <= MaxRChainResets(); }
    bool IsRDiving() const { return _dive.IsDiving(); }
    int RChainResetsUsed() const { return _dive.ResetsUsed(); }
    int MaxRChainResets() const { return _augments.RelentlessSurge ? 5 : 3; }

    /// Makes the invulnerability last at least as long as the flight.
    void SyncRDiveInvulnDuration(float duration);
    /// The champion has landed, and may act again.
    void EndRDive() { _dive.EndDive(); }

    // Dash and leap

    bool IsDashing() const { return _dash.IsDashing(); }
    bool IsBlastLeaping() const { return _blastLeap.IsRunning(); }
    /// Of the current or the last dash or leap.
    Vec2 DashDirection() const { return _dash.Direction(); }
    float DashSpeed() const { return _dash.Speed(); }
    float GetDashCooldownRemaining() const { return _dash.CooldownRemaining(); }
    float GetDashCooldownTotal() const { return _dash.CooldownTotal(); }

    /// Cancels a windup or a dive. Without a direction it repeats the last.
    bool TryDash(Vec2 direction);
    bool BufferOrTryDash(Vec2 direction);
    /// Until it ends the champion is invulnerable and can do nothing.
    void BeginBlastLeap(Vec2 launchDirection, float duration = 0.28f);

    // What the champion's hits feed back

    void NotifyEnemyKilled(const SlainEnemy& enemy);
    /// Hop 0 is the mark that was struck; the rest are its chain.
    void OnGloomDetonated(int hopIndex = 0);
    void NotifyMultiHitSpell(int enemiesHit);

    /// An item will block the next hit that is not a hazard's tick. The run sets it; a blocked hit clears it.
    bool HasSpellShieldAvailable = false;

    Signal<> OnSpellShieldConsumed;
    Signal<BasicAttackRequest> OnAttackImpactReady;
    /// At once for W and the dive, at the end of the windup for the rest.
    Signal<SpellCastRequest> OnSpellImpactReady;
    /// With the unit direction.
    Signal<Vec2> OnDashStarted;
    /// After OnDashStarted, with the direction as it was pressed.
    Signal<Vec2> OnBufferedDashStarted;
    Signal<SpellCastRequest> OnBufferedSpellStarted;
    Signal<> OnPerfectDashTriggered;
    /// With the seconds it lasts.
    Signal<PlayerCcKind, float> OnPlayerCrowdControlled;
    /// With the damage that got past armour and shield.
    Signal<float> OnPlayerDamaged;
    /// The shield of W broke, or expired with points left.
    Signal<> OnShieldDeactivated;
    /// With the damage of the blast.
    Signal<float> OnUmbralAegisBlast;
    /// Once for each death.
    Signal<> OnPlayerDied;

private:
    using PendingHit = std::variant<BasicAttackRequest, SpellCastRequest>;

    bool IsIncapacitated() const { return IsDead() || IsBlastLeaping() || IsHardCrowdControlled(); }
    AttackPower CurrentPower() const;

    void BeginWindup(const PendingHit& hit, float seconds);
    void LandPendingHit();
    void RetryBufferedPress();
    SpellCastRequest CastDive(Vec2 targetPoint);
    /// What a dash, a dive and a leap all break off.
    void InterruptForMovement();

    void RewardPerfectDash();
    float AbsorbWithShield(float damage);
    void LoseHealth(float damage);
    void ApplyCrowdControl(const PlayerHitEffect& hit, Vec2 playerPosition);

    ChampionStats& _stats;
    DoomGloomSystem _doom;
    MassacreComboSystem _massacre;
    ZarnAugmentFlags _augments;
    ChampionVitals _vitals;
    CrowdControlState _crowdControl;
    SpellBook _spells;
    DiveChain _dive;
    ShadowDash _dash;
    BasicAttackChain _attacks;
    InputBuffer _inputBuffer;
    TimedStatBuff _panicHarvest;
    Countdown _blastLeap;
    Countdown _windup;
    PendingHit _pending; ///< What lands if the windup runs out.
};

} // namespace Tarnwick::Core
