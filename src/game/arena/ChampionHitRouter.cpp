/*
 * Turns the champion's area hits, projectile queries and triggered blasts into damage payloads for
 * the horde, then answers the result with sounds, shakes and item passives. His own attacks and
 * spells go through Empowered, which fills in the shared bonuses, and Strike, which deals the blow
 * and counts hits and kills. Blasts set off by cones, augments or broken shields call the horde
 * directly. Damage comes back through the horde's signals while a blow is still being dealt, and
 * those handlers may deal more damage. State that spans a blow, such as _suppressGenericHitSfx,
 * must therefore survive nesting.
 */
#include "game/arena/ChampionHitRouter.h"

#include "audio/AudioManager.h"
#include "core/ArtBible.h"
#include "engine/scene/Transform.h"
#include "horde/BlastConeManager.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using Kind = Player::PlayerProjectileKind;
using VFX::DamageNumberStyle;
using VFX::VfxKind;

// A floor for area hits carrying the Morrowgeist bonus: a radius of 2 grows to 3.5, while one of 4
// stays as it is.
constexpr float MorrowgeistSmallestRadius = 3.5f;
constexpr int MassKill = 3;

/// Empty for the echo, whose hits sound like any other.
std::string_view HitSoundOf(const Player::ProjectileShot& shot) {
    switch (shot.Kind) {
    case Kind::BasicBolt: return "sfx_basic_hit";
    case Kind::SorrowindWaveQ: return shot.TriggersFear ? "sfx_spell_q_doom_hit" : "sfx_spell_q_hit";
    case Kind::VorrakDiveR: return "sfx_spell_r_hit";
    case Kind::OverdriveCrescent: return "sfx_gloom_attack_hit";
    case Kind::QuorvelEcho: break;
    }
    // An empty name also tells Strike to leave the generic hit sound on.
    return {};
}

// W is tested first. Other spells get an empty name unless flagged as an empowered basic or dash
// strike, and then the generic hit sound is heard instead.
std::string_view HitSoundOf(const Player::PlayerSpellHitArgs& hit) {
    if (hit.SpellSlot == Core::SpellSlots::W) {
        return "sfx_spell_w_hit";
    }
    return hit.IsEmpoweredBasic || hit.IsDashStrike ? "sfx_gloom_attack_hit" : "";
}

DamageNumberStyle StyleOf(const Core::EnemyHitResult& hit) {
    // Gloom wins over a crit, so a hit that is both takes the Gloom style; its number still
    // carries the crit's exclamation mark.
    if (hit.DetonatedGloom) {
        return DamageNumberStyle::Gloom;
    }
    return hit.WasCrit ? DamageNumberStyle::Crit : DamageNumberStyle::Normal;
}

} // namespace

ChampionHitRouter::ChampionHitRouter(Player::ZarnCombatController& champion, Core::HordeSimulationCore& horde,
                                     Horde::BlastConeManager& blastCones, const RunProgress& progress,
                                     Spectacle& spectacle)
    : _champion(champion), _logic(champion.Logic()), _horde(horde), _blastCones(blastCones), _progress(progress),
      _spectacle(spectacle), _items(champion, horde, progress.Inventory, spectacle) {
    champion.OnAreaHit = std::bind_front(&ChampionHitRouter::HandlePlayerAreaHit, this);
    champion.OnProjectileQuery = std::bind_front(&ChampionHitRouter::HandlePlayerProjectileQuery, this);
    champion.OnBlastConeHitQuery = std::bind_front(&ChampionHitRouter::HandleBlastConeHitQuery, this);
    champion.OnShadowStepDash = std::bind_front(&ChampionHitRouter::ShadowStep, this);
    // Captures the horde itself and not this object, since it needs nothing else from here.
    champion.OnPullEnemies = [&horde](Vec3 center, float radius, float metres) {
        horde.PullTowards(ToGround(center), radius, metres);
    };
    _connections += _logic.OnUmbralAegisBlast.Connect(std::bind_front(&ChampionHitRouter::UmbralAegisBlast, this));
    _connections += horde.OnEnemyShieldBroken.Connect(std::bind_front(&ChampionHitRouter::ShatteringImpact, this));
    _connections += horde.OnEnemyDamaged.Connect(std::bind_front(&ChampionHitRouter::HandleEnemyDamaged, this));
}

