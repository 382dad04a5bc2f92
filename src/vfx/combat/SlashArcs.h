/*
 * Declares the player of slashes, which forwards to curated effects and particle layers it doesn't
 * own, and owns just the pool of plain arcs. Step and Clear therefore affect only those arcs.
 */
#pragma once

#include "vfx/combat/MeshEffect.h"
#include "vfx/combat/SlashStyle.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::VFX {

class CuratedEffects;
class ParticleLayers;

/// The champion's slashes: a curated crescent with sparks or, when that is refused, a plain one that sweeps round.
class SlashArcs {
public:
    SlashArcs(const VfxStage& stage, CuratedEffects& curated, ParticleLayers& layers);

    void Play(Vec3 position, Vec3 direction, float scale, Color color, bool flipSweep, SlashStyle style);

    void Step(float dt) { _plainArcs.Step(dt); }
    void Clear() { _plainArcs.Clear(); }

private:
    static constexpr int PlainCap = 24;

    struct PlainArc : MeshEffect {
        float StartYaw = 0.0f;
        // Negative for a flipped slash; Draw also takes the tilt from the sign.
        float Sweep = 0.0f; ///< degrees
        float Scale = 1.0f;

        void Draw() const;
    };

    // Changes state for a heavy slash, so call it once per slash.
    CuratedVfxId NextTemplate(SlashStyle style);
    void PlayPlain(Vec3 position, float yaw, float scale, Color color, bool flipSweep);

    VfxStage _stage;
    // Both references must outlive this object.
    CuratedEffects& _curated;
    ParticleLayers& _layers;
    std::shared_ptr<const Engine::Mesh> _mesh;
    std::shared_ptr<const Engine::Material> _material;
    EffectPool<PlainArc> _plainArcs{PlainCap};
    bool _nextHeavyIsAlternate = false;
};

} // namespace Tarnwick::VFX
