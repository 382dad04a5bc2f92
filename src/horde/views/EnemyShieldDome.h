#pragma once

#include "horde/views/EnemyOverlay.h"

namespace Tarnwick::Horde {

/// The dome over a shielded enemy: it forms, ripples where it is struck, and shatters.
class EnemyShieldDome {
public:
    explicit EnemyShieldDome(const Engine::SceneObject& view) : _dome(FindOverlay(view, "ShieldDome")) {}

    void Bind(const Core::EnemySimAgent& agent);
    void Update(const EnemyFrame& frame);
    void Hide() const { SetOverlayActive(_dome, false); }

private:
    enum class Phase { Absent, Holding, Shattering };

    void Hold(const EnemyFrame& frame);
    void Shatter(const EnemyFrame& frame);
    void Paint(const EnemyFrame& frame) const;

    Engine::MeshRenderer* _dome;
    Phase _phase = Phase::Absent;
    float _pulse = 0.0f;
    float _dissolve = 1.0f;
    float _lastShieldAmount = 0.0f;
    /// In the body's frame; w is 1 once there has been a hit.
    Vec4 _hitDirection{};
};

} // namespace Tarnwick::Horde
