#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyVfxTheme.h"
#include "engine/scene/Component.h"
#include "vfx/combat/EffectPool.h"

namespace Tarnwick::Engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Horde {

/// The obsidian shard that is flung from where an ordinary enemy fell, and shrinks away.
class EnemyDeathGhostPool final : public Engine::Component {
public:
    explicit EnemyDeathGhostPool(Engine::SceneObject& object);

    /// Scales the cap on live shards, within 8..40.
    void SetBudgetMultiplier(float multiplier);
    /// `position` is on the ground. At the cap nothing is spawned.
    void Spawn(Vec3 position, Vec2 launchDirection, float visualScale, Core::EnemyVfxTheme theme);
    void ClearAll() { _shards.Clear(); }

    int ActiveCount() const { return _shards.Count(); }

private:
    struct DeathGhost {
        Engine::MeshRenderer* View = nullptr;
        Vec3 Pos{};
        Vec3 Vel{};
        Vec3 Spin{}; ///< degrees a second about its own axes
        float BaseScale = 0.0f;
        float GroundY = 0.0f;
        VFX::EffectClock Clock;

        void SetShown(bool shown) const;
        /// False once it has gone.
        bool Fly(float dt);
    };

    void Update() override;

    std::shared_ptr<const Engine::Mesh> _mesh;
    std::shared_ptr<const Engine::Material> _material;
    VFX::EffectPool<DeathGhost> _shards{40};
    int _maxActive = 0;
};

} // namespace Tarnwick::Horde
