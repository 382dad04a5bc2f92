#pragma once

#include "base/Vector.h"
#include "engine/scene/Handle.h"

namespace Tarnwick::Core {
class RunTimeController;
}

namespace Tarnwick::Player {

class CameraRigController;

/// How hard a blow feels.
struct Impact {
    float Trauma = 0.0f;
    float FovPunch = 0.0f; ///< Degrees.
    float Kick = 0.0f;     ///< Metres along the blow.
    float HitstopSeconds = 0.0f;
};

/// Passes the weight of the champion's blows on to the run's clock, and to the camera rig if there is one.
class ImpactFeedback {
public:
    ImpactFeedback(Core::RunTimeController& time, CameraRigController* camera);

    void Play(const Impact& impact, Vec3 direction = {}) const;

private:
    Core::RunTimeController& _time;
    Engine::Handle<CameraRigController> _camera;
};

} // namespace Tarnwick::Player