// Takes the hit by value because the Morrowgeist bonus alters its radius and damage. Spell
// passives and the spending of Morrowgeist happen before the blow and do not depend on hitting
// anybody, unlike in the projectile handler.
void ChampionHitRouter::HandlePlayerAreaHit(Player::PlayerSpellHitArgs hit) {
    if (hit.IsSpell) {
        _items.OnSpellTriggeredPassives(hit.Position);
    } else if (const std::optional<float> bonus = _items.MorrowgeistBonus()) {
        hit.Radius = std::max(hit.Radius, MorrowgeistSmallestRadius);
        hit.Damage += *bonus;
        _items.SpendMorrowgeist(hit.Position, 1.3f);
    }

    // Built after the bonus has been added, so the payload carries the raised damage.
    Core::DamagePayload payload = Empowered(hit.Damage, hit.IsSpell);
    payload.AppliesGloom = hit.AppliesGloom;
    payload.TriggersFear = hit.TriggersFear;
    payload.IsBasicAttack = !hit.IsSpell;
    payload.Knockback = hit.Knockback;
    payload.HeavyKnockback = hit.HeavyKnockback;
    payload.KnockbackOrigin = ToGround(hit.Position);
    payload.KnockbackForce = hit.KnockbackForce;

    const std::string_view sound = HitSoundOf(hit);
    const Outcome outcome = Strike(hit.Position, hit.Radius, payload, !sound.empty());
    if (outcome.EnemiesHit == 0) {
        return;
    }
    if (hit.IsSpell) {
        _logic.NotifyMultiHitSpell(outcome.EnemiesHit);
    }
    if (!sound.empty()) {
        _spectacle.Audio.PlaySfx(sound, 0.86f);
    }
    // A dash strike through two or more enemies has its own short hitstop, which takes the place
    // of the mass-kill shake even when three die.
    if (hit.IsDashStrike && outcome.EnemiesHit >= 2) {
        _spectacle.Shake({.Hitstop = 0.028f});
    } else {
        CelebrateMassKill(outcome);
    }
    if (hit.IsSpell) {
        _items.TriggerZenthralDriveBuff();
    }
}

void ChampionHitRouter::HandlePlayerProjectileQuery(const Player::ProjectileShot& shot, Vec3 position,
                                                    Core::EnemyIdSet& hitIds) {
    const bool isSpell = IsSpellShot(shot.Kind);
    // Named by kind instead of taken as the opposite of a spell, so the echo gets no Morrowgeist
    // bonus and does not count as a basic attack.
    const bool isBasic = shot.Kind == Kind::BasicBolt || shot.Kind == Kind::OverdriveCrescent;
    const std::optional<float> bonus = isBasic ? _items.MorrowgeistBonus() : std::nullopt;

    Core::DamagePayload payload = Empowered(shot.Damage + bonus.value_or(0.0f), isSpell);
    payload.AppliesGloom = shot.AppliesGloom;
    payload.TriggersFear = shot.TriggersFear;
    payload.IsBasicAttack = isBasic;
    payload.Knockback = shot.Knockback;
    // The origin is where the champion stands, not where the projectile is.
    payload.KnockbackOrigin = ToGround(ChampionPosition());
    payload.KnockbackForce = shot.KnockbackForce;

    // A projectile asks on every frame of its flight, so nothing is spent until it meets somebody.
    const std::string_view sound = HitSoundOf(shot);
    const Outcome outcome = Strike(position, shot.Radius, payload, !sound.empty(), &hitIds);
    if (outcome.EnemiesHit == 0) {
        return;
    }
    // The bonus was already in the payload; spending it waits until a hit is certain.
    if (bonus) {
        _items.SpendMorrowgeist(position, 1.1f);
    }
    if (!sound.empty()) {
        _spectacle.Audio.PlaySfx(sound, 0.84f);
    }
    CelebrateMassKill(outcome);
    if (isSpell) {
        _logic.NotifyMultiHitSpell(outcome.EnemiesHit);
        _items.OnSpellTriggeredPassives(position);
        _items.TriggerZenthralDriveBuff();
    }
}

