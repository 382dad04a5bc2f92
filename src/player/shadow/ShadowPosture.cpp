/*
 * Works out how the shadow's spine should tilt, bend and shift, then eases it there. A grounded
 * champion has the terrain probed under the spine; otherwise vertical speed and altitude shape one
 * of three flight postures. Both paths yield offsets from the animated pose, with the default
 * value as neutral. The solver keeps no state; the smoother remembers the last result and where
 * the current frame began.
 */
#include "player/shadow/ShadowPosture.h"

#include "core/world/ArenaMapData.h"

#include <algorithm>

namespace Tarnwick::Player {
namespace {

constexpr float FlatHeightEpsilon = 0.015f;
constexpr float MaxSlopePitchDeg = 32.0f;
constexpr float MaxSlopeRollDeg = 22.0f;
constexpr float MaxSpineBendDeg = 34.0f;

// Where the ground is probed, in metres behind the root at a model scale of 1.
constexpr float MiddleProbe = 0.52f;
constexpr float TailProbe = 1.05f;
constexpr float FlankProbe = 0.42f;
constexpr float FlankHalfWidth = 0.32f;

// The postures of flight blend in over this climb.
constexpr float LiftOffAltitude = 0.06f;
// Smoothstep between the two heights: an altitude of 0.635, midway, gives a blend of 0.5.
constexpr float FullFlightAltitude = 1.21f;

struct ModelSize {
    float Tall;
    float Wide;
};

struct Flight {
    Vec3 Velocity;
    float Blend;  ///< 0 on the ground, 1 well above it
    float Wobble; ///< −1 to 1
    Vec3 Up;      ///< these two are scaled with the model
    Vec3 Ahead;
};

float SlopeDegrees(float rise, float run) {
    return Degrees(std::atan2(rise, run));
}

// Tips the tail up as the fall steepens. The floor of 5 on ground speed keeps a vertical drop from
// reading as 90 degrees: falling at 3 with no ground speed gives about 31 − 10 = 21 degrees, and
// at a blend of 0 three quarters of that remain. The dive is not mixed with the neutral posture,
// so it still shows close to the ground.
ShadowPosture Diving(const Flight& flight) {
    const float groundSpeed = std::max(Length(ToGround(flight.Velocity)), 5.0f);
    const float descent = Clamp(SlopeDegrees(-flight.Velocity.y, groundSpeed) - 10.0f, -38.0f, 26.0f);
    return {.Pitch = std::max(flight.Blend, 0.75f) * descent,
            .Roll = 2.0f * flight.Wobble,
            .Bends = {-8.0f, 1.8f * flight.Wobble - 6.0f, -1.5f * flight.Wobble - 4.0f},
            .Offset = (flight.Up * 0.34f - flight.Ahead * 0.06f) * std::max(flight.Blend, 0.8f)};
}

// A faster rise drops the tail further. At an upward speed of 4, rise is 6.6, the pitch about
// −35.6 and the first bend −16.65.
ShadowPosture KnockedUp(const Flight& flight) {
    const float rise = Clamp(1.65f * flight.Velocity.y, -10.0f, 14.0f);
    return {.Pitch = -(0.55f * rise + 32.0f),
            .Roll = 3.5f * flight.Wobble,
            .Bends = {-(0.25f * rise + 15.0f), 3.0f * flight.Wobble - 12.0f, -2.5f * flight.Wobble - 8.0f},
            .Offset = flight.Up * 0.22f + flight.Ahead * 0.04f};
}

// At the top of the leap rising is 0.5 and the pitch −29.5. Falling at 8.5 it is 0, and the last
// two bends turn positive (5 and 9 before the wobble), so the tail end curls up.
ShadowPosture Leaping(const Flight& flight) {
    const float rising = InverseLerp(-8.5f, 8.5f, flight.Velocity.y);
    return {.Pitch = -(23.0f + 13.0f * rising),
            .Roll = 2.4f * flight.Wobble,
            .Bends = {-(7.0f + 8.0f * rising), 5.0f - 17.0f * rising + 2.6f * flight.Wobble,
                      9.0f - 17.0f * rising - 2.2f * flight.Wobble},
            .Offset = flight.Up * 0.12f + flight.Ahead * 0.05f};
}

ShadowPosture Blend(const ShadowPosture& from, const ShadowPosture& to, float t) {
    ShadowPosture blended{.Pitch = Lerp(from.Pitch, to.Pitch, t),
                          .Roll = Lerp(from.Roll, to.Roll, t),
                          .Offset = Lerp(from.Offset, to.Offset, t)};
    std::ranges::transform(from.Bends, to.Bends, blended.Bends.begin(),
                           [t](float a, float b) { return Lerp(a, b, t); });
    return blended;
}

ShadowPosture InFlight(const ShadowRigContext& context, Vec3 forward, ModelSize size, double gameClock) {
    const Flight flight{.Velocity = context.Velocity,
                        .Blend = SmoothStep(LiftOffAltitude, FullFlightAltitude, context.Altitude),
                        .Wobble = static_cast<float>(std::sin(5.2 * gameClock)),
                        .Up = Axis::Up * size.Tall,
                        .Ahead = forward * size.Wide};
    // A dive takes precedence over a knock-up when both flags are set.
    if (context.IsRDiving) {
        return Diving(flight);
    }
    return Blend({}, context.IsKnockedUp ? KnockedUp(flight) : Leaping(flight), flight.Blend);
}

/// A wall's top is no ground to lie on.
float SampleWalkableHeight(const Core::ArenaMapData& map, Vec2 point, float fallback) {
    // The fallback is used just for a cell known to be unwalkable. Without a valid grid, or where
    // the point has no cell, the height map decides.
    const auto cell = map.NavGrid.IsValid() ? map.NavGrid.WorldToCell(point) : std::nullopt;
    return cell && !map.NavGrid.IsCellWalkable(*cell) ? fallback : map.SampleHeight(point);
}

ShadowPosture OnGround(const Core::ArenaMapData& map, const SpinePlacement& spine, ModelSize size) {
    const auto heightAt = [&](float behind, float aside, float fallback) {
        const Vec3 reach = (spine.Right() * aside - spine.Forward * behind) * size.Wide;
        return SampleWalkableHeight(map, spine.RootPosition + ToGround(reach), fallback);
    };
    const float middleRun = MiddleProbe * size.Wide;
    const float tailRun = TailProbe * size.Wide;
    const float root = heightAt(0.0f, 0.0f, spine.ChampionHeight);
    const float middle = heightAt(MiddleProbe, 0.0f, root);
    // If the tail lies over a wall, the slope from root to middle is carried on. With the root at
    // 0 and the middle at 0.1 that gives about 0.2; the factor is above 1, hence the unclamped
    // lerp.
    const float tail = heightAt(TailProbe, 0.0f, LerpUnclamped(root, middle, TailProbe / MiddleProbe));
    // A flank over a wall takes the middle's height, so the wall itself adds no tilt.
    const float tilt = heightAt(FlankProbe, FlankHalfWidth, middle) - heightAt(FlankProbe, -FlankHalfWidth, middle);
    // Nearly level ground returns the exact neutral value, which the smoother compares against
    // before it settles.
    if (std::max({std::abs(middle - root), std::abs(tail - root), std::abs(tilt)}) < FlatHeightEpsilon) {
        return {};
    }

    // A rise of 0.13 over a run of 0.52 is a pitch of about 14 degrees.
    const float pitch = Clamp(SlopeDegrees(middle - root, middleRun), -MaxSlopePitchDeg, MaxSlopePitchDeg);
    const float tailSlope = SlopeDegrees(tail - middle, std::max(tailRun - middleRun, 0.1f));
    // The root's pitch already turns the spine, so the bones take just the difference to the
    // tail's slope. Their shares of 0.48, 0.34 and 0.18 add up to 1.
    const float bend = Clamp(tailSlope - pitch, -MaxSpineBendDeg, MaxSpineBendDeg);
    // How far the middle stands above the line from root to tail; a hollow counts as 0. A hump of
    // 0.1 between level ends lifts the spine by 0.036, under the cap of 0.042 at a height scale of
    // 1.
    const float bump = std::max(middle - 0.5f * (root + tail), 0.0f);
    const float lift = std::min(0.018f * std::abs(tail - root) + 0.36f * bump, 0.042f * size.Tall);
    const float drop = Clamp(root - spine.ChampionHeight, -0.1f * size.Tall, 0.1f * size.Tall);
    return {.Pitch = pitch,
            .Roll = Clamp(SlopeDegrees(tilt, 2.0f * FlankHalfWidth * size.Wide), -MaxSlopeRollDeg, MaxSlopeRollDeg),
            .Bends = {0.48f * bend, 0.34f * bend, 0.18f * bend},
            .Offset = Axis::Up * (lift + drop)};
}

} // namespace

bool ShadowPosture::IsWithin(float degrees, float metres) const {
    const auto isSlight = [degrees](float angle) { return std::abs(angle) < degrees; };
    return isSlight(Pitch) && isSlight(Roll) && std::ranges::all_of(Bends, isSlight) && Length(Offset) < metres;
}

ShadowPosture SolveShadowPosture(const ShadowRigContext& context, const SpinePlacement& spine, double gameClock) {
    // Mirrored models have negative scales, hence the absolute value. The lower limit keeps the
    // probe distances above zero on a model scaled to almost nothing.
    const Vec3 scale = glm::abs(spine.ModelScale);
    const ModelSize size{.Tall = std::max(scale.y, 0.1f), .Wide = std::max(0.5f * (scale.x + scale.z), 0.1f)};
    return context.IsGrounded() ? OnGround(*context.Map, spine, size)
                                : InFlight(context, spine.Forward, size, gameClock);
}

const ShadowPosture& PostureSmoother::Step(const ShadowPosture& target, std::int64_t frame, float dt) {
    // Starting from the target makes the blend below return the target whatever its factor.
    if (_frame < 0 || dt <= 0.0001f) {
        _frameStart = target;
    } else if (frame != _frame) {
        // A new frame starts from the last result. A repeated step in the same frame keeps the old
        // start, so the same time is not eased over twice.
        _frameStart = _smoothed;
    }
    _frame = frame;
    _smoothed = Blend(_frameStart, target, DampFactor(SmoothRate, dt));
    // Easing only creeps towards neutral, so the remainder is dropped once it is too small to see.
    if (target == ShadowPosture{} && _smoothed.IsWithin(0.01f, 0.001f)) {
        Straighten();
    }
    return _smoothed;
}

// The frame number stays, so after an earlier step the next one eases out of neutral instead of
// jumping to its target.
void PostureSmoother::Straighten() {
    _smoothed = {};
    _frameStart = {};
}

} // namespace Tarnwick::Player
