#pragma once

#include "base/Rotation.h"
#include "core/horde/EnemyVfxTheme.h"
#include "engine/scene/Component.h"
#include "vfx/combat/SkinVfxThemeSnapshot.h"
#include "vfx/combat/SlashStyle.h"
#include "vfx/combat/VfxKind.h"

namespace Tarnwick::VFX {

/// Plays every one-shot combat effect of a scene, on scaled time. An effect beyond its pool's cap is dropped or
/// replaces the oldest, and nothing is allocated once the pools are warm. Positions and directions are in the world;
/// its own object should stay unscaled.
class VfxPoolManager final : public Engine::Component {
public:
    explicit VfxPoolManager(Engine::SceneObject& object);
    ~VfxPoolManager() override;

    const SkinVfxThemeSnapshot& ActiveTheme() const;
    /// Also recolours the curated effects that are playing.
    void ApplySkinVfxTheme(const SkinVfxThemeSnapshot& theme);
    /// 0 to 3, which scales particle counts and caps. At 0 there are no sparks, decals or craters.
    void ApplyVfxQuality(int vfxQuality);
    /// 0.25 to 1.5; the quality stays as it is.
    void SetParticleBudgetMultiplier(float multiplier);
    void ClearAll();

    void PlayVfx(VfxKind kind, Vec3 position, float scale = 1.0f);
    void PlayCastMuzzle(Vec3 position, Vec3 direction, Color color, float scale = 1.0f);
    /// A shot catching fire in flight, in the theme's colour.
    void PlayIgnitionFlash(Vec3 position, Vec3 direction);
    void PlayInkImpact(Vec3 position, Vec3 direction, Color color, float scale = 1.0f);
    void PlayVoidFlash(Vec3 position, float scale = 1.0f);
    void PlayThemedImpact(Vec3 position, float scale, Core::EnemyVfxTheme theme);
    void PlayShieldShatter(Vec3 position, float radius, Core::EnemyVfxTheme theme);
    void PlayThemedEnemyDeath(Vec3 position, float scale, Core::EnemyVfxTheme theme, bool isBossTier);

    /// False when the template is missing, too many are playing, or this one was played within `minInterval`.
    bool PlayCurated(CuratedVfxId id, Vec3 position, Quat rotation, float scale = 1.0f, float lifetime = 1.35f,
                     float minInterval = 0.0f);
    /// A ground zone whose meshes fade in and out. False when it was not played: show a void pool instead.
    bool SpawnLoopingZoneVfx(CuratedVfxId id, Vec3 position, float scale, float duration);

    void SpawnDualShockwave(Vec3 position, float endRadius, Color color);
    void PlaySlashArc(Vec3 position, Vec3 direction, float scale, Color color, bool flipSweep,
                      SlashStyle style = SlashStyle::First);
    void SpawnGroundDecal(Vec3 position, float radius, Color color, float duration = 2.2f);
    void SpawnVoidPool(Vec3 position, float radius, Color edge, float duration);
    void SpawnVoidCrater(Vec3 position, float radius, Color edge, float duration);
    /// Both ends are on the ground; the bolt is drawn at chest height.
    void PlayChainArc(Vec3 from, Vec3 to, Color color);

private:
    struct Pools;

    void Update() override;

    std::unique_ptr<Pools> _pools;
};

} // namespace Tarnwick::VFX
