#pragma once

#include "core/world/BlastConeLogic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <vector>

namespace Tarnwick::Core {
class RunTimeController;
struct ArenaMapData;
} // namespace Tarnwick::Core

namespace Tarnwick::Engine {
class AnimationPlayer;
class Material;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {
class GlbGeometricNormalBuilder;
}

namespace Tarnwick::Horde {

/// The arena's explosive plants: their rules, and a prop for each, named "BlastCone_" and its index.
class BlastConeManager final : public Engine::Component {
public:
    /// On a map without spots for them, the cones stand where the built-in layout has them.
    BlastConeManager(Engine::SceneObject& object, const Core::ArenaMapData& map, const Core::RunTimeController& time,
                     VFX::GlbGeometricNormalBuilder& normals);

    const Core::BlastConeLogic& Logic() const { return _logic; }

    /// Replaces every prop with a ready one.
    void ResetAll();
    /// Bursts the first ready cone that the hit reaches with no wall between. The blast is the caller's to deal.
    std::optional<Core::BlastConeDetonation> TryHitCones(Vec3 position, float hitRadius);

private:
    /// Held by handle: a prop destroyed behind the manager's back is left out, not touched.
    struct Prop {
        Engine::Handle<Engine::SceneObject> Object;
        Engine::Handle<Engine::AnimationPlayer> Clips; ///< May be null.
        bool LooksReady = true;
    };

    void Update() override;
    Prop Plant(const Core::BlastConeState& cone);
    Engine::SceneObject& CreateStandIn();
    float ScaleOf(const Core::BlastConeState& cone) const;

    const Core::ArenaMapData& _map;
    const Core::RunTimeController& _time;
    VFX::GlbGeometricNormalBuilder& _normals;
    Core::BlastConeLogic _logic;
    std::vector<Prop> _props;                             ///< By cone index.
    std::shared_ptr<const Engine::Material> _standInLook; ///< Shared by the stand-ins, made with the first.
};

} // namespace Tarnwick::Horde
