/*
 * Answers the horde's reports with sound, effects, shake and callouts. The constructor fills the
 * callback slots of the stage's enemies: some lead straight to the telegraph, beam and chain arc
 * effects, the others to lambdas and private handlers of this object. Sounds tied to a place go
 * through PlayAt, which measures from the champion, while the rest are played without a position.
 * The callbacks hold this object's address, so it must stay where it is for as long as the horde
 * may call them.
 */
#include "game/arena/EnemyFeedback.h"

#include "audio/AudioManager.h"
#include "core/ArtBible.h"
#include "game/arena/ArenaStage.h"

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

// How far sounds carry, in metres.
constexpr float PlainAttackRange = 25.0f;
// Also used for a breaking shield, not just for mortars and slams.
constexpr float ImpactRange = 34.0f;
constexpr float BossRange = 38.0f;

// Tells plain strikes apart by who deals them; an archetype without a sound of its own gets the
// common swing.
std::string_view MeleeCue(Core::EnemyArchetypeId archetype) {
    using enum Core::EnemyArchetypeId;
    switch (archetype) {
    case VoidSkitterer: return "sfx_enemy_void_skitter";
    case SkelvarWolf: return "sfx_enemy_wolf_pounce";
    case BrokkaSplitter:
    case MiniBrokka: return "sfx_enemy_brokka_punch";
    default: return "sfx_enemy_melee_swing";
    }
}

} // namespace

// The kind of attack decides first, and the archetype counts just for a plain strike. A
// SkelvarWolf therefore gets the pounce sound both from WolfPounce and, by way of MeleeCue, from
// MeleeStrike.
std::string_view AttackCue(Core::EnemyArchetypeId archetype, Core::EnemyAttackKind kind) {
    using enum Core::EnemyAttackKind;
    // There is no default label, so a compiler can warn when a new kind is left out. Such a kind
    // would drop out of the switch and sound like a plain strike.
    switch (kind) {
    case MeleeStrike: break;
    case CasterOrb: return "sfx_enemy_caster_cast";
    case SkitterDash:
    case YshTarraPreySeeker: return "sfx_enemy_void_skitter";
    case CannonMortar: return "sfx_enemy_cannon_fire";
    case GolemSlam: return "sfx_enemy_golem_slam";
    case BossCharge:
    case CorvessaCharge: return "sfx_boss_corvessa_charge";
    case BossSummon:
    case BaronVoidSwarm: return "sfx_boss_baron_swarm";
    case WolfPounce: return "sfx_enemy_wolf_pounce";
    case AcidSpit:
    case BaronAcidBarrage: return "sfx_enemy_acid_spit";
    case MechaCleave: return "sfx_enemy_mecha_cleave";
    case MagmaSlam: return "sfx_enemy_magma_slam";
    case YshTarraBurrow: return "sfx_boss_yshtarra_burrow";
    case CorvessaChomp: return "sfx_boss_corvessa_chomp";
    case CorvessaScream: return "sfx_boss_corvessa_scream";
    case OthMarrekBeam: return "sfx_boss_othmarrek_beam";
    case HaldruneLeap: return "sfx_boss_haldrune_leap";
    case HaldruneHowl: return "sfx_boss_haldrune_howl";
    case DrevikDoubleDash: return "sfx_boss_drevik_dash";
    case DrevikTornado: return "sfx_boss_drevik_tornado";
    case DragonBreath: return "sfx_boss_dragon_breath";
    case DragonMeteor: return "sfx_boss_dragon_meteor";
    case DragonWingGust: return "sfx_boss_dragon_wing";
    case BaronTentacleSlam: return "sfx_boss_baron_slam";
    case BossOrbNova:
    case OthMarrekFission:
    case OthMarrekQuarn: return "sfx_boss_othmarrek_cast";
    }
    return MeleeCue(archetype);
}

