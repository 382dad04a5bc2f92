#pragma once

#include "core/horde/EnemyIdSet.h"
#include "player/projectiles/ProjectileLook.h"

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class Transform;
}

namespace Tarnwick::Player {

struct ChampionCallbacks;

/// The flight of one of the champion's shots. It skims the ground until a wall, an enemy or its age ends it, and then
/// dissolves. Whom it hits is for `OnProjectileQuery` to say.
class PlayerProjectile {
public:
    static constexpr float DissolveTime = 0.14f;

    PlayerProjectile(Engine::SceneObject& object, const ProjectileArt& art, const Core::ArenaMapData& map,
                     const ChampionCallbacks& callbacks);

    /// A shot without a level direction flies north.
    void Launch(const ProjectileShot& shot, Vec3 origin, const VFX::SkinVfxThemeSnapshot& theme);
    /// Shown where it would leave from, neither flying nor heard, until it is despawned.
    void ShowStill(const ProjectileShot& shot, Vec3 origin, const VFX::SkinVfxThemeSnapshot& theme);
    void Step(float dt);
    /// Vanishes at once. Its own callbacks may do this.
    void Despawn();

    bool IsActive() const { return _phase != Phase::Idle; }
    const ProjectileShot& Shot() const { return _shot; }
    Vec3 Position() const;

private:
    enum class Phase { Idle, Flying, Dissolving };

    void StepBurn(float dt);
    void Fly(float dt);
    /// True when it hit an enemy for the first time.
    bool QueryHits();
    void End(ProjectileFxEvent cause);
    void StepDissolve(float dt);
    void Announce(ProjectileFxEvent event) const;

    Engine::Transform& _transform;
    const Core::ArenaMapData& _map;
    const ChampionCallbacks& _callbacks;
    ProjectileLook _look;

    Phase _phase = Phase::Idle;
    ProjectileShot _shot;
    float _age = 0.0f;
    float _dissolveSeconds = 0.0f;
    bool _ignited = false;
    Core::EnemyIdSet _hitIds;
};

} // namespace Tarnwick::Player
