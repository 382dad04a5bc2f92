#pragma once

#include "core/horde/ActiveHazardZone.h"
#include "engine/scene/Component.h"
#include "vfx/combat/EffectPool.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Core {
struct ArenaMapData;
class QuarnFogOfWar;
} // namespace Tarnwick::Core

namespace Tarnwick::VFX {

/// Shows the horde's hazard zones as bubbling pools on the ground. It has no step of its own.
class EnemyHazardZonePool final : public Engine::Component {
public:
    explicit EnemyHazardZonePool(Engine::SceneObject& object);

    /// Call it every frame. Without a map the pools lie at height 0, and without fog all of them show.
    void SyncZones(std::span<const Core::ActiveHazardZone> zones, const Core::ArenaMapData* map,
                   const Core::QuarnFogOfWar* fog);
    void ClearAll();

private:
    struct ZoneView {
        Engine::MeshRenderer* Quad;
        int ZoneId = 0;
        float BubbleTimer = 0.0f;

        void SetShown(bool shown) const;
    };

    ZoneView& ViewOf(int zoneId);
    void Draw(ZoneView& view, const Core::ActiveHazardZone& zone, float groundY);
    void EmitBubble(const Core::ActiveHazardZone& zone, float groundY);

    ZarnVfxFactory::MaterialPtr _material;
    Engine::ParticleSystem& _bubbles;
    EffectPool<ZoneView> _views{24};
};

} // namespace Tarnwick::VFX
