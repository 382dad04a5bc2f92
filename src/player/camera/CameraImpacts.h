#pragma once

#include "base/Vector.h"

namespace Tarnwick::Player {

/// How far one frame's impacts throw the camera.
struct CameraJolt {
    Vec3 Offset{};
    float RollDegrees = 0.0f;
    float FovDegrees = 0.0f;
};

/// The shake, kicks and field-of-view punches that blows give the camera. They fade on unscaled time, so that they
/// play through a hitstop.
class CameraImpacts {
public:
    /// The player's setting, 0 to 1.5. Even at 0 a little of every punch and kick remains.
    void SetIntensity(float multiplier);

    void AddTrauma(float amount);
    void AddFovPunch(float degrees);
    void AddKick(Vec3 direction, float strength);
    void Clear();

    CameraJolt Step(float unscaledDt, double unscaledNow);

private:
    Vec3 StepKick(float dt);
    CameraJolt StepShake(float dt, double now);
    float StepFovPunch(float dt);

    float _intensity = 1.0f;
    float _trauma = 0.0f;
    float _fovPunch = 0.0f;
    Vec2 _kick{};
};

} // namespace Tarnwick::Player
