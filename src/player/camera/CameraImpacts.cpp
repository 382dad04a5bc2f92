/*
 * Collects blows between frames in three capped stores, trauma, punch and kick, and turns them
 * into one camera jolt per frame. Step both reads and drains the stores, so a second call in the
 * same frame would fade them twice as fast.
 */
#include "player/camera/CameraImpacts.h"

#include "base/Noise.h"
#include "core/CameraRigMath.h"

namespace Tarnwick::Player {

namespace {

using Core::CameraRigMath::ExpSmoothAlpha;

constexpr float MaxIntensity = 1.5f;
/// A slow frame must not swallow a whole impact.
constexpr float MaxStepSeconds = 0.05f;

constexpr float ShakeMetres = 0.72f;
constexpr float ShakeRollDegrees = 0.85f;
constexpr double ShakeFrequency = 34.0;
// Full trauma lasts 1 / 2.75, about 0.36 seconds.
constexpr float TraumaDecayPerSecond = 2.75f;

constexpr float MinPunchIntensity = 0.35f;
constexpr float MinPunchDegrees = -5.5f;
constexpr float MaxPunchDegrees = 3.5f;
constexpr float PunchDecayRate = 14.0f;

constexpr float MinKickIntensity = 0.25f;
constexpr float MaxKickMetres = 1.15f;
constexpr float KickDecayRate = 16.0f;

float SignedNoise(float x, float y) {
    return 2.0f * PerlinNoise(x, y) - 1.0f;
}

} // namespace

void CameraImpacts::SetIntensity(float multiplier) {
    _intensity = Clamp(multiplier, 0.0f, MaxIntensity);
}

void CameraImpacts::AddTrauma(float amount) {
    if (amount > 0.0f) {
        _trauma = Clamp01(_trauma + amount);
    }
}

void CameraImpacts::AddFovPunch(float degrees) {
    // Intensity is applied as the punch goes in, so a later change of setting leaves a running
    // punch alone, whereas shake is scaled on every step. At intensity 0 a punch of -2.6 still
    // adds -0.91 degrees.
    _fovPunch = Clamp(_fovPunch + degrees * std::max(_intensity, MinPunchIntensity), MinPunchDegrees, MaxPunchDegrees);
}

void CameraImpacts::AddKick(Vec3 direction, float strength) {
    // A nearly vertical direction has no usable level part, and normalising it would divide by
    // almost nothing.
    if (const Vec2 level = ToGround(direction); LengthSquared(level) >= 0.001f) {
        _kick =
            ClampLength(_kick + Normalize(level) * strength * std::max(_intensity, MinKickIntensity), MaxKickMetres);
    }
}

void CameraImpacts::Clear() {
    _trauma = 0.0f;
    _fovPunch = 0.0f;
    _kick = {};
}

CameraJolt CameraImpacts::Step(float unscaledDt, double unscaledNow) {
    const float dt = std::min(unscaledDt, MaxStepSeconds);
    CameraJolt jolt = StepShake(dt, unscaledNow);
    jolt.Offset += StepKick(dt);
    jolt.FovDegrees = StepFovPunch(dt);
    return jolt;
}

Vec3 CameraImpacts::StepKick(float dt) {
    // Shown before it decays, so the first frame gets the whole kick. Leftovers under about 7
    // millimetres become zero.
    const Vec2 shown = LengthSquared(_kick) > 0.00005f ? _kick : Vec2{};
    _kick = Lerp(shown, Vec2{}, ExpSmoothAlpha(KickDecayRate, dt));
    return ToWorld(shown);
}

CameraJolt CameraImpacts::StepShake(float dt, double now) {
    if (_trauma <= 0.001f) {
        return {};
    }
    const float strength = Square(_trauma) * _intensity;
    _trauma = std::max(0.0f, _trauma - TraumaDecayPerSecond * dt);

    // Each axis samples the noise along its own path, or they would all sway together.
    const auto s = static_cast<float>(now * ShakeFrequency);
    const Vec3 sway{SignedNoise(s, 0.37f), 0.45f * SignedNoise(0.71f, s), SignedNoise(0.93f * s, s + 4.1f)};
    return {.Offset = sway * (strength * ShakeMetres),
            .RollDegrees = SignedNoise(0.85f * s, 11.3f) * strength * ShakeRollDegrees};
}

float CameraImpacts::StepFovPunch(float dt) {
    _fovPunch = std::abs(_fovPunch) > 0.01f ? Lerp(_fovPunch, 0.0f, ExpSmoothAlpha(PunchDecayRate, dt)) : 0.0f;
    return _fovPunch;
}

} // namespace Tarnwick::Player
