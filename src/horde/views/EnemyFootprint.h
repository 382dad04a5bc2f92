#pragma once

#include "core/world/ArenaMapData.h"
#include "horde/views/GroundDecal.h"

namespace Tarnwick::Horde {

/// The contact shadow under an enemy and, for the Baron, the fissure. Both fade while it is underground.
class EnemyFootprint {
public:
    EnemyFootprint(const Engine::SceneObject& view, const Core::ArenaMapData& map);

    void Bind(const Core::EnemySimAgent& agent);
    void Update(const EnemyFrame& frame);
    void Hide() const;

private:
    void UpdateContactShadow(const EnemyFrame& frame) const;
    void UpdateBaseFissure(const EnemyFrame& frame) const;

    const Core::ArenaMapData& _map;
    GroundDecal _contactShadow;
    GroundDecal _baseFissure;
    float _burrowVisibility = 1.0f;
};

} // namespace Tarnwick::Horde
