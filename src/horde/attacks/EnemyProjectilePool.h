#pragma once

#include "horde/Battlefield.h"
#include "horde/attacks/EnemyProjectileFlights.h"
#include "vfx/combat/EffectPool.h"

#include <functional>
#include <memory>

namespace Tarnwick::Engine {
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
class TrailRenderer;
} // namespace Tarnwick::Engine

namespace Tarnwick::Horde {

/// Every projectile that enemies fire: their flights, and a pooled body and trail for each.
class EnemyProjectilePool {
public:
    EnemyProjectilePool(Engine::SceneObject& parent, const Battlefield& field);

    EnemyProjectileFlights& Flights() { return _flights; }

    /// An energy orb that deals plain damage, which a well-timed dash turns into a perfect one.
    void SpawnOrb(Vec2 origin, Vec2 direction, float speed, float radius, float damage, float lifetime = 2.4f,
                  Core::EnemyVfxTheme theme = {});

    void Tick(float dt, Vec2 playerPos, float playerRadius);
    /// The same, handing `onHitPlayer` alone the damage of each hit on the champion and whether it allows a perfect
    /// dash; the flights' `OnHitPlayer` hears nothing of it.
    void Tick(float dt, Vec2 playerPos, float playerRadius, const std::function<void(float, bool)>& onHitPlayer);
    /// One still view of each kind, belonging to no flight, for a frame that draws ahead. The next tick puts them away,
    /// as `ClearAll` does.
    void ShowEachKind(Vec2 where);
    void ClearAll();

private:
    struct ProjView {
        Engine::MeshRenderer* Body = nullptr;
        Engine::TrailRenderer* Trail = nullptr;
        int ProjectileId = 0;

        void SetShown(bool shown) const;
    };

    ProjView CreateView() const;
    void FollowFlights(float dt);
    void Show(const EnemyProjectile& projectile);
    void Shape(const ProjView& view, const EnemyProjectile& projectile) const;
    void Place(const ProjView& view, const EnemyProjectile& projectile) const;

    Engine::SceneObject& _parent;
    const Battlefield& _field;
    EnemyProjectileFlights _flights;
    VFX::EffectPool<ProjView> _views{128};
    std::shared_ptr<const Engine::Material> _bodyMaterial;
    std::shared_ptr<const Engine::Material> _trailMaterial;
    std::shared_ptr<const Engine::Mesh> _orbMesh;
    std::shared_ptr<const Engine::Mesh> _dartMesh;
    std::shared_ptr<const Engine::Mesh> _tornadoMesh;
    Connection _launched;
};

} // namespace Tarnwick::Horde
