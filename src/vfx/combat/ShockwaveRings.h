#pragma once

#include "vfx/combat/MeshEffect.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::VFX {

/// Flat rings that race outwards and fade.
class ShockwaveRings {
public:
    explicit ShockwaveRings(const VfxStage& stage);

    void Spawn(Vec3 position, float startRadius, float endRadius, float duration, Color color);
    /// A ring in `color`, between a slower one of shadow and a quicker, paler one.
    void SpawnDual(Vec3 position, float endRadius, Color color);

    void Step(float dt) { _rings.Step(dt); }
    void Clear() { _rings.Clear(); }

private:
    static constexpr int Cap = 48;

    struct Ring : MeshEffect {
        float StartRadius = 0.0f;
        float EndRadius = 0.0f;

        void Draw() const;
    };

    VfxStage _stage;
    std::shared_ptr<const Engine::Material> _material;
    EffectPool<Ring> _rings{Cap};
};

} // namespace Tarnwick::VFX
