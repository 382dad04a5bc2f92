/*
 * Turns one Impact into camera motion and a hitstop, skipping the camera part without a rig and
 * the hitstop part without a positive duration.
 */
#include "player/combat/ImpactFeedback.h"

#include "core/RunTimeController.h"
#include "player/camera/CameraRigController.h"

namespace Tarnwick::Player {

ImpactFeedback::ImpactFeedback(Core::RunTimeController& time, CameraRigController* camera)
    : _time(time), _camera(camera) {}

void ImpactFeedback::Play(const Impact& impact, Vec3 direction) const {
    if (_camera) {
        _camera->AddTrauma(impact.Trauma);
        _camera->AddFovPunch(impact.FovPunch);
        _camera->AddDirectionalKick(direction, impact.Kick);
    }
    // A blow with zero hitstop still moves the camera but leaves the clock alone.
    if (impact.HitstopSeconds > 0.0f) {
        _time.TriggerHitstop(impact.HitstopSeconds);
    }
}

} // namespace Tarnwick::Player
