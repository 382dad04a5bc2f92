/*
 * Carries out attacks and spells at the moment they land: it deals the area hits, launches the
 * shots, and triggers the feedback and visuals that go with them. LandBasicAttack and LandSpell
 * each pick one handler from the request, and that handler measures everything from where the
 * champion's body is now, not where it was when the request was made. Shots that leave the
 * champion go through Fire, which checks for a wall at the muzzle, while cleaves, dash strikes and
 * zones find their centre through ReachableGround. Its methods are const and keep no progress
 * between calls, so the timing is up to the caller.
 */
#include "player/combat/AttackResolver.h"

#include "core/ArtBible.h"
#include "core/champion/ZarnCombatLogic.h"
#include "core/world/ArenaMapData.h"
#include "engine/scene/Transform.h"
#include "player/combat/ChampionCallbacks.h"
#include "player/combat/DelayedBlasts.h"
#include "player/combat/ImpactFeedback.h"
#include "player/projectiles/ProjectilePool.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"

#include <array>

namespace Tarnwick::Player {

namespace {

namespace ArtBible = Core::ArtBible;
namespace SpellSlots = Core::SpellSlots;
using Core::BasicAttackRequest;
using Core::SpellCastRequest;
using Palette = Core::Skins::SkinVfxPalette;
using Kind = PlayerProjectileKind;
using VFX::SlashStyle;

constexpr Impact CleaveImpact{.Trauma = 0.34f, .FovPunch = -2.6f, .Kick = 0.42f, .HitstopSeconds = 0.045f};
constexpr Impact DashStrikeImpact{.Trauma = 0.24f, .Kick = 0.3f};
constexpr Impact SorrowindImpact{.Trauma = 0.18f, .Kick = 0.25f};
constexpr Impact FearfulSorrowindImpact{.Trauma = 0.36f, .Kick = 0.25f};
constexpr Impact WardImpact{.Trauma = 0.3f, .FovPunch = -2.2f};
constexpr Impact FearfulWardImpact{.Trauma = 0.45f, .FovPunch = -3.2f, .HitstopSeconds = 0.05f};
constexpr Impact CometImpact{.Trauma = 0.24f, .Kick = 0.32f};
constexpr Impact DiveImpact{.Trauma = 0.58f, .FovPunch = -4.5f, .Kick = 0.75f, .HitstopSeconds = 0.06f};
constexpr Impact ShockwaveImpact{.Trauma = 0.45f, .FovPunch = -4.2f};

// Speed times lifetime gives the reach: 28 * 0.54 is about 15 metres. Changing either one alone
// changes the range too.
constexpr ProjectileShot Bolt{.Kind = Kind::BasicBolt, .Speed = 28.0f, .Radius = 1.0f, .Lifetime = 0.54f};
constexpr ProjectileShot ThirdBolt{.Kind = Kind::BasicBolt,
                                   .Speed = 28.0f,
                                   .Radius = 1.45f,
                                   .Lifetime = 0.54f,
                                   .Piercing = true,
                                   .Knockback = true,
                                   .KnockbackForce = 5.5f};
constexpr ProjectileShot VolleyBolt{
    .Kind = Kind::BasicBolt, .Speed = 28.0f, .Radius = 1.15f, .Lifetime = 0.52f, .Piercing = true};
// Crescent, Sorrowind and Comet name no radius here, because it comes with the request. Whoever
// fires one must set it first.
constexpr ProjectileShot Crescent{.Kind = Kind::OverdriveCrescent,
                                  .Speed = 32.0f,
                                  .Lifetime = 0.62f,
                                  .Piercing = true,
                                  .AppliesGloom = true,
                                  .Knockback = true,
                                  .KnockbackForce = 7.5f};
constexpr ProjectileShot Sorrowind{
    .Kind = Kind::SorrowindWaveQ, .Speed = 15.0f, .MaxSpeed = 40.0f, .Lifetime = 0.85f, .Piercing = true};
constexpr ProjectileShot Comet{
    .Kind = Kind::VorrakDiveR, .Speed = 35.0f, .Lifetime = 0.72f, .Piercing = true, .AppliesGloom = true};
constexpr ProjectileShot Echo{.Kind = Kind::QuorvelEcho, .Speed = 28.0f, .Radius = 1.1f, .Lifetime = 0.85f};

// Metres from the champion to where each leaves.
constexpr float BoltMuzzle = 0.7f;
constexpr float SorrowindMuzzle = 0.8f;
constexpr float CrescentMuzzle = 0.9f;
constexpr float CometMuzzle = 1.0f;

constexpr float CleaveReach = 2.4f;
constexpr float DashStrikeReach = 1.6f;
constexpr float MeleeWallClearance = 0.45f;
constexpr float PallRange = 15.0f;
constexpr float PallWallClearance = 0.65f;
constexpr float ShockwaveRadius = 6.5f;

// Combo indices start at 0, so 2 is the third attack.
constexpr int LastComboIndex = 2;
constexpr float VolleySpreadDegrees = 16.0f;
constexpr float SorrowindSpreadDegrees = 24.0f;
constexpr float SorrowindSideRadiusShare = 0.88f;

// Takes the shot by value, so the shared constants above stay as they are and each launch gets its
// own copy.
ProjectileShot Aimed(ProjectileShot shot, Vec3 direction, float damage, Color tint) {
    shot.Direction = direction;
    shot.Damage = damage;
    shot.Tint = tint;
    return shot;
}

// Turns only the direction. Fire works out the muzzle from that direction, so a turned shot also
// starts to the side and not just flies there.
ProjectileShot Turned(ProjectileShot shot, float yawDegrees) {
    shot.Direction = AngleAxis(yawDegrees, Axis::Up) * shot.Direction;
    return shot;
}

Color EmpoweredTint(const VFX::SkinVfxThemeSnapshot& theme) {
    return theme.Pick(ArtBible::DoomCyan, &Palette::EmpoweredColor);
}

} // namespace

AttackResolver::AttackResolver(const Links& links)
    : _body(links.Body), _map(links.Map), _logic(links.Logic), _theme(links.Theme), _callbacks(links.Callbacks),
      _feedback(links.Feedback), _projectiles(links.Projectiles), _blasts(links.Blasts) {}

// The order decides when several flags are set. An empowered dash strike lands as a cleave, which
// passes the dash flag on with its hit but does not pull enemies in.
void AttackResolver::LandBasicAttack(const BasicAttackRequest& attack) const {
    if (attack.IsEmpoweredPassiveCleave) {
        Cleave(attack);
    } else if (attack.IsDashStrike) {
        DashStrike(attack);
    } else if (attack.IsOverdriveCrescent) {
        FireCrescent(attack);
    } else {
        FireBolt(attack);
    }
}

void AttackResolver::Cleave(const BasicAttackRequest& attack) const {
    const Vec3 direction = ToWorld(attack.Direction);
    // The hit is centred ahead of the champion, or nearer if a wall is in the way, so the blow
    // does not land behind it.
    const Vec3 center = ReachableGround(attack.Direction * CleaveReach, MeleeWallClearance);
    _feedback.Play(CleaveImpact, direction);
    _callbacks.HitConesAndEnemies({
        .Position = center,
        .Direction = direction,
        .Radius = attack.Radius,
        .Damage = attack.Damage,
        .AppliesGloom = true,
        .IsEmpoweredBasic = true,
        .IsDashStrike = attack.IsDashStrike,
        .Knockback = true,
        .KnockbackForce = 12.5f,
    });
    // The arc is drawn close to the body, at 0.9 metres, while the hit is centred up to 2.4 metres
    // out.
    _callbacks.OnSlashArcVisual(Ahead(direction, 0.9f), direction, 2.0f * ArcScale(), SlashStyle::Empowered);
    _callbacks.OnBasicVisual(BasicVisual::Cleave, center);
    FireShadowVolley(attack);
}

void AttackResolver::DashStrike(const BasicAttackRequest& attack) const {
    const Vec3 direction = ToWorld(attack.Direction);
    const Vec3 center = ReachableGround(attack.Direction * DashStrikeReach, MeleeWallClearance);
    _feedback.Play(DashStrikeImpact, direction);
    // The pull reaches a tenth farther than the hit: an attack radius of 2 metres pulls from 2.2.
    // A dash strike is the one basic attack that never fires the shadow volley.
    _callbacks.OnPullEnemies(center, attack.Radius * 1.1f, 0.85f);
    _callbacks.HitConesAndEnemies({
        .Position = center,
        .Direction = direction,
        .Radius = attack.Radius,
        .Damage = attack.Damage,
        .AppliesGloom = true,
        .IsDashStrike = true,
        .Knockback = true,
        .KnockbackForce = 8.5f,
    });
    _callbacks.OnSlashArcVisual(Ahead(direction, 0.8f), direction, 1.75f * ArcScale(), SlashStyle::DashStrike);
    _callbacks.OnBasicVisual(BasicVisual::Cleave, center);
}

void AttackResolver::FireCrescent(const BasicAttackRequest& attack) const {
    const Vec3 direction = ToWorld(attack.Direction);
    ProjectileShot shot = Aimed(Crescent, direction, attack.Damage, EmpoweredTint(_theme));
    // Must be set before Fire, which passes the shot on as it stands.
    shot.Radius = attack.Radius;
    Fire(shot, CrescentMuzzle);
    FireShadowVolley(attack);
    _callbacks.OnSlashArcVisual(Ahead(direction, 0.7f), direction, 1.65f * ArcScale(), SlashStyle::Heavy);
    _callbacks.OnBasicVisual(BasicVisual::Crescent, Ahead(direction, 1.2f));
}

void AttackResolver::FireBolt(const BasicAttackRequest& attack) const {
    const Vec3 direction = ToWorld(attack.Direction);
    const bool isThird = attack.ComboIndex == LastComboIndex;
    const Color tint = isThird ? EmpoweredTint(_theme) : _theme.Pick(ArtBible::ShadowPurple, &Palette::BasicBoltColor);
    ProjectileShot shot = Aimed(isThird ? ThirdBolt : Bolt, direction, attack.Damage, tint);
    // Gloom follows the request for both kinds of bolt, whatever the constants say.
    shot.AppliesGloom = attack.AppliesGloom;
    Fire(shot, BoltMuzzle);
    FireShadowVolley(attack);
    // The combo index is cast straight to SlashStyle here and to BasicVisual below, so reordering
    // either enum would change what each step of the combo shows.
    _callbacks.OnSlashArcVisual(Ahead(direction, 0.6f), direction, (isThird ? 1.35f : 1.0f) * ArcScale(),
                                static_cast<SlashStyle>(attack.ComboIndex));
    _callbacks.OnBasicVisual(static_cast<BasicVisual>(attack.ComboIndex), Ahead(direction, 1.1f));
}

void AttackResolver::FireShadowVolley(const BasicAttackRequest& attack) const {
    // Both are needed: the request must ask for the volley, and the champion must own the augment.
    if (!attack.TriggersShadowVolley || !_logic.Augments().ShadowVolley) {
        return;
    }
    // A positive damage in the request wins. Zero or less means that none was given, and a fixed
    // share of the attack's own damage is used.
    const float damage = attack.ShadowVolleyBoltDamage > 0.0f
                             ? attack.ShadowVolleyBoltDamage
                             : attack.Damage * Core::ZarnCombatLogic::ShadowVolleyBoltDamageMult;
    const ProjectileShot shot = Aimed(VolleyBolt, ToWorld(attack.Direction), damage, EmpoweredTint(_theme));
    // Two bolts, 16 degrees to either side. The middle is left to the attack that set them off.
    Fire(Turned(shot, -VolleySpreadDegrees), BoltMuzzle);
    Fire(Turned(shot, VolleySpreadDegrees), BoltMuzzle);
}

void AttackResolver::LandSpell(const SpellCastRequest& spell) const {
    using Landing = void (AttackResolver::*)(const SpellCastRequest&) const;
    // Indexed by slot number, so the entries must keep the order of SpellSlots. Each handler takes
    // the whole request.
    static constexpr std::array<Landing, SpellSlots::Count> BySlot{
        &AttackResolver::FireSorrowind, &AttackResolver::BlastWard, &AttackResolver::PlacePall,
        &AttackResolver::FireComet};
    // The dive shares its slot with the comet and has to be picked out before the table is used. A
    // slot that is not valid does nothing.
    if (spell.SpellSlot == SpellSlots::R && spell.IsRecastDive) {
        LandDive(spell);
    } else if (SpellSlots::IsValid(spell.SpellSlot)) {
        (this->*BySlot[static_cast<std::size_t>(spell.SpellSlot)])(spell);
    }
}

void AttackResolver::FireSorrowind(const SpellCastRequest& spell) const {
    const Vec3 direction = ToWorld(spell.Direction);
    const Color tint = spell.TriggersFear ? _theme.Pick(ArtBible::DoomCyan, &Palette::FearColor)
                                          : _theme.Pick(ArtBible::ShadowPurple, &Palette::SpellQPrimary);
    ProjectileShot middle = Aimed(Sorrowind, direction, spell.Damage, tint);
    middle.Radius = spell.Radius;
    middle.TriggersFear = spell.TriggersFear;

    if (_logic.Augments().TripleSorrowind) {
        // Copied once the middle wave is complete, so the side waves inherit its radius, tint and
        // fear before they are weakened. A radius of 2 metres becomes 1.76.
        ProjectileShot side = middle;
        side.Radius *= SorrowindSideRadiusShare;
        side.Damage *= Core::ZarnCombatLogic::TripleSorrowindSideDamageMult;
        Fire(Turned(side, -SorrowindSpreadDegrees), SorrowindMuzzle);
        Fire(middle, SorrowindMuzzle);
        Fire(Turned(side, SorrowindSpreadDegrees), SorrowindMuzzle);
    } else {
        Fire(middle, SorrowindMuzzle);
    }
    // Played once per cast, so three waves do not shake the camera three times.
    _feedback.Play(spell.TriggersFear ? FearfulSorrowindImpact : SorrowindImpact, direction);
    _callbacks.OnSlashArcVisual(Ahead(direction, 0.8f), direction, 1.45f * ArcScale(), SlashStyle::Heavy);
    _callbacks.OnSpellVisual(SpellVisual::QCast, Ahead(direction, 1.5f), spell.TriggersFear);
}

void AttackResolver::BlastWard(const SpellCastRequest& spell) const {
    // The blast goes out all round the champion, so the feedback is given no direction.
    _feedback.Play(spell.TriggersFear ? FearfulWardImpact : WardImpact);
    _callbacks.HitConesAndEnemies({
        .Position = _body.Position(),
        .Direction = _body.Forward(),
        .Radius = spell.Radius,
        .Damage = spell.Damage,
        .TriggersFear = spell.TriggersFear,
        .IsSpell = true,
        .Knockback = true,
        .KnockbackForce = 14.5f,
        .SpellSlot = SpellSlots::W,
    });
    _callbacks.OnSpellVisual(SpellVisual::WBlast, _body.Position(), spell.TriggersFear);
}

void AttackResolver::PlacePall(const SpellCastRequest& spell) const {
    // The target point is used as an offset from the champion, not as a place in the world. One 20
    // metres away is first drawn in to 15 along the same line, and then stopped short of any wall.
    // Nothing is hit here; the zone gets the whole request and deals with the rest.
    _blasts.PlaceZone(ReachableGround(ClampLength(spell.TargetPoint, PallRange), PallWallClearance), spell);
}

void AttackResolver::FireComet(const SpellCastRequest& spell) const {
    const Vec3 direction = ToWorld(spell.Direction);
    ProjectileShot shot =
        Aimed(Comet, direction, spell.Damage, _theme.Pick(ArtBible::GloomMagenta, &Palette::SpellRCometColor));
    shot.Radius = spell.Radius;
    shot.TriggersFear = spell.TriggersFear;
    Fire(shot, CometMuzzle);
    // Feedback and launch visual play even when Fire has stopped the comet at a wall.
    _feedback.Play(CometImpact, direction);
    _callbacks.OnSpellVisual(SpellVisual::RCometLaunch, Ahead(direction, 1.4f), spell.TriggersFear);
}

// Centred on the body rather than on the request's target point, so it must be called once the
// dive has brought the champion to where he lands.
void AttackResolver::LandDive(const SpellCastRequest& spell) const {
    _feedback.Play(DiveImpact, _body.Forward());
    _callbacks.HitConesAndEnemies({
        .Position = _body.Position(),
        .Direction = _body.Forward(),
        .Radius = spell.Radius,
        .Damage = spell.Damage,
        .AppliesGloom = true,
        .TriggersFear = spell.TriggersFear,
        .IsSpell = true,
        .Knockback = true,
        .HeavyKnockback = true,
        .KnockbackForce = 16.0f,
        .SpellSlot = SpellSlots::R,
    });
    _callbacks.OnSpellVisual(SpellVisual::RDiveLanding, _body.Position(), spell.TriggersFear);
}

// No request comes with this one, so its radius and damage are worked out here from the champion's
// current stats. With 100 ability power and a bonus multiplier of 1 it deals 36 + 32 = 68. It
// reports itself as the W slot and borrows that spell's visual.
void AttackResolver::FireOverdriveShockwave() const {
    _feedback.Play(ShockwaveImpact);
    _callbacks.OnAreaHit({
        .Position = _body.Position(),
        .Direction = _body.Forward(),
        .Radius = ShockwaveRadius * _logic.EffectiveAreaMult(),
        .Damage = (36.0f + 0.32f * _logic.Stats().AbilityPower()) * _logic.Augments().BonusDamageMult,
        .AppliesGloom = true,
        .IsSpell = true,
        .Knockback = true,
        .KnockbackForce = 12.0f,
        .SpellSlot = SpellSlots::W,
    });
    _callbacks.OnSpellVisual(SpellVisual::WBlast, _body.Position(), true);
}

// Launched directly, because Fire would start the shot in front of the champion instead of at the
// given origin. Both points are flattened first, and the flight height is counted from the ground
// under the origin, so the heights passed in do not matter.
void AttackResolver::FireQuorvelEcho(Vec3 origin, Vec3 target, float damage) const {
    const Vec2 from = ToGround(origin);
    const Color tint = _theme.Pick(ArtBible::DoomCyan, &Palette::SpellQIgnite);
    _projectiles.Launch(Aimed(Echo, ToWorld(ToGround(target) - from), damage, tint),
                        ToWorld(from, _map.SampleHeight(from) + ProjectileShot::FlightHeight));
}

void AttackResolver::Fire(const ProjectileShot& shot, float muzzleDistance) const {
    const Vec2 champion = ToGround(_body.Position());
    const Vec3 muzzle = Ahead(shot.Direction, muzzleDistance) + Axis::Up * ProjectileShot::FlightHeight;
    // A champion pressed against a wall has his muzzle inside or beyond it, and a shot launched
    // there would start on the far side. The ray runs from his centre to the muzzle; if it meets a
    // wall, the shot ends there with its impact effects and is never launched, so it deals no
    // damage.
    if (const auto wall = _map.RaycastWall(champion, ToGround(muzzle))) {
        const Vec3 point = ToWorld(wall->Position, _map.SampleHeight(champion) + ProjectileShot::FlightHeight);
        _callbacks.OnProjectileWallHit(point);
        _callbacks.OnProjectileFx(ProjectileFxEvent::Impact, shot.Kind, point, shot.Direction, shot.Tint);
    } else {
        _projectiles.Launch(shot, muzzle);
    }
}

// Expects a direction of length 1, or the distance is no longer in metres. The body's own height
// is kept, so the point rises with him.
Vec3 AttackResolver::Ahead(Vec3 direction, float metres) const {
    return _body.Position() + direction * metres;
}

Vec3 AttackResolver::ReachableGround(Vec2 offset, float wallClearance) const {
    const Vec2 champion = ToGround(_body.Position());
    // The wall is dealt with before the height is sampled, because the ground under the shortened
    // spot may differ from that under the one aimed at.
    const Vec2 spot = _map.ClampSpellTargetBeforeWall(champion, champion + offset, wallClearance);
    return ToWorld(spot, _map.SampleHeight(spot));
}

// Enlarges the drawn slash arcs only. Hit radii do not use it, so a bigger arc does not mean a
// longer reach.
float AttackResolver::ArcScale() const {
    return _logic.Massacre().VfxScaleMultiplier();
}

} // namespace Tarnwick::Player
