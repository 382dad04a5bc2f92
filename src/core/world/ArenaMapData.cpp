/*
 * Answers where a disc can stand, what a segment strikes, where a leap or spell ends and where
 * enemies enter. Positions pass through the navigation grid, then the square bounds, then the
 * round obstacles; ClampAndResolveWithContact does this for discs, and the walkable, spell, leap
 * and fountain queries all end up there. RaycastWall likewise starts from the grid's hit and looks
 * for a nearer obstacle. Of the map's methods only InitializeDefaultQuarnLayout changes it.
 */
#include "core/world/ArenaMapData.h"

#include "base/Random.h"

#include <cmath>
#include <utility>

namespace Tarnwick::Core {

namespace {

/// How far from the middle the centre of a disc may go.
float ReachableExtent(const ArenaMapData& map, float agentRadius) {
    // A half extent of 65 and a radius of 0.55 leave 64.45. The floor of 1 keeps the lower bound
    // below the upper one, which std::clamp requires, even for a disc larger than the map.
    return std::max(1.0f, map.HalfExtent - agentRadius);
}

// Moves an overlapping disc straight away from the obstacle until the two just touch. With radii
// 2.7 and 0.55, a disc 2 m east of the centre ends up 3.25 m east of it.
void PushOutOf(ResolvedPosition& disc, const CircleObstacle& obstacle, float agentRadius) {
    const Vec2 offset = disc.Position - obstacle.Center;
    const float reach = obstacle.Radius + agentRadius;
    if (LengthSquared(offset) < reach * reach) {
        const float distance = Length(offset);
        // A disc right on the centre has no direction to leave by, so it goes east instead of
        // dividing by zero.
        const Vec2 normal = distance > 1e-4f ? offset / distance : Vec2{1.0f, 0.0f};
        PushTo(disc, obstacle.Center + normal * reach, normal);
    }
}

WallHit HitOn(const CircleObstacle& obstacle, Vec2 point, Vec2 segment) {
    const Vec2 outward = point - obstacle.Center;
    // The normal points out from the centre. A ray that starts on the centre gets one facing back
    // along the segment, which RaycastWall has already found long enough to normalize.
    return {point, Normalize(LengthSquared(outward) > 1e-6f ? outward : -segment)};
}

int QuadrantOf(Vec2 offset) {
    // An offset of (3, -2) gives 1. An axis counts as the positive side, so a zero offset gives 3.
    return (offset.x >= 0.0f ? 1 : 0) + (offset.y >= 0.0f ? 2 : 0);
}

} // namespace

// Start and End coincide and HalfWidth equals the radius, so ContainsPoint can treat circle and
// capsule alike.
BrushZone BrushZone::Circle(std::uint8_t id, std::string label, Vec2 center, float radius) {
    return {.Id = id,
            .Label = std::move(label),
            .Center = center,
            .Radius = radius,
            .Start = center,
            .End = center,
            .HalfWidth = radius};
}

BrushZone BrushZone::Capsule(std::uint8_t id, std::string label, Vec2 start, Vec2 end, float halfWidth) {
    constexpr float MinHalfWidth = 0.8f;
    halfWidth = std::max(MinHalfWidth, halfWidth);
    return {
        .Id = id,
        .Label = std::move(label),
        .Center = (start + end) * 0.5f,
        .Radius = Length(end - start) * 0.5f + halfWidth,
        .Start = start,
        .End = end,
        .HalfWidth = halfWidth,
    };
}

bool BrushZone::ContainsPoint(Vec2 point) const {
    // A zone that has just Center and Radius filled in still works as a circle: without a half
    // width the radius counts, and without a segment the centre does.
    const float reach = HalfWidth > 0.01f ? HalfWidth : Radius;
    const Vec2 nearest = DistanceSquared(Start, End) < 1e-4f ? Center : ClosestPointOnSegment(point, Start, End);
    return DistanceSquared(point, nearest) <= reach * reach;
}

void ArenaMapData::InitializeDefaultQuarnLayout() {
    HalfExtent = 65.0f;
    FountainCenter = {-44.0f, -44.0f};
    FountainRadius = 12.5f;
    SpawnPortals = {{46, 46}, {54, 10}, {10, 54}, {-46, 44}, {44, -46}, {54, -22}, {-22, 54}, {28, 52}};
    Obstacles = {
        {"Turret_SW_Inner", {-24, -24}, 2.7f},  {"Turret_NE_Inner", {24, 24}, 2.7f},
        {"Turret_NW_Flank", {-26, 22}, 2.6f},   {"Turret_SE_Flank", {26, -22}, 2.6f},
        {"Rock_NW_1", {-40, 12}, 3.4f},         {"Rock_NW_2", {-12, 40}, 3.4f},
        {"Rock_SE_1", {40, -12}, 3.4f},         {"Rock_SE_2", {12, -40}, 3.4f},
        {"Rock_NE_1", {42, 26}, 3.2f},          {"Rock_NE_2", {26, 42}, 3.2f},
        {"Fountain_Obelisk", {-48, -48}, 2.4f},
    };
    BlastConeSpots = {{-17, -23}, {17, 23}, {-19, 20}, {19, -20}, {-10, 10}, {10, -10}};
}

std::uint8_t ArenaMapData::GetBrushId(Vec2 position) const {
    // A valid grid answers alone, and Brushes is not consulted. Without one, the first zone in the
    // list wins where several overlap.
    if (NavGrid.IsValid()) {
        return NavGrid.GetBrushId(position);
    }
    const auto brush =
        std::ranges::find_if(Brushes, [&](const BrushZone& zone) { return zone.ContainsPoint(position); });
    return brush != Brushes.end() ? brush->Id : std::uint8_t{0};
}

bool ArenaMapData::IsInFountain(Vec2 position) const {
    return DistanceSquared(position, FountainCenter) <= FountainRadius * FountainRadius;
}

Vec2 ArenaMapData::ClampToBoundsOnly(Vec2 position, float agentRadius) const {
    const float extent = ReachableExtent(*this, agentRadius);
    return {std::clamp(position.x, -extent, extent), std::clamp(position.y, -extent, extent)};
}

ResolvedPosition ArenaMapData::ClampAndResolveWithContact(Vec2 position, float agentRadius) const {
    const Vec2 corner{ReachableExtent(*this, agentRadius)};
    ResolvedPosition disc = NavGrid.ClampAndResolve(position, agentRadius);
    PushIntoBox(disc, -corner, corner);
    for (const CircleObstacle& obstacle : Obstacles) {
        PushOutOf(disc, obstacle, agentRadius);
    }
    // Leaving an obstacle near the edge can carry the disc out of the square, so the bounds are
    // applied again and have the last word.
    PushIntoBox(disc, -corner, corner);
    // A disc that touched nothing has a zero normal, which has no direction to scale and stays as
    // it is.
    if (LengthSquared(disc.WallNormal) > 1e-4f) {
        disc.WallNormal = Normalize(disc.WallNormal);
    }
    return disc;
}

Vec2 ArenaMapData::ResolveNearestWalkable(Vec2 position, float agentRadius) const {
    constexpr float SearchRadius = 16.0f;
    return ClampAndResolveObstacles(NavGrid.ResolveNearestWalkable(position, agentRadius, SearchRadius), agentRadius);
}

std::optional<WallHit> ArenaMapData::RaycastWall(Vec2 from, Vec2 to) const {
    std::optional<WallHit> nearest = NavGrid.RaycastWall(from, to);
    const Vec2 segment = to - from;
    const float lengthSquared = LengthSquared(segment);
    // So short a segment has no usable direction, and its squared length is the divisor below. The
    // grid's answer stands.
    if (lengthSquared <= 1e-6f) {
        return nearest;
    }

    // An obstacle has to beat the grid's hit or, without one, lie nearer than the segment's end.
    float nearestSquared = nearest ? DistanceSquared(nearest->Position, from) : lengthSquared;
    for (const CircleObstacle& obstacle : Obstacles) {
        // Solves |offset + segment * t| = radius. Most obstacles lie well off the line and leave at the first test.
        const Vec2 offset = from - obstacle.Center;
        const float outside = LengthSquared(offset) - obstacle.Radius * obstacle.Radius;
        const float along = Dot(offset, segment);
        const float discriminant = along * along - lengthSquared * outside;
        if (discriminant < 0.0f) {
            continue;
        }
        // The ray starts inside this obstacle. Nothing can be nearer than the start itself, so the
        // search ends here.
        if (outside <= 0.0f) {
            return HitOn(obstacle, from, segment);
        }
        // The smaller root is where the ray enters. From (0, 0) to (10, 0) with a circle of radius
        // 2 at (6, 0): outside is 32, along -60, the discriminant 400, so t = (60 - 20) / 100 =
        // 0.4 and the point is (4, 0).
        const float t = (-along - std::sqrt(discriminant)) / lengthSquared;
        const Vec2 point = from + segment * t;
        // A negative t lies behind the start and one above 1 beyond the end. On a tie the earlier
        // hit stays.
        if (t >= 0.0f && t <= 1.0f && DistanceSquared(point, from) < nearestSquared) {
            nearest = HitOn(obstacle, point, segment);
            nearestSquared = DistanceSquared(point, from);
        }
    }
    return nearest;
}

// Pulls a target behind a wall back to the near side. A hit at (4, 0) with normal (-1, 0) gives
// (3.35, 0) at the default clearance. That exceeds TargetRadius, so the final resolve does not
// push the target off the same wall again.
Vec2 ArenaMapData::ClampSpellTargetBeforeWall(Vec2 origin, Vec2 rawTarget, float wallClearance) const {
    constexpr float TargetRadius = 0.5f;
    Vec2 target = rawTarget;
    if (const auto hit = RaycastWall(origin, rawTarget)) {
        const Vec2 away = LengthSquared(hit->Normal) > 0.001f ? hit->Normal : origin - rawTarget;
        target = hit->Position + Normalize(away) * wallClearance;
    }
    return ClampAndResolveObstacles(target, TargetRadius);
}

LeapLanding ArenaMapData::ComputeBlastLeapLanding(Vec2 start, Vec2 awayDirection, float distance,
                                                  float agentRadius) const {
    constexpr float MinArcPeak = 4.2f;
    constexpr float Headroom = 2.2f;
    const Vec2 direction = LengthSquared(awayDirection) > 1e-4f ? Normalize(awayDirection) : Vec2{0.0f, 1.0f};
    // Clamped first, so that the search for footing starts inside the square.
    const Vec2 landing =
        ResolveNearestWalkable(ClampToBoundsOnly(start + direction * distance, agentRadius), agentRadius);
    // The peak is measured from the line between start and landing, whose middle lies at the mean
    // of both grounds. With grounds at 0 and 2 and a wall top at 6 it is 6 - 1 + 2.2 = 7.2.
    const float meanGround = (SampleHeight(start) + SampleHeight(landing)) * 0.5f;
    return {landing, std::max(MinArcPeak, SampleMaxWallTopAlongSegment(start, landing) - meanGround + Headroom)};
}

float ArenaMapData::EvaluateCliffClearingArcY(float startY, float endY, float t01, float peakHeight) {
    constexpr float Steepness = 0.55f;
    // An exponent below 1 lifts the ends of the sine: at t01 = 0.1 the arc has about 52% of its
    // peak instead of 31%. Rounding can make the sine slightly negative at t01 = 1, and std::pow
    // would turn that into NaN, hence the floor.
    return Lerp(startY, endY, t01) + std::pow(std::max(0.0f, std::sin(Pi * t01)), Steepness) * peakHeight;
}

Vec2 ArenaMapData::GetBlueFountainSpawnPosition(float agentRadius) const {
    // Resolved like any other point, since an obstacle may stand in the fountain. The default
    // obelisk is about 5.7 m from the centre and leaves it free for the default radius.
    return ClampAndResolveObstacles(FountainCenter, agentRadius);
}

// Walks the list once from the start index, wrapping round, and returns the first portal that
// meets every wish. For a player at (0, 0), a safe distance of 50, quadrant 2 and no generator,
// the default layout gives (-46, 44): the first portal is beyond 64 m, and the next two lie in
// quadrant 3.
Vec2 ArenaMapData::PickSafeSpawnPortal(Vec2 playerPosition, float minSafeDistance, Random* random,
                                       float preferredMaxDistance, int preferredQuadrant) const {
    constexpr Vec2 NoPortalSpawn{40.0f, 40.0f};
    if (SpawnPortals.empty()) {
        return NoPortalSpawn;
    }

    const std::size_t count = SpawnPortals.size();
    const std::size_t start =
        random != nullptr ? static_cast<std::size_t>(random->NextInt(static_cast<int>(count))) : 0;
    // A preferred distance within the unsafe one could never be met, so it is dropped and every
    // safe portal counts as in range.
    const float preferredSquared =
        preferredMaxDistance > minSafeDistance ? preferredMaxDistance * preferredMaxDistance : Infinity;
    const auto distanceSquared = [&](Vec2 portal) { return DistanceSquared(portal, playerPosition); };

    std::optional<Vec2> firstInRange;
    std::optional<Vec2> nearestSafe;
    Vec2 farthest = SpawnPortals[start];
    for (std::size_t visited = 0; visited < count; ++visited) {
        const Vec2 portal = SpawnPortals[(start + visited) % count];
        // Measured before the safety test, so there is an answer even when every portal is skipped
        // below.
        if (distanceSquared(portal) > distanceSquared(farthest)) {
            farthest = portal;
        }
        if (IsInFountain(portal) || distanceSquared(portal) < minSafeDistance * minSafeDistance) {
            continue;
        }
        if (distanceSquared(portal) <= preferredSquared) {
            // A negative quadrant accepts any. Otherwise just the two low bits count, so 5 means
            // 1.
            if (preferredQuadrant < 0 || QuadrantOf(portal - playerPosition) == (preferredQuadrant & 3)) {
                return portal;
            }
            firstInRange = firstInRange.value_or(portal);
        }
        if (!nearestSafe || distanceSquared(portal) < distanceSquared(*nearestSafe)) {
            nearestSafe = portal;
        }
    }
    // The wishes are given up in turn: first the quadrant, then the range, and last of all safety.
    return firstInRange.value_or(nearestSafe.value_or(farthest));
}

} // namespace Tarnwick::Core
