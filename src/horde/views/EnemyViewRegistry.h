#pragma once

#include "horde/views/EnemyVisualView.h"

#include <array>

namespace Tarnwick::Engine {
struct Template;
}

namespace Tarnwick::Horde {

/// Keeps a view on every live enemy. Views are made when none of their kind is idle, and never destroyed.
class EnemyViewRegistry {
public:
    EnemyViewRegistry(Engine::SceneObject& parent, const Battlefield& field, VFX::QuarnToonInking& inking,
                      const VFX::SkinVfxThemeRuntime& skinThemes);

    void Show(const Core::EnemySimAgent& agent);
    void Hide(int enemyId);
    /// The view stays for its death clip, and is then put away.
    void PlayDeathOf(int enemyId);
    void Clear();
    /// Builds views of every kind under `stage` as a wave does, plain, hit and marked, and as a shielded elite, to be
    /// drawn once in a frame that is never shown. They go with the stage, and the pool is left as it was.
    void BuildEveryKind(Engine::SceneObject& stage) const;

    void Sync(Core::EnemyList agents, Vec2 playerPos, float dt);
    /// Null for an enemy that has none, or has died.
    EnemyVisualView* Find(int enemyId) const;

private:
    struct Kind {
        /// Null when the model is missing, and then a capsule stands in.
        std::shared_ptr<const Engine::Template> Plan;
        std::vector<EnemyVisualView*> Idle;
    };

    struct BoundView {
        int EnemyId;
        EnemyVisualView* View;
    };

    struct DyingBossView {
        EnemyVisualView* View;
        float Remaining;
    };

    EnemyVisualView& RentView(Core::EnemyArchetypeId archetype);
    Engine::SceneObject& CreateCapsule(Core::EnemyArchetypeId archetype, Engine::SceneObject& parent) const;
    EnemyVisualView* Release(int enemyId);
    void PutAway(EnemyVisualView& view);
    Kind& KindOf(Core::EnemyArchetypeId archetype) { return _kinds[static_cast<std::size_t>(archetype)]; }

    Engine::SceneObject& _parent;
    EnemyViewAssets _assets;
    EnemyVisualView::Services _services;
    std::array<Kind, Core::EnemyArchetypeCount> _kinds;
    /// Sorted by id.
    std::vector<BoundView> _bound;
    std::vector<DyingBossView> _dying;
};

} // namespace Tarnwick::Horde
