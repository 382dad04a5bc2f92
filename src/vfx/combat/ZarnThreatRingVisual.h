#pragma once

#include "core/waves/ThreatRingLogic.h"
#include "engine/scene/Component.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {

/// Draws the band around an idle champion that bulges towards the enemies. It moves its own object, so give it one.
class ZarnThreatRingVisual final : public Engine::Component {
public:
    explicit ZarnThreatRingVisual(Engine::SceneObject& object);

    const Core::ThreatRingLogic& Logic() const { return _logic; }
    bool IsRendererVisible() const;

    /// Without a target, or once it is destroyed, the ring does nothing.
    void Initialize(Engine::SceneObject* followTarget);
    void ResetVisuals();
    void NotifyEnemyKilled() { _logic.NotifyEnemyKilled(); }

    void TickAndSync(float dt, bool combatActive, Core::ThreatRingLogic::Agents activeAgents);
    /// Shows the ring at once, fully revealed, for a still.
    void ForcePreview(Core::ThreatRingLogic::Agents activeAgents);

private:
    /// Moves the ring onto the target, and gives the target's place on the ground.
    Vec2 FollowTarget();
    void Sync();
    void Reshape(Engine::MeshData& mesh) const;

    Core::ThreatRingLogic _logic;
    Engine::Handle<Engine::SceneObject> _followTarget;
    ZarnVfxFactory::MeshPtr _mesh;
    ZarnVfxFactory::MaterialPtr _material; ///< null without the ring's shader, and then it never shows
    Engine::MeshRenderer& _renderer;
};

} // namespace Tarnwick::VFX
