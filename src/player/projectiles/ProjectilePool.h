#pragma once

#include "engine/scene/Component.h"
#include "player/projectiles/ProjectileArt.h"
#include "player/projectiles/ProjectileShot.h"

#include <memory>
#include <vector>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::VFX {
class SkinVfxThemeRuntime;
}

namespace Tarnwick::Player {

class PlayerProjectile;
struct ChampionCallbacks;

/// Owns and flies the champion's projectiles, which are children of its object. It grows when all are in the air.
/// Their callbacks may launch more, which first move in the next frame, or despawn them all.
class ProjectilePool final : public Engine::Component {
public:
    static constexpr int InitialSize = 48;

    /// Each shot is dressed in the theme that is active when it leaves.
    ProjectilePool(Engine::SceneObject& object, const ShadowInkMaterials& materials, const Core::ArenaMapData& map,
                   const ChampionCallbacks& callbacks, const VFX::SkinVfxThemeRuntime& themes);
    ~ProjectilePool() override;

    void Launch(const ProjectileShot& shot, Vec3 origin);
    /// One of each kind, shown where it would leave from but neither flying nor heard, for a frame that draws ahead.
    /// `DespawnAll` puts them away.
    void ShowEachKind(Vec3 origin);
    void DespawnAll();

    /// Those that fly or dissolve.
    int LiveCount() const;

private:
    void Update() override;
    void Grow();
    void RecycleSpent();

    ProjectileArt _art;
    const Core::ArenaMapData& _map;
    const ChampionCallbacks& _callbacks;
    const VFX::SkinVfxThemeRuntime& _themes;

    std::vector<std::unique_ptr<PlayerProjectile>> _all;
    std::vector<PlayerProjectile*> _free;
    std::vector<PlayerProjectile*> _launched; ///< Oldest first. The spent stay until the end of the pool's step.
};

} // namespace Tarnwick::Player
