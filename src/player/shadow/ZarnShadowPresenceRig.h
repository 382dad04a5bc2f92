#pragma once

#include "engine/scene/Component.h"
#include "player/shadow/InkWake.h"
#include "player/shadow/ShadowDress.h"
#include "player/shadow/ShadowPosture.h"
#include "player/shadow/ShadowSpine.h"
#include "player/shadow/ShadowVeils.h"

#include <optional>

namespace Tarnwick::Player {

/// Brings the champion's shadow companion to life: its veils, its wake of ink, and a spine that follows the ground and
/// curls in flight. Only a champion whose template names this component has one.
class ZarnShadowPresenceRig final : public Engine::Component {
public:
    static constexpr float GroundedMaxAltitude = ShadowRigContext::GroundedMaxAltitude;

    /// Lets templates name it.
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    explicit ZarnShadowPresenceRig(Engine::SceneObject& object);

    /// For the skin binding, after it has changed the model.
    void RebindVisual(Engine::SceneObject& modelRoot);
    void ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme);
    void SetDoomReadyVisual(bool doomReady);
    void SetBrushStealthVisual(bool inBrush);

    /// Shows in this frame, even when it comes late or the game is paused. The map must outlive the rig's steps.
    void SetRigContext(const ShadowRigContext& context);
    void ClearLiveWake();

private:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    bool IsPaused() const;
    void Pose();
    void PaintVeils();

    ShadowSpine _spine;
    PostureSmoother _smoother;
    ShadowRigContext _rigContext;
    ShadowDress _dress;
    /// Both are left out when the wisp shader is missing.
    std::optional<ShadowVeils> _veils;
    std::optional<InkWake> _wake;
    std::int64_t _lastPosedFrame = -1;
};

} // namespace Tarnwick::Player
