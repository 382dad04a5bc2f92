#pragma once

#include "vfx/combat/MeshEffect.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::VFX {

/// What effects leave on the ground: scorch decals, and pools and craters of void. A new mark replaces the oldest.
class GroundMarks {
public:
    explicit GroundMarks(const VfxStage& stage);

    void SpawnDecal(Vec3 position, float radius, Color color, float duration);
    void SpawnVoidPool(Vec3 position, float radius, Color edge, float duration);
    void SpawnVoidCrater(Vec3 position, float radius, Color edge, float duration);

    void Step(float dt);
    void ClearDecals() { _decals.Clear(); }
    void Clear();

private:
    struct Decal : MeshEffect {
        void Draw() const { SetAlpha(0.88f * (1.0f - Square(Clock.Progress()))); }
    };

    struct VoidLook {
        bool IsCrater = false;
        float FadeIn = 0.0f;     ///< seconds
        float StartScale = 1.0f; ///< of the radius at which it settles
        float Spin = 0.0f;       ///< degrees a second
        float PeakAlpha = 1.0f;
    };

    struct VoidQuad : MeshEffect {
        VoidLook Look = {};
        float Radius = 0.0f;
        float StartYaw = 0.0f;
    };

    void SpawnVoidQuad(Vec3 position, float radius, Color edge, float duration, const VoidLook& look);
    void Draw(const VoidQuad& quad) const;
    void Paint(const VoidQuad& quad, float alpha) const;
    Color SecondaryColorOf(const VoidQuad& quad) const;

    VfxStage _stage;
    std::shared_ptr<const Engine::Material> _decalMaterial;
    std::shared_ptr<const Engine::Material> _voidMaterial; ///< the decals', if the void shader is missing
    EffectPool<Decal> _decals{24};
    EffectPool<VoidQuad> _voids{16};
};

} // namespace Tarnwick::VFX
