/*
 * Owns the pools behind a scene's one-shot combat effects and hands each request to the family
 * that plays it. The families share one stage, which refers to the theme and budget kept here, so
 * a change to either is there for them at their next read. Some families are built on others:
 * slashes and chains use the particle layers, and bursts combine layers, curated effects, rings
 * and marks. Update drives the timed families once a frame, and stops them all while the time step
 * is zero.
 */
#include "vfx/combat/VfxPoolManager.h"

#include "core/FrameOrder.h"
#include "engine/scene/Time.h"
#include "vfx/combat/BurstEffects.h"
#include "vfx/combat/ChainArcs.h"
#include "vfx/combat/CuratedEffects.h"
#include "vfx/combat/GroundMarks.h"
#include "vfx/combat/ParticleLayers.h"
#include "vfx/combat/ShockwaveRings.h"
#include "vfx/combat/SlashArcs.h"

namespace Tarnwick::VFX {

// Members are built in the order they are declared, and each one needs those above it: the stage
// binds to Theme and Budget, and the families take the stage and then each other. The stage points
// into this same object, so a Pools must stay at the address where it was built.
struct VfxPoolManager::Pools {
    Pools(Engine::SceneObject& root, const Engine::Context& context)
        : Stage{root, context.Assets, context.Random, Theme, Budget} {}

    SkinVfxThemeSnapshot Theme;
    VfxBudget Budget;
    VfxStage Stage;
    ParticleLayers Layers{Stage};
    CuratedEffects Curated{Stage};
    ShockwaveRings Rings{Stage};
    GroundMarks Marks{Stage};
    SlashArcs Slashes{Stage, Curated, Layers};
    ChainArcs Chains{Stage, Layers};
    BurstEffects Bursts{Stage, Layers, Curated, Rings, Marks};
};

// The base part is complete before _pools is made, which is why GetContext() can already be called
// here.
VfxPoolManager::VfxPoolManager(Engine::SceneObject& object)
    : Component(object, Core::FrameOrder::EffectPools), _pools(std::make_unique<Pools>(object, GetContext())) {}

// Defaulted here and not in the header, because unique_ptr can delete Pools only where the type is
// complete.
VfxPoolManager::~VfxPoolManager() = default;

// This is the live theme, not a snapshot: a reference kept by a caller shows the new values after
// the next ApplySkinVfxTheme.
const SkinVfxThemeSnapshot& VfxPoolManager::ActiveTheme() const {
    return _pools->Theme;
}

// The theme is overwritten in place, so the stage's reference to it stays good. That has to come
// before Recolor, which is passed no theme of its own.
void VfxPoolManager::ApplySkinVfxTheme(const SkinVfxThemeSnapshot& theme) {
    _pools->Theme = theme;
    _pools->Curated.Recolor();
}

// This also resets the multiplier, so a custom one must be set afterwards. With 1.2 set earlier,
// quality 1 puts it back to 0.55.
void VfxPoolManager::ApplyVfxQuality(int vfxQuality) {
    _pools->Budget.SetQuality(vfxQuality);
    // New detail is ruled out by the budget, but decals already on the ground have to be removed
    // by hand.
    if (!_pools->Budget.AllowsDetail()) {
        _pools->Marks.ClearDecals();
    }
}

// Below 0.6 the ground caps tighten too: 0.5 lowers decals from 24 to 10 and void quads from 14 to
// 6. Above 1 only particle counts grow, since the curated cap stops at 52.
void VfxPoolManager::SetParticleBudgetMultiplier(float multiplier) {
    _pools->Budget.SetMultiplier(multiplier);
}

// The theme and the budget are left as they are.
void VfxPoolManager::ClearAll() {
    _pools->Rings.Clear();
    _pools->Slashes.Clear();
    _pools->Chains.Clear();
    _pools->Marks.Clear();
    _pools->Layers.Clear();
    _pools->Curated.Clear();
}

void VfxPoolManager::Update() {
    const float dt = GetTime().DeltaTime();
    if (dt <= 0.0f) {
        return;
    }
    _pools->Rings.Step(dt);
    _pools->Slashes.Step(dt);
    _pools->Chains.Step(dt);
    _pools->Marks.Step(dt);
    _pools->Curated.Step(dt);
}

void VfxPoolManager::PlayVfx(VfxKind kind, Vec3 position, float scale) {
    _pools->Bursts.Play(kind, position, scale);
}

void VfxPoolManager::PlayCastMuzzle(Vec3 position, Vec3 direction, Color color, float scale) {
    _pools->Bursts.PlayCastMuzzle(position, direction, color, scale);
}

void VfxPoolManager::PlayIgnitionFlash(Vec3 position, Vec3 direction) {
    _pools->Bursts.PlayIgnitionFlash(position, direction);
}

void VfxPoolManager::PlayInkImpact(Vec3 position, Vec3 direction, Color color, float scale) {
    _pools->Bursts.PlayInkImpact(position, direction, color, scale);
}

void VfxPoolManager::PlayVoidFlash(Vec3 position, float scale) {
    _pools->Bursts.PlayVoidFlash(position, scale);
}

void VfxPoolManager::PlayThemedImpact(Vec3 position, float scale, Core::EnemyVfxTheme theme) {
    _pools->Bursts.PlayThemedImpact(position, scale, theme);
}

void VfxPoolManager::PlayShieldShatter(Vec3 position, float radius, Core::EnemyVfxTheme theme) {
    _pools->Bursts.PlayShieldShatter(position, radius, theme);
}

void VfxPoolManager::PlayThemedEnemyDeath(Vec3 position, float scale, Core::EnemyVfxTheme theme, bool isBossTier) {
    _pools->Bursts.PlayThemedEnemyDeath(position, scale, theme, isBossTier);
}

bool VfxPoolManager::PlayCurated(CuratedVfxId id, Vec3 position, Quat rotation, float scale, float lifetime,
                                 float minInterval) {
    return _pools->Curated.Play(id, position, rotation, scale, lifetime, minInterval);
}

bool VfxPoolManager::SpawnLoopingZoneVfx(CuratedVfxId id, Vec3 position, float scale, float duration) {
    return _pools->Curated.PlayZone(id, position, scale, duration);
}

void VfxPoolManager::SpawnDualShockwave(Vec3 position, float endRadius, Color color) {
    _pools->Rings.SpawnDual(position, endRadius, color);
}

void VfxPoolManager::PlaySlashArc(Vec3 position, Vec3 direction, float scale, Color color, bool flipSweep,
                                  SlashStyle style) {
    _pools->Slashes.Play(position, direction, scale, color, flipSweep, style);
}

void VfxPoolManager::SpawnGroundDecal(Vec3 position, float radius, Color color, float duration) {
    _pools->Marks.SpawnDecal(position, radius, color, duration);
}

void VfxPoolManager::SpawnVoidPool(Vec3 position, float radius, Color edge, float duration) {
    _pools->Marks.SpawnVoidPool(position, radius, edge, duration);
}

void VfxPoolManager::SpawnVoidCrater(Vec3 position, float radius, Color edge, float duration) {
    _pools->Marks.SpawnVoidCrater(position, radius, edge, duration);
}

// Both ends are passed on unchanged, so callers should give ground points and not add a lift of
// their own.
void VfxPoolManager::PlayChainArc(Vec3 from, Vec3 to, Color color) {
    _pools->Chains.Play(from, to, color);
}

} // namespace Tarnwick::VFX
