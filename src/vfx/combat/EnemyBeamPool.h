#pragma once

#include "core/horde/EnemyVfxTheme.h"
#include "engine/scene/Component.h"
#include "vfx/combat/EffectPool.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Engine {
class LineRenderer;
}

namespace Tarnwick::VFX {

/// One beam for each enemy that channels one, with sparks where it strikes.
class EnemyBeamPool final : public Engine::Component {
public:
    explicit EnemyBeamPool(Engine::SceneObject& object);

    /// Call it on every step of the channel: a beam left alone fades, and is gone in 0.14 s.
    void ShowOrUpdateBeam(int ownerId, Vec3 origin, Vec3 end, float width, Core::EnemyVfxTheme theme);
    void ClearAll();

private:
    struct BeamRig {
        Engine::SceneObject* Root;
        Engine::MeshRenderer* Ribbon;
        Engine::LineRenderer* CoreLine;
        Engine::MeshRenderer* MuzzleOrb;
        Engine::MeshRenderer* ImpactOrb;
        int OwnerId = 0;
        Core::EnemyVfxTheme Theme{};
        Vec3 End{};
        float KeepAlive = 0.0f;
        float SparkTimer = 0.0f;

        void SetShown(bool shown) const;
        void Paint(float alpha) const;
    };

    void Update() override;
    BeamRig CreateRig();
    void EmitSparks(const BeamRig& rig);

    ZarnVfxFactory::MaterialPtr _beamMaterial;
    ZarnVfxFactory::MaterialPtr _coreMaterial; ///< the same, but always drawn over the ribbon that it lies in
    ZarnVfxFactory::MaterialPtr _orbMaterial;
    ZarnVfxFactory::MeshPtr _ribbonMesh;
    ZarnVfxFactory::MeshPtr _orbMesh;
    Engine::ParticleSystem& _sparks;
    EffectPool<BeamRig> _rigs{8};
};

} // namespace Tarnwick::VFX
