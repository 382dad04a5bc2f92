#pragma once

#include "base/Callback.h"
#include "base/Vector.h"
#include "engine/scene/Component.h"
#include "progression/PickupViews.h"

#include <vector>

namespace Tarnwick::Core {
class QuarnFogOfWar;
class RunTimeController;
struct ArenaMapData;
} // namespace Tarnwick::Core

namespace Tarnwick::Progression {

/// The coins and experience orbs that enemies drop. Each scatters, hovers where it fell, and flies to the champion once
/// he is near.
class PickupManager final : public Engine::Component {
public:
    /// A drop beyond these is credited at once, unseen.
    static constexpr std::size_t MaxLiveDrops = 320;

    /// Without a fog, every drop shows.
    PickupManager(Engine::SceneObject& object, const Engine::SceneObject& champion, const Core::RunTimeController& time,
                  const Core::ArenaMapData& map, const Core::QuarnFogOfWar* fog);

    /// One coin and one orb, each only if it is worth something.
    void SpawnDrops(Vec3 position, int gold, int xp);
    /// Every drop there now is flies to the champion, from any distance.
    void VacuumAllToPlayer();
    /// Credits nothing.
    void ClearAll();

    int LiveCount() const { return static_cast<int>(_drops.size()); }

    /// These may pause the run, and spawn or clear drops.
    Callback<void(int gold)> OnGoldCollected;
    Callback<void(int xp)> OnXpCollected;

private:
    struct Drop {
        Engine::SceneObject* View;
        PickupKind Kind;
        int Value;
        Vec3 Position;
        Vec3 Velocity;
        float Age = 0.0f;
        bool Vacuumed = false;
    };

    void Update() override;
    void Spawn(Vec2 spot, PickupKind kind, int value);
    void Step(std::size_t index, Vec3 target, float dt);
    void Scatter(Drop& drop, float dt) const;
    void Collect(std::size_t index);
    void Credit(PickupKind kind, int value) const;
    void Show(const Drop& drop) const;
    float RestHeight(const Drop& drop) const;

    Engine::Handle<const Engine::SceneObject> _champion;
    const Core::RunTimeController& _time;
    const Core::ArenaMapData& _map;
    const Core::QuarnFogOfWar* _fog;
    PickupViews _views;
    std::vector<Drop> _drops;
};

} // namespace Tarnwick::Progression