EnemyFeedback::EnemyFeedback(const ArenaStage& stage, Spectacle& spectacle) : _stage(stage), _spectacle(spectacle) {
    // The stage is const, but that does not reach the horde it refers to, whose callbacks are set
    // here.
    Horde::HordeCallbacks& horde = stage.Enemies;
    horde.OnPlayerHitByEnemy = [this](Core::PlayerHitEffect hit) { _stage.Champion.ApplyEnemyHit(hit); };
    // Bound to the address of the pool itself, without a detour through this object, so the pool
    // has to outlive the callback too.
    horde.OnEnemyTelegraphShape = std::bind_front(&VFX::GroundTelegraphPool::ShowRequest, &stage.Telegraphs);
    horde.OnEnemyBeamTick = std::bind_front(&VFX::EnemyBeamPool::ShowOrUpdateBeam, &stage.Beams);
    horde.OnMortarOrSlamImpact = std::bind_front(&EnemyFeedback::HandleImpact, this);
    horde.OnEnemyShieldBroken = std::bind_front(&EnemyFeedback::HandleShieldBroken, this);
    horde.OnEnemyActionStarted = std::bind_front(&EnemyFeedback::HandleActionStarted, this);
    // The callback also passes an int that HandleWallSlam does not take, hence a lambda that drops
    // it.
    horde.OnWallSlam = [this](Vec3 position, Vec3 normal, int, float damage) {
        HandleWallSlam(position, normal, damage);
    };
    horde.OnEnemyProjectileWallHit = [this](Vec3 point) {
        _spectacle.Vfx.PlayVfx(VFX::VfxKind::HitSpark, point, 0.58f);
    };
    horde.OnYshTarraUnburrowed = [this](Vec3 position) {
        PlayAt("sfx_boss_yshtarra_unburrow", ToGround(position), BossRange, 0.96f);
    };

    horde.OnGloomApplied = [this] { _spectacle.Audio.PlaySfx("sfx_gloom_apply", 0.78f); };
    horde.OnGloomChainArc = std::bind_front(&CombatEffects::PlayChainArc, &spectacle.Effects);
    // Each hop is passed on to the champion's logic, but hop 0 sounds at 0.78 and later ones at
    // 0.46, so that a long chain does not drown the rest.
    horde.OnGloomDetonatedHop = [this](int hop) {
        _stage.Champion.Logic().OnGloomDetonated(hop);
        _spectacle.Audio.PlaySfx("sfx_gloom_proc", hop == 0 ? 0.78f : 0.46f);
    };
}

void EnemyFeedback::HandleImpact(Vec3 position, float radius, Core::EnemyVfxTheme theme) {
    _spectacle.Effects.PlayEnemyImpact(position, radius, theme);
    // Acid alone has its own splash; an impact of any other theme booms like a mortar.
    const bool isAcid = theme == Core::EnemyVfxTheme::ToxicAcid;
    PlayAt(isAcid ? "sfx_enemy_acid_splash" : "sfx_mortar_boom", ToGround(position), ImpactRange, 0.9f);
    // Unlike the sound, the shake is given no position and is equally strong for near and far
    // impacts.
    _spectacle.Shake({.Trauma = 0.24f});
}

void EnemyFeedback::HandleShieldBroken(const Core::EnemySimAgent& agent) {
    // The agent's position is flat. The shatter and the callout need a point in space, while
    // PlayAt takes the flat one as it is.
    const Vec3 ground = _spectacle.OnGround(agent.Position);
    _spectacle.Vfx.PlayShieldShatter(ground, 1.4f * agent.Def.Radius, agent.Def.Theme);
    PlayAt("sfx_enemy_shield_break", agent.Position, ImpactRange, 0.96f);
    _spectacle.Callout(Above(ground, 1.4f), "SHIELD BROKEN!", VFX::DamageNumberStyle::Crit);
}

void EnemyFeedback::HandleActionStarted(const Core::EnemySimAgent& agent, Core::EnemyAttackKind kind) {
    const Core::QuarnFogOfWar* fog = _stage.FogOfWar.Fog();
    // Without fog there is nothing to hide behind, so the null test must come first.
    // RevealRemaining is passed along so that the fog can take a revealed enemy into account.
    const bool isHidden = fog != nullptr && !fog->IsWorldPosVisible(agent.Position, agent.RevealRemaining);
    // An unseen enemy stays silent, or its wind-up would give it away. Those of boss tier are
    // heard through the fog, and with the longer range.
    if (isHidden && !agent.Def.IsBossTier()) {
        return;
    }
    PlayAt(AttackCue(agent.Def.Id, kind), agent.Position, agent.Def.IsBossTier() ? BossRange : PlainAttackRange, 0.92f);
    if (agent.Def.IsMiniBoss) {
        _spectacle.Audio.TryPlayBossVoice(agent.Def.Id, Audio::BossVoiceCue::Spell);
    }
}

void EnemyFeedback::HandleWallSlam(Vec3 position, Vec3 normal, float damage) {
    _stage.Champion.Logic().Massacre().RegisterWallSlam();
    _spectacle.Effects.PlayWallSlam(position);
    _spectacle.Vfx.SpawnGroundDecal(position, 2.5f, Core::ArtBible::UiGoldTrim, 2.0f);
    // The kick points against the normal and is 0.4 long whatever the normal's length: (0, 0, 2)
    // gives (0, 0, -0.4).
    _spectacle.Shake({.Trauma = 0.3f, .FovPunch = -2.5f, .Kick = Normalize(-normal) * 0.4f, .Hitstop = 0.035f});
    _spectacle.Callout(Above(position, 0.75f), fmt::format("WALL SLAM! {}", RoundToInt(damage)),
                       VFX::DamageNumberStyle::Crit);
    _spectacle.Audio.PlaySfx("sfx_wall_slam", 0.95f);
}

// The listener is the champion, not the camera, and both points are flat, so height adds nothing
// to the distance.
void EnemyFeedback::PlayAt(std::string_view cue, Vec2 source, float audibleDistance, float volume) const {
    const Vec2 listener = ToGround(_stage.Champion.GetTransform().Position());
    _spectacle.Audio.PlaySpatialSfx(cue, source, listener, audibleDistance, volume);
}

} // namespace Tarnwick::Game