void ChampionHitRouter::HandleBlastConeHitQuery(Vec3 position, float hitRadius) {
    // Without a detonation, nothing below may run, as all of it reads the blast.
    const std::optional<Core::BlastConeDetonation> blast = _blastCones.TryHitCones(position, hitRadius);
    if (!blast) {
        return;
    }
    const Vec3 center = _spectacle.OnGround(blast->Position);
    _spectacle.Vfx.PlayVfx(VfxKind::BlastConeExplosion, center, 2.3f);
    _spectacle.Vfx.SpawnGroundDecal(center, 3.8f, Core::ArtBible::TelegraphOrange, 2.5f);
    _spectacle.Light(center, {Core::ArtBible::TelegraphOrange, 2.0f, 16.0f, 0.55f});
    _spectacle.Shake({.Trauma = 0.42f, .FovPunch = -4.0f, .Hitstop = 0.042f});
    _spectacle.Audio.PlaySfx("sfx_blast_cone", 0.95f);
    _spectacle.Callout(Above(center, 0.9f), "BLAST CONE!", DamageNumberStyle::Gold);

    // Ability power of 200 gives 45 + 70 = 115 damage. This bypasses Strike, so the generic hit
    // sound and the mass-kill shake are not handled for it here.
    _horde.DamageInRadius(blast->Position, blast->BlastRadius,
                          {.Damage = 45.0f + 0.35f * _logic.Stats().AbilityPower(),
                           .AppliesGloom = true,
                           .IsSpell = true,
                           .Knockback = true,
                           .HeavyKnockback = true,
                           .KnockbackOrigin = blast->Position,
                           .KnockbackForce = 22.0f,
                           .ChainDreadActive = _logic.Augments().ChainDread});
    // Checked after the damage, between points on the ground, so height does not count. Standing
    // exactly at the leap radius is close enough.
    if (Distance(ToGround(ChampionPosition()), blast->Position) <= blast->PlayerLeapRadius) {
        _champion.TriggerBlastLeap(center);
    }
}

// Runs for damage from any source the horde reports, not just from Strike. A crit of 87.6 reads
// "88!". The number and effect come before the two calls at the end, which may deal further damage
// and so re-enter this method.
void ChampionHitRouter::HandleEnemyDamaged(const Core::EnemyHitResult& hit) {
    const Vec3 ground = _spectacle.OnGround(hit.Position);
    _spectacle.Callout(Above(ground, 0.5f), fmt::format("{}{}", RoundToInt(hit.FinalDamage), hit.WasCrit ? "!" : ""),
                       StyleOf(hit));
    _spectacle.Effects.PlayEnemyHit(hit, ground);
    // Set while a Strike with its own sound is under way. Direct blasts nested inside it inherit
    // the silence.
    if (!_suppressGenericHitSfx) {
        _spectacle.Audio.PlaySfx("sfx_enemy_hit", 0.52f);
    }
    GloomHarvest(hit);
    _items.TryGalewrackSquall(hit);
}

void ChampionHitRouter::ShadowStep(Vec3 start, Vec3 direction) {
    const int stacks = _logic.Augments().ShadowStepStacks;
    // The stack test comes first, so without the augment no Gloom is applied. The circle is
    // centred two direction lengths ahead of the start, and the cooldown is cut only if the horde
    // reports somebody affected.
    if (stacks > 0 && _horde.ApplyGloomInRadius(ToGround(start + 2.0f * direction), 3.2f) > 0) {
        _logic.ReduceSpellCooldown(Core::SpellSlots::W, stacks == 1 ? 0.4f : 0.7f);
    }
}

void ChampionHitRouter::UmbralAegisBlast(float damage) {
    const Vec3 position = ChampionPosition();
    _spectacle.Vfx.PlayVfx(VfxKind::FearNova, position, 1.35f);
    _spectacle.Audio.PlaySfx("sfx_spell_w_hit", 0.85f);
    // The damage arrives ready from the logic, while the radius is scaled here: an area multiplier
    // of 1.25 makes it 6.
    _horde.DamageInRadius(ToGround(position), 4.8f * _logic.EffectiveAreaMult(),
                          {.Damage = damage,
                           .MagicPen = _logic.Stats().MagicPen(),
                           .AppliesGloom = true,
                           .IsSpell = true,
                           .Knockback = true,
                           .KnockbackOrigin = ToGround(position),
                           .KnockbackForce = 11.5f,
                           .ChainDreadActive = _logic.Augments().ChainDread,
                           .ChainDreadMaxCap = ChainDreadCap(),
                           .BonusVsFeared = _logic.Augments().TerrorResonanceBonus()});
}

