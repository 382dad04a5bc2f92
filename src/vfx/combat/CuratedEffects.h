#pragma once

#include "vfx/combat/CuratedParticleColorCache.h"
#include "vfx/combat/VfxStage.h"

namespace Tarnwick::Engine {
class MeshRenderer;
}

namespace Tarnwick::VFX {

/// Plays copies of the authored templates, in the colours of the theme, from a pool for each.
class CuratedEffects {
public:
    explicit CuratedEffects(const VfxStage& stage);

    /// The effect is cut off at the end of its lifetime.
    bool Play(CuratedVfxId id, Vec3 position, Quat rotation, float scale, float lifetime, float minInterval = 0.0f);
    /// The zone stops emitting just before the end of its duration, and lingers while its meshes fade.
    bool PlayZone(CuratedVfxId id, Vec3 position, float scale, float duration);

    void Step(float dt);
    /// After the theme has changed. Pooled copies catch up when they are next played.
    void Recolor();
    void Clear();

private:
    struct Instance {
        CuratedVfxId Id;
        Engine::SceneObject* Root;
        Core::Skins::TemplateRef Source;
        std::vector<Engine::ParticleSystem*> Systems;
        std::vector<Engine::MeshRenderer*> Meshes;
        CuratedParticleColorCache ColorCache;
        float Age = 0.0f;
        float RecycleAt = 0.0f;
        std::optional<float> StopEmitAt = {}; ///< zones only
    };

    /// What is kept for one effect.
    struct Shelf {
        std::optional<Core::Skins::TemplateRef> StockTemplate; ///< once looked for; null if it is missing
        std::vector<Instance> Spare;
        double LastPlayed = -Infinity;
    };

    Shelf& ShelfOf(CuratedVfxId id) { return _shelves[static_cast<std::size_t>(id)]; }
    Core::Skins::TemplateRef TemplateOf(CuratedVfxId id);
    /// Null when the effect is refused.
    Instance* Start(CuratedVfxId id, Vec3 position, Quat rotation, float scale);
    Instance Rent(CuratedVfxId id, Core::Skins::TemplateRef source);
    void Recycle(Instance& instance);
    void PaintZone(const Instance& zone) const;

    VfxStage _stage;
    std::array<Shelf, CuratedVfxNames.size()> _shelves;
    std::vector<Instance> _live;
};

} // namespace Tarnwick::VFX
