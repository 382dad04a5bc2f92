#include "game/arena/ArenaDrawAhead.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawAhead.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaScreens.h"
#include "game/arena/ArenaStage.h"
#include "player/combat/ZarnCombatController.h"
#include "player/projectiles/ProjectilePool.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/UiArt.h"
#include "ui/toolkit/UiFactory.h"
#include "vfx/combat/CuratedVfxId.h"

namespace Tarnwick::Game {

namespace {

using Core::EnemyArchetypeId;
using Core::EnemyVfxTheme;

constexpr std::array Themes{EnemyVfxTheme::ChaosFire, EnemyVfxTheme::VoidPurple,   EnemyVfxTheme::GildforgeMecha,
                            EnemyVfxTheme::ToxicAcid, EnemyVfxTheme::CrimsonBlood, EnemyVfxTheme::EarthTempest};
constexpr std::array Kinds{
    VFX::VfxKind::HitSpark,        VFX::VfxKind::ShadowBurst,       VFX::VfxKind::FearNova,
    VFX::VfxKind::GloomPop,        VFX::VfxKind::DashPuff,          VFX::VfxKind::EnemyDeath,
    VFX::VfxKind::LevelUpConfetti, VFX::VfxKind::LightningStrike,   VFX::VfxKind::MortarExplosion,
    VFX::VfxKind::WallSlam,        VFX::VfxKind::BlastConeExplosion};
constexpr std::array Slashes{VFX::SlashStyle::First, VFX::SlashStyle::Second, VFX::SlashStyle::Heavy,
                             VFX::SlashStyle::DashStrike, VFX::SlashStyle::Empowered};
/// What only later moments of a run show: the milestone toast, the rim of a spell that will fear, and the frames of
/// the augment cards.
constexpr std::array LaterPictures{UI::Art::FrameCeremonialToast7C, UI::Art::FrameAbilitySocketDoomReady,
                                   UI::Art::FrameWindowOrnateSliced, UI::Art::FrameSocketItem,
                                   UI::Art::FrameButtonSecondary};
constexpr std::array Numbers{VFX::DamageNumberStyle::Normal, VFX::DamageNumberStyle::Gloom,
                             VFX::DamageNumberStyle::Crit, VFX::DamageNumberStyle::Heal, VFX::DamageNumberStyle::Gold};

/// A live enemy of that kind at full health, for the HUD and the health bars to show.
Core::EnemySimAgent StandIn(EnemyArchetypeId kind, Vec2 where) {
    Core::EnemySimAgent agent{.Alive = true, .Def = Core::EnemyArchetypeDefinition::CreatePreset(kind)};
    agent.Position = where;
    agent.Hp = agent.MaxHp = agent.Def.BaseHp;
    agent.RevealRemaining = 1.0f;
    return agent;
}

/// Each authored effect as it would play under the champion's skin, with a short burst so that its particles have
/// something to draw.
void PlaceAuthoredEffects(const ArenaStage& arena, Engine::SceneObject& stage) {
    Engine::AssetStore& assets = stage.GetScene().GetContext().Assets;
    for (std::size_t index = 0; index < VFX::CuratedVfxNames.size(); ++index) {
        const auto id = static_cast<VFX::CuratedVfxId>(index);
        Core::Skins::TemplateRef effect = arena.Vfx.ActiveTheme().TryResolvePrefabOverride(id);
        if (!effect) {
            effect = assets.Load<Engine::Template>(VFX::TemplatePathOf(id));
        }
        if (effect) {
            Engine::SceneObject& copy = stage.GetScene().Instantiate(*effect, &stage);
            copy.ForEachComponentInChildren<Engine::ParticleSystem>([](Engine::ParticleSystem& system) {
                system.Play();
                system.Simulate(0.1f);
            });
        }
    }
}

/// Two of everything that the pools show, and of the drops, since a batch of several may take another variant than a
/// lone one.
void PlayPooledEffects(const ArenaStage& arena, Vec3 where) {
    const Vec3 east = where + Vec3{3.0f, 0.0f, 0.0f};
    const Vec3 north{0.0f, 0.0f, 1.0f};
    for (int copy = 0; copy < 2; ++copy) {
        for (const VFX::VfxKind kind : Kinds) {
            arena.Vfx.PlayVfx(kind, where);
        }
        for (const VFX::SlashStyle style : Slashes) {
            arena.Vfx.PlaySlashArc(where, north, 1.0f, Colors::White, copy == 1, style);
        }
        arena.Vfx.PlayCastMuzzle(where, north, Colors::White);
        arena.Vfx.PlayIgnitionFlash(where, north);
        arena.Vfx.PlayInkImpact(where, north, Colors::White);
        arena.Vfx.PlayVoidFlash(where);
        arena.Vfx.SpawnDualShockwave(where, 3.0f, Colors::White);
        arena.Vfx.SpawnGroundDecal(where, 1.5f, Colors::White);
        arena.Vfx.SpawnVoidPool(where, 1.5f, Colors::White, 1.0f);
        arena.Vfx.SpawnVoidCrater(where, 1.5f, Colors::White, 1.0f);
        arena.Vfx.PlayChainArc(where, east, Colors::White);
        for (const EnemyVfxTheme theme : Themes) {
            arena.Vfx.PlayThemedImpact(where, 1.0f, theme);
            arena.Vfx.PlayShieldShatter(where, 1.0f, theme);
            arena.Vfx.PlayThemedEnemyDeath(where, 1.0f, theme, copy == 1);
            arena.Enemies.DeathGhosts().Spawn(where, {1.0f, 0.0f}, 1.0f, theme);
            arena.Telegraphs.ShowCircle(where, 2.0f, 1.0f, theme);
            arena.Telegraphs.ShowLine(where, north, 4.0f, 1.0f, 1.0f, theme);
            arena.Telegraphs.ShowCone(where, north, 3.0f, 60.0f, 1.0f, theme);
        }
        // Owners that no enemy is: ids are counted from 1.
        arena.Beams.ShowOrUpdateBeam(-1 - copy, where, east, 0.5f, Themes[static_cast<std::size_t>(copy)]);
        for (const VFX::DamageNumberStyle style : Numbers) {
            arena.DamageNumbers.Spawn(where, "0123456789+", style);
        }
        // Nobody collects them: they are gone again before the pickups next move.
        arena.Pickups.SpawnDrops(where, 1, 1);
    }
}

/// A health bar of each style, over a plain enemy worth tracking and over an elite, and a hazard pool of each theme.
void ShowStandIns(const ArenaStage& arena, Vec2 where) {
    std::array tracked{StandIn(EnemyArchetypeId::SiegeCannon, where), StandIn(EnemyArchetypeId::SiegeCannon, where)};
    tracked[1].Elite = Core::EliteModifier::Shielded;
    arena.Enemies.HealthBars().SyncAll(std::array<const Core::EnemySimAgent*, 2>{&tracked[0], &tracked[1]});

    std::array<Core::ActiveHazardZone, Themes.size()> zones{};
    for (std::size_t index = 0; index < zones.size(); ++index) {
        // Ids that no pool is given: they are counted from 1.
        zones[index] = {.Id = -1 - static_cast<int>(index),
                        .Position = where,
                        .Radius = 2.0f,
                        .Remaining = 0.5f,
                        .Duration = 1.0f,
                        .Theme = Themes[index]};
    }
    arena.HazardZones.SyncZones(zones, arena.Map.get(), nullptr);
}

/// A pixel of each, since what counts is that the picture is uploaded.
Engine::UiNode& ShowLaterPictures(Engine::UiNode& root, const UI::UiFactory& ui) {
    auto& holder = root.Add<Engine::UiNode>("DrawnAhead", Engine::Place::At({0.0f, 0.0f}, {}, {1.0f, 1.0f}));
    for (const UI::ArtPath& art : LaterPictures) {
        UI::CreateImage(holder, "Picture", Engine::Place::Fill(), UI::Stretched(ui[art]));
    }
    return holder;
}

void ClearPooledEffects(const ArenaStage& arena) {
    arena.Vfx.ClearAll();
    arena.Telegraphs.ClearAll();
    arena.HazardZones.ClearAll();
    arena.Beams.ClearAll();
    arena.DamageNumbers.ClearAll();
    arena.Enemies.HealthBars().HideAll();
    arena.Enemies.Projectiles().ClearAll();
    arena.Enemies.DeathGhosts().ClearAll();
    arena.Pickups.ClearAll();
}

} // namespace

void DrawArenaAhead(const ArenaStage& arena, const ArenaScreens& screens, const UI::UiFactory& ui) {
    // Shielded, so that every part of the bar shows. No enemy has the id 0.
    Core::EnemySimAgent boss = StandIn(EnemyArchetypeId::QuarnQuellionBoss, {});
    boss.Shield = 0.25f * boss.MaxHp;

    Engine::UiNode* pictures = nullptr;
    const bool isDrawn = Engine::DrawAhead(arena.Champion.GetScene(), [&](Engine::SceneObject& stage) {
        const Vec3 where = stage.GetTransform().Position();
        // The whole map, so that no scenery waits for its upload or shaders when it first comes into view.
        arena.Culler.ShowAll();
        screens.Hud.ShowBossAhead(boss);
        pictures = &ShowLaterPictures(screens.Root, ui);
        arena.Enemies.BuildEveryKind(stage);
        PlaceAuthoredEffects(arena, stage);
        PlayPooledEffects(arena, where);
        arena.Champion.Projectiles().ShowEachKind(where);
        arena.StatusRig.ShowAllAhead();
        arena.Enemies.Projectiles().ShowEachKind(ToGround(where));

        ShowStandIns(arena, ToGround(where));
    });
    if (isDrawn) {
        pictures->Destroy();
        arena.Culler.ForceRefresh();
        arena.Champion.Projectiles().DespawnAll();
        arena.StatusRig.ResetVisuals();
        ClearPooledEffects(arena);
    }
}

} // namespace Tarnwick::Game