void ChampionHitRouter::ShatteringImpact(const Core::EnemySimAgent& broken) {
    const int stacks = _logic.Augments().ShatteringImpactStacks;
    if (stacks == 0) {
        return;
    }
    // With two stacks, 200 ability power and a global multiplier of 1, this is 1.45 * (50 + 70) =
    // 174. From the second stack on, the factor stays at 1.45.
    const float damage = (stacks == 1 ? 1.0f : 1.45f) * (50.0f + 0.35f * _logic.Stats().AbilityPower()) *
                         _logic.EffectiveGlobalDamageMult();
    _spectacle.Vfx.PlayVfx(VfxKind::WallSlam, _spectacle.OnGround(broken.Position), 1.3f);
    _horde.DamageInRadius(broken.Position, 3.5f,
                          {.Damage = damage, .MagicPen = _logic.Stats().MagicPen(), .IsSpell = true});
}

void ChampionHitRouter::GloomHarvest(const Core::EnemyHitResult& hit) {
    const int stacks = _logic.Augments().GloomHarvesterStacks;
    if (stacks == 0 || !hit.WasBasicAttack || !hit.DetonatedGloom) {
        return;
    }
    _logic.Doom().AddDoom(stacks == 1 ? 0.06f : 0.1f);
    // A share of the damage actually dealt: a final hit of 100 splashes for 55 with one stack and
    // 85 with more. The payload is not marked as a basic attack, which the guard above demands,
    // and this keeps the harvest from setting itself off.
    _horde.DamageInRadius(
        hit.Position, 3.0f * _logic.EffectiveAreaMult(),
        {.Damage = (stacks == 1 ? 0.55f : 0.85f) * hit.FinalDamage, .MagicPen = _logic.Stats().MagicPen()});
}

// Gloom, fear and knockback are left for the caller to fill in. The chill, the Umberlash crit and
// the bonus against low health or shields are for spells; the fear bonuses go to basic attacks
// too. Designated initializers must keep the order in which the payload declares its fields.
Core::DamagePayload ChampionHitRouter::Empowered(float damage, bool isSpell) const {
    const Core::ZarnAugmentFlags& augments = _logic.Augments();
    return {.Damage = damage,
            .MagicPen = _logic.Stats().MagicPen(),
            .IsSpell = isSpell,
            .ApplySlow = isSpell && _progress.Inventory.HasUniquePassive(Core::ItemUniquePassive::IlvantheChill),
            .SlowDuration = 1.8f,
            .UmberlashCrit = isSpell && _progress.Inventory.HasUniquePassive(Core::ItemUniquePassive::UmberlashCrit),
            .ChainDreadActive = augments.ChainDread,
            .ChainDreadMaxCap = ChainDreadCap(),
            .BonusVsLowHpOrShield = isSpell ? augments.AbyssalExecutionBonus() : 0.0f,
            .BonusVsFeared = augments.TerrorResonanceBonus(),
            .TerrorPostFearSlow = augments.TerrorPostFearSlowDuration()};
}

ChampionHitRouter::Outcome ChampionHitRouter::Strike(Vec3 center, float radius, const Core::DamagePayload& payload,
                                                     bool hasOwnSound, Core::EnemyIdSet* hitIds) {
    // Sets the flag for this blow, whatever an outer one chose, so a nested Strike without a sound
    // of its own lets the generic one be heard.
    const ScopedValue quiet(_suppressGenericHitSfx, hasOwnSound);
    // Kills are taken as a difference, so TotalKills must be raised before DamageInRadius returns.
    // Going from 10 to 13 gives 3, enough for a mass kill, and kills by nested hits are included.
    const int killsBefore = _progress.TotalKills;
    const int enemiesHit = _horde.DamageInRadius(ToGround(center), radius, payload, hitIds);
    return {enemiesHit, _progress.TotalKills - killsBefore};
}

void ChampionHitRouter::CelebrateMassKill(const Outcome& outcome) {
    if (outcome.Kills >= MassKill) {
        _spectacle.Shake({.FovPunch = -2.0f, .Hitstop = 0.032f});
    }
}

Vec3 ChampionHitRouter::ChampionPosition() const {
    return _champion.GetTransform().Position();
}

} // namespace Tarnwick::Game
