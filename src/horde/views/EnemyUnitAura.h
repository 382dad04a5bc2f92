#pragma once

#include "core/world/ArenaMapData.h"
#include "horde/views/EnemyViewAssets.h"
#include "horde/views/GroundDecal.h"

#include <optional>

namespace Tarnwick::Horde {

/// The ring on the ground and the wall of light around an elite, a mini-boss or a boss.
class EnemyUnitAura {
public:
    struct Look {
        float Style;
        Color Primary;
        Color Secondary;
    };

    /// Nothing for a plain enemy.
    static std::optional<Look> LookOf(const Core::EnemySimAgent& agent);

    EnemyUnitAura(Engine::SceneObject& view, const Core::ArenaMapData& map, const EnemyViewAssets& assets);

    void Bind(const Core::EnemySimAgent& agent);
    void Update(const EnemyFrame& frame);
    void Hide() const { SetActive(false); }

private:
    void SetActive(bool active) const;
    void UpdateDecal(const EnemyFrame& frame, float altitude) const;
    void UpdateVolume() const;

    const Core::ArenaMapData& _map;
    GroundDecal _decal;
    Engine::MeshRenderer* _volume;
    std::optional<Look> _look;
    float _fade = 0.0f;
};

} // namespace Tarnwick::Horde
