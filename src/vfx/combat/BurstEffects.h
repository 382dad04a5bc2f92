/*
 * Declares the player of one-shot effects, which turns a single call into several layered ones on
 * the emitters it was given. `Play` works from a kind and reads its recipe from a table; the other
 * operations have their composition written out and take a direction, colour or enemy theme where
 * they need one.
 */
#pragma once

#include "core/horde/EnemyVfxTheme.h"
#include "vfx/combat/VfxKind.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::VFX {

class CuratedEffects;
class GroundMarks;
class ParticleLayers;
class ShockwaveRings;

/// The recipes of the one-shot effects: which flashes, ink, sparks, rings and marks each is made of.
/// `VfxPoolManager` describes the operations.
class BurstEffects {
public:
    BurstEffects(const VfxStage& stage, ParticleLayers& layers, CuratedEffects& curated, ShockwaveRings& rings,
                 GroundMarks& marks)
        : _stage(stage), _layers(layers), _curated(curated), _rings(rings), _marks(marks) {}

    void Play(VfxKind kind, Vec3 position, float scale);
    void PlayCastMuzzle(Vec3 position, Vec3 direction, Color color, float scale);
    void PlayIgnitionFlash(Vec3 position, Vec3 direction);
    void PlayInkImpact(Vec3 position, Vec3 direction, Color color, float scale);
    void PlayVoidFlash(Vec3 position, float scale);
    void PlayThemedImpact(Vec3 position, float scale, Core::EnemyVfxTheme theme);
    void PlayShieldShatter(Vec3 position, float radius, Core::EnemyVfxTheme theme);
    void PlayThemedEnemyDeath(Vec3 position, float scale, Core::EnemyVfxTheme theme, bool isBossTier);

private:
    void PlayExtraLayers(VfxKind kind, Vec3 position, Color color, float scale);

    // Kept by value, while the four emitters below are references and must outlive this object.
    VfxStage _stage;
    ParticleLayers& _layers;
    CuratedEffects& _curated;
    ShockwaveRings& _rings;
    GroundMarks& _marks;
};

} // namespace Tarnwick::VFX
