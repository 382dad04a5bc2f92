#pragma once

#include "core/horde/EnemySimAgent.h"
#include "horde/Battlefield.h"

#include <array>

namespace Tarnwick::Engine {
struct Context;
class MeshRenderer;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Horde {

/// Bars over the enemies worth tracking: elites and the tougher kinds. Bosses have theirs in the HUD.
/// A bar belongs to no enemy between frames; the first that qualify get one.
class EnemyHealthBarPool {
public:
    static constexpr std::size_t MaxBars = 28;

    EnemyHealthBarPool(Engine::SceneObject& parent, const Battlefield& field);

    void SyncAll(Core::EnemyList agents);
    void HideAll();

private:
    /// The pale band that trails recent damage. It follows its enemy from bar to bar.
    struct DrainState {
        int EnemyId = 0;
        float DrainFrac = 0.0f;
        float HoldTimer = 0.0f;
        float LastHpFrac = 0.0f;
        std::int64_t LastFrameSeen = 0;

        void Follow(float hpFrac, float dt);
    };

    void Draw(Engine::MeshRenderer& bar, const Core::EnemySimAgent& agent);
    float DrainFill(int enemyId, float hpFrac);
    void ShowFirst(std::size_t count) const;

    const Engine::Context& _context;
    const Battlefield& _field;
    std::array<Engine::MeshRenderer*, MaxBars> _bars{};
    std::vector<DrainState> _drains;
    std::int64_t _syncTick = 0;
};

} // namespace Tarnwick::Horde
