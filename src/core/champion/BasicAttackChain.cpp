/*
 * Turns each basic attack into a request with its damage, radius and flags, and keeps the
 * three-step combo, the recovery and the Tempo stacks between swings. Begin picks the kind of
 * attack from the current combo step, adds a Tempo stack, sets the strength, and only then
 * advances the combo and starts the timers. Tick must run as time passes, or the combo never
 * lapses and the recovery never ends.
 */
#include "core/champion/BasicAttackChain.h"

#include "core/champion/MassacreComboSystem.h"
#include "core/champion/ZarnAugmentFlags.h"

#include <utility>

namespace Tarnwick::Core {

namespace {

struct Hit {
    float BaseDamage;
    float PerAbilityPower;
    float Radius;

    // OpeningHit at 100 ability power deals 19 + 0.22 * 100 = 41, before any multiplier.
    float Damage(const AttackPower& power) const { return BaseDamage + PerAbilityPower * power.AbilityPower; }
};

constexpr Hit OpeningHit{19.0f, 0.22f, 1.15f};
constexpr Hit FinishingHit{28.0f, 0.3f, 1.15f};
constexpr Hit DashStrike{32.0f, 0.35f, 4.0f};
constexpr Hit ShadowCleave{42.0f, 0.44f, 4.4f};

constexpr float CrescentDamageMult = 1.2f;
constexpr float CrescentRadius = 2.5f;
constexpr float OverchargedDamageMult = 1.24f;
constexpr float OverchargedRadiusMult = 1.2f;
constexpr float DashStrikeDamagePerRank = 0.12f;

/// At attack speed 1. Both start with the swing.
struct Timing {
    float Windup;
    float Recovery;
};

constexpr Timing OrdinaryTiming{0.1f, 0.26f};
constexpr Timing DashStrikeTiming{0.06f, 0.22f};
// Bounds the divisor in Begin, so a slowed champion's ordinary windup is at most 0.1 / 0.6, about
// 0.17 seconds.
constexpr float MinAttackSpeed = 0.6f;

constexpr int ComboLength = 3;
constexpr float ComboSeconds = 1.0f;
constexpr int MaxTempoStacks = 6;
constexpr float TempoSeconds = 2.5f;

} // namespace

BasicAttackChain::BasicAttackChain(ChampionStats& stats, const ZarnAugmentFlags& augments,
                                   const MassacreComboSystem& massacre)
    : _stats(stats), _augments(augments), _massacre(massacre), _tempo(stats, "TempoBuff") {}

void BasicAttackChain::Reset() {
    _comboIndex = 0;
    _comboLife.Stop();
    _recovery.Stop();
    _empowered = false;
    _tempo.Clear();
}

void BasicAttackChain::Tick(float dt) {
    _tempo.Tick(dt);
    _recovery.Tick(dt);
    // A second without a new swing drops the combo back to its opening hit.
    if (_comboLife.Tick(dt)) {
        _comboIndex = 0;
    }
}

BasicAttackChain::Swing BasicAttackChain::Begin(Vec2 aim, bool isDashStrike, const AttackPower& power) {
    BasicAttackRequest request = ChooseAttack(isDashStrike);
    request.Direction = AimDirection(aim);
    SetStrength(request, BuildTempo(), power);

    // Dash strikes advance the combo too, so one made on the last step uses up the finisher and
    // wraps to 0.
    _comboIndex = (_comboIndex + 1) % ComboLength;
    _comboLife.Start(ComboSeconds);
    // Read only now, so that the Tempo stack just gained already speeds up this swing.
    const float attackSpeed = std::max(MinAttackSpeed, _stats.AttackSpeed());
    const Timing timing = isDashStrike ? DashStrikeTiming : OrdinaryTiming;
    _recovery.Start(timing.Recovery / attackSpeed);
    return {request, timing.Windup / attackSpeed};
}

BasicAttackRequest BasicAttackChain::ChooseAttack(bool isDashStrike) {
    const bool isFinisher = _comboIndex == ComboLength - 1 && !isDashStrike;
    // The exchange stands first so that it runs on each attack and spends the charge. Behind the
    // finisher test, short-circuiting would skip it on an overcharged finisher and leave the
    // charge for a later swing.
    const bool isCleave = std::exchange(_empowered, false) || (isFinisher && _augments.OverchargedCleave);
    return {
        .ComboIndex = _comboIndex,
        .AppliesGloom = isFinisher || isDashStrike || isCleave,
        .IsEmpoweredPassiveCleave = isCleave,
        .IsDashStrike = isDashStrike,
        .IsOverdriveCrescent = isFinisher && !isCleave && _massacre.CurrentTier() >= MassacreComboSystem::OverdriveTier,
        .TriggersShadowVolley = isFinisher && _augments.ShadowVolley,
    };
}

void BasicAttackChain::SetStrength(BasicAttackRequest& request, float tempoScale, const AttackPower& power) const {
    float damage = 0.0f;
    // The order of the branches decides between overlapping flags: an empowered dash strike has
    // both set and gets the cleave's numbers.
    if (request.IsEmpoweredPassiveCleave) {
        const bool overcharged = _augments.OverchargedCleave;
        damage = ShadowCleave.Damage(power) * (overcharged ? OverchargedDamageMult : 1.0f);
        request.Radius = ShadowCleave.Radius * power.AreaMult * (overcharged ? OverchargedRadiusMult : 1.0f);
    } else if (request.IsDashStrike) {
        // Rank 1 adds nothing and rank 3 adds 0.24. The bonuses are summed before they multiply
        // the hit.
        const float rankBonus = DashStrikeDamagePerRank * static_cast<float>(_augments.DashRank - 1);
        const float slipstreamBonus = ByStacks(_augments.SlipstreamBlinkStacks, {0.0f, 0.18f, 0.32f, 0.45f});
        damage = (1.0f + rankBonus + slipstreamBonus) * DashStrike.Damage(power);
        request.Radius = DashStrike.Radius * power.AreaMult;
    } else if (request.IsOverdriveCrescent) {
        damage = CrescentDamageMult * FinishingHit.Damage(power);
        request.Radius = CrescentRadius * power.AreaMult;
    } else {
        // Dash strikes were handled above, so the last combo step here is a true finisher. Plain
        // hits keep their fixed radius, without AreaMult.
        const Hit& hit = request.ComboIndex == ComboLength - 1 ? FinishingHit : OpeningHit;
        damage = hit.Damage(power);
        request.Radius = hit.Radius;
    }

    request.Damage = tempoScale * damage * power.DamageMult;
    if (request.TriggersShadowVolley) {
        // Built from the plain finishing hit rather than request.Damage, so a cleave or crescent
        // on the same swing does not raise the bolts.
        request.ShadowVolleyBoltDamage =
            tempoScale * FinishingHit.Damage(power) * power.DamageMult * ShadowVolleyBoltDamageMult;
    }
}

float BasicAttackChain::BuildTempo() {
    const int cadence = _augments.TempoCadenceStacks;
    if (cadence <= 0) {
        return 1.0f;
    }
    // Counts this swing before its bonus is worked out, so the very first one already profits.
    _tempoStacks = std::min(MaxTempoStacks, TempoStacks() + 1);
    const auto stacks = static_cast<float>(_tempoStacks);
    // Passes the bonus for the whole stack count, not just the step gained.
    _tempo.Grant(TempoSeconds, {{StatType::AttackSpeed, ByStacks(cadence, {0.0f, 0.035f, 0.06f, 0.085f}) * stacks}});
    // At 0.05 per stack, the full six stacks give a damage factor of 1.3.
    return 1.0f + ByStacks(cadence, {0.0f, 0.03f, 0.05f, 0.07f}) * stacks;
}

} // namespace Tarnwick::Core
