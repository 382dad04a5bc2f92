/*
 * Keeps one constant row per attack kind, saying where the aim locks, what the ground shows, which
 * action follows and what strike is raised, and picks the kind an enemy uses next. Small constexpr
 * builders fill the shapes that rows share. EnemyAttacks calls SelectAttackKind as a wind-up
 * starts, keeps the kind on the agent, and reads the same row again through Of when the wind-up
 * ends. The table never changes at run time; the only state touched is the agent's own
 * BossPatternIndex.
 */
#include "core/horde/EnemyAttackProfile.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Core {
namespace {

using enum EnemyAttackKind;

// Without a theme the field stays empty, and DescribeWarning falls back to the theme of the
// attacker's archetype.
constexpr AttackWarning Circle(float radius, std::optional<EnemyVfxTheme> theme = std::nullopt) {
    return {.Shape = EnemyTelegraphShape::Circle, .Area = {.Radius = radius}, .Theme = theme};
}

constexpr AttackWarning Line(float length, float width) {
    return {.Shape = EnemyTelegraphShape::Line, .Area = {.Length = length, .Width = width}};
}

// The reach travels in Radius, not Length, so a reader of a cone's area must look there.
constexpr AttackWarning Cone(float reach, float angleDeg) {
    return {.Shape = EnemyTelegraphShape::Cone, .Area = {.Radius = reach, .ConeAngleDeg = angleDeg}};
}

// Param carries the speed, so speed times seconds is the nominal reach. For BossCharge that is 28
// * 0.34 = 9.52, a little short of its 10.5 warning line.
constexpr AttackAction Dash(float speed, float seconds) {
    return {.State = EnemyActionState::Dashing, .Seconds = seconds, .Param = speed};
}

// Everything not named keeps its default: full damage, no crowd control and no knockback.
constexpr AttackStrike Round(StrikeTarget target, float radius) {
    return {.Target = target, .Area = {.Radius = radius}};
}

// Length repeats the reach because TargetOf moves an Ahead strike forward by Length: with a reach
// of 4.2 the event is placed 4.2 in front of the attacker. The knockback speed is separate from
// the kind of crowd control, so EffectOf fills in a push even when ccKind is None.
constexpr AttackStrike Cleave(float reach, float angleDeg, PlayerCcKind ccKind) {
    return {.Target = StrikeTarget::Ahead,
            .Area = {.Radius = reach, .Length = reach, .ConeAngleDeg = angleDeg},
            .CcKind = ccKind,
            .KnockbackSpeed = 10.0f};
}

// Self as the target is what makes EffectOf push the champion away from the attacker instead of
// along its facing. The radius equals the 5.4 circle that both rows using this warn with.
constexpr AttackStrike Shockwave(float knockbackSpeed) {
    return {.Target = StrikeTarget::Self,
            .Area = {.Radius = 5.4f},
            .DamageFactor = 0.85f,
            .CcKind = PlayerCcKind::Knockback,
            .KnockbackSpeed = knockbackSpeed};
}

// Lands on the champion's position at release. FromBodyEdge adds the attacker's own radius, so a
// body of 0.75 gives a strike radius of 2.0.
constexpr AttackStrike Jab{.Target = StrikeTarget::Champion, .Area = {.Radius = 1.25f}, .FromBodyEdge = true};
// Length and width equal the Line(13.5, 2.4) warnings of the two rows that share it; change them
// together if the drawing is to keep matching.
constexpr AttackStrike Rift{.Target = StrikeTarget::Ahead, .Area = {.Radius = 2.4f, .Length = 13.5f, .Width = 2.4f}};

// Rows must stand in enum order, since Of uses the kind's value as the index. A row without a
// Warning announces no telegraph, one without a Strike raises no attack event on release, and one
// without an Action starts none.
constexpr std::array<EnemyAttackProfile, EnemyAttackKindCount> Profiles{{
    {.Kind = MeleeStrike, .Strike = Jab},
    {.Kind = CasterOrb, .Strike = Jab},
    {.Kind = SkitterDash, .Action = Dash(22.0f, 0.24f)},
    {.Kind = CannonMortar, .Aim = AttackAim::Lead, .Warning = Circle(3.1f), .Strike = Round(StrikeTarget::Aim, 3.1f)},
    {.Kind = GolemSlam, .Warning = Circle(4.3f), .Strike = Round(StrikeTarget::Champion, 4.3f)},
    {.Kind = BossCharge, .Warning = Line(10.5f, 2.8f), .Action = Dash(28.0f, 0.34f)},
    {.Kind = BossOrbNova, .Warning = Circle(5.5f), .Strike = Round(StrikeTarget::Champion, 4.5f)},
    {.Kind = BossSummon, .Warning = Circle(3.8f), .Strike = Jab},
    {.Kind = WolfPounce, .Warning = Line(8.0f, 1.6f), .Action = Dash(26.0f, 0.3f)},
    {.Kind = AcidSpit,
     .Aim = AttackAim::Lead,
     .Warning = Circle(2.7f, EnemyVfxTheme::ToxicAcid),
     .Strike = Round(StrikeTarget::Aim, 2.7f)},
    {.Kind = MechaCleave, .Warning = Cone(4.2f, 110.0f), .Strike = Cleave(4.2f, 110.0f, PlayerCcKind::Knockback)},
    {.Kind = MagmaSlam, .Warning = Circle(4.3f), .LeavesMagma = true, .Strike = Round(StrikeTarget::Self, 4.3f)},
    {.Kind = YshTarraBurrow,
     .Warning = Circle(3.8f),
     .Action = {.State = EnemyActionState::Burrowing, .Seconds = 1.55f}},
    {.Kind = YshTarraPreySeeker, .Strike = Jab},
    {.Kind = CorvessaCharge, .Warning = Line(13.0f, 2.1f), .Action = Dash(32.0f, 0.38f)},
    {.Kind = CorvessaChomp, .Warning = Cone(4.5f, 95.0f), .Strike = Cleave(4.5f, 95.0f, PlayerCcKind::None)},
    {.Kind = CorvessaScream, .Warning = Circle(5.4f), .Strike = Shockwave(15.0f)},
    {.Kind = OthMarrekFission, .Strike = Jab},
    {.Kind = OthMarrekQuarn, .Warning = Line(13.5f, 2.4f), .Strike = Rift},
    {.Kind = OthMarrekBeam,
     .Warning = Line(14.5f, 1.8f),
     .Action = {.State = EnemyActionState::ChannelingBeam, .Seconds = 0.85f, .Param = 14.5f, .Width = 1.8f},
     .Strike = AttackStrike{.Target = StrikeTarget::Ahead,
                            .Area = {.Radius = 1.8f, .Length = 14.5f, .Width = 1.8f},
                            .DamageFactor = BeamTickDamageFactor}},
    {.Kind = HaldruneLeap,
     .Aim = AttackAim::Landing,
     .Warning = Circle(3.2f),
     .Action = {.State = EnemyActionState::Leaping, .Seconds = 0.38f}},
    {.Kind = HaldruneHowl,
     .Warning = Circle(5.4f),
     .Strike = AttackStrike{.Target = StrikeTarget::Self,
                            .Area = {.Radius = 5.4f},
                            .DamageFactor = 0.75f,
                            .CcKind = PlayerCcKind::Fear,
                            .CcDuration = 0.6f}},
    {.Kind = DrevikDoubleDash, .Warning = Line(7.2f, 1.6f), .Action = Dash(27.0f, 0.25f)},
    {.Kind = DrevikTornado,
     .Warning = Line(14.0f, 2.1f),
     .Strike = AttackStrike{.Target = StrikeTarget::Ahead,
                            .Area = {.Radius = 1.15f, .Length = 14.0f, .Width = 2.1f},
                            .CcKind = PlayerCcKind::KnockUp,
                            .CcDuration = 0.45f}},
    {.Kind = DragonBreath,
     .Warning = Cone(10.5f, 75.0f),
     .Action = {.State = EnemyActionState::ChannelingCone, .Seconds = 0.85f, .Param = 10.5f, .Width = 75.0f},
     .Strike = AttackStrike{.Target = StrikeTarget::Ahead,
                            .Area = {.Radius = 10.5f, .Length = 10.5f, .ConeAngleDeg = 75.0f},
                            .DamageFactor = BreathTickDamageFactor}},
    {.Kind = DragonMeteor, .Aim = AttackAim::Lead, .Warning = Circle(3.1f), .Strike = Round(StrikeTarget::Aim, 3.1f)},
    {.Kind = DragonWingGust, .Warning = Circle(5.4f), .Strike = Shockwave(18.0f)},
    {.Kind = BaronAcidBarrage,
     .Aim = AttackAim::Lead,
     .Warning = Circle(2.7f, EnemyVfxTheme::ToxicAcid),
     .Strike = Round(StrikeTarget::Aim, 2.7f)},
    {.Kind = BaronTentacleSlam, .Warning = Line(13.5f, 2.4f), .Strike = Rift},
    {.Kind = BaronVoidSwarm, .Warning = Circle(5.5f), .Strike = Round(StrikeTarget::Champion, 4.8f)},
}};

// Also catches a row missing at the end: the unfilled last element would have the Kind of value 0,
// MeleeStrike, after a higher one, and the build would stop.
static_assert(std::ranges::is_sorted(Profiles, {}, &EnemyAttackProfile::Kind), "Profiles are indexed by their kind");

using AttackCycle = std::array<EnemyAttackKind, 3>;

// The order inside the braces is the order in which the attacks come. Kinds may serve several
// bosses, as CorvessaChomp does, so a change to such a row reaches all of them.
AttackCycle CycleOf(EnemyArchetypeId boss) {
    switch (boss) {
    case EnemyArchetypeId::MiniBossOrmivaneYshTarra: return {YshTarraBurrow, YshTarraPreySeeker, MechaCleave};
    case EnemyArchetypeId::MiniBossCorvessa: return {CorvessaCharge, CorvessaChomp, CorvessaScream};
    case EnemyArchetypeId::MiniBossOthMarrek: return {OthMarrekFission, OthMarrekQuarn, OthMarrekBeam};
    case EnemyArchetypeId::MiniBossHaldrune: return {HaldruneLeap, HaldruneHowl, WolfPounce};
    case EnemyArchetypeId::MiniBossDrevik: return {DrevikDoubleDash, DrevikTornado, CorvessaChomp};
    case EnemyArchetypeId::BossElementalDragon: return {DragonBreath, DragonMeteor, DragonWingGust};
    case EnemyArchetypeId::BossBaronGrummoth: return {BaronAcidBarrage, BaronTentacleSlam, BaronVoidSwarm};
    // Boss-tier archetypes without a case above share this cycle. Ordinary enemies do not get
    // here, because SelectAttackKind returns before asking.
    default: return {BossCharge, BossOrbNova, BossSummon};
    }
}

} // namespace

// The reference points into the constant table and stays valid for the whole run. A value outside
// the enum makes at() throw std::out_of_range.
const EnemyAttackProfile& EnemyAttackProfile::Of(EnemyAttackKind kind) {
    return Profiles.at(static_cast<std::size_t>(kind));
}

// Call it once per attack: for the boss tier each call moves the cycle on, so a second call just
// to look would skip an attack. The chosen kind is kept in PendingAttack for the release.
EnemyAttackKind SelectAttackKind(EnemySimAgent& agent) {
    if (!agent.Def.IsBossTier()) {
        return agent.Def.PrimaryAttack;
    }
    const AttackCycle cycle = CycleOf(agent.Def.Id);
    // The index is read before it is advanced and only grows; the remainder does the wrapping.
    // Indices 0, 1, 2, 3 give the first, second, third and again the first attack.
    return cycle[static_cast<std::size_t>(agent.BossPatternIndex++) % cycle.size()];
}

} // namespace Tarnwick::Core
