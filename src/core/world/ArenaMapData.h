#pragma once

#include "base/Vector.h"
#include "core/world/QuarnNavGridData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Core {

/// A round solid: a turret, a rock, the fountain's obelisk.
struct CircleObstacle {
    std::string Label;
    Vec2 Center{};
    float Radius = 0.0f;
};

/// A patch of tall grass: a circle, or a capsule around a segment.
struct BrushZone {
    std::uint8_t Id = 0; ///< 0 means no brush. Patches that share an id share sight.
    std::string Label;
    Vec2 Center{};
    float Radius = 0.0f; ///< Of a capsule, its bounding circle.
    Vec2 Start{};
    Vec2 End{};
    float HalfWidth = 0.0f;

    static BrushZone Circle(std::uint8_t id, std::string label, Vec2 center, float radius);
    /// A capsule is never narrower than 1.6 m.
    static BrushZone Capsule(std::uint8_t id, std::string label, Vec2 start, Vec2 end, float halfWidth);

    bool ContainsPoint(Vec2 point) const;
};

struct LeapLanding {
    Vec2 Position{};
    float RequiredArcPeak = 0.0f; ///< Metres above the straight line that clear every wall on the way.
};

/// The arena's geometry, shared read-only by everything that asks about the ground. Points are (x, z) in metres.
///
/// Queries ask the navigation grid first and then apply the square bounds and the round obstacles. Without a valid grid
/// the ground is flat and only those two block.
struct ArenaMapData {
    static constexpr float DefaultPortalRange = 64.0f;
    static constexpr int AnyQuadrant = -1;

    float HalfExtent = 65.0f; ///< Half the side of the play square, which is centred on the origin.
    Vec2 FountainCenter{-44.0f, -44.0f};
    float FountainRadius = 12.5f;
    std::vector<Vec2> SpawnPortals;
    std::vector<CircleObstacle> Obstacles;
    std::vector<Vec2> BlastConeSpots;
    std::vector<BrushZone> Brushes;
    QuarnNavGridData NavGrid; ///< Blank, and so not valid, on a map without one.

    /// Overwrites everything but the brushes and the grid with the small flat arena played when the real one is
    /// missing.
    void InitializeDefaultQuarnLayout();

    float SampleHeight(Vec2 position) const { return NavGrid.SampleHeight(position); }
    GroundGeometry SampleGroundGeometry(Vec2 position, float sampleRadius) const {
        return NavGrid.SampleGroundGeometry(position, sampleRadius);
    }
    float SampleMaxWallTopAlongSegment(Vec2 from, Vec2 to) const {
        return NavGrid.SampleMaxWallTopAlongSegment(from, to);
    }
    bool IsInWater(Vec2 position) const { return NavGrid.IsInWater(position); }
    std::uint8_t GetBrushId(Vec2 position) const;
    bool IsInFountain(Vec2 position) const;

    /// Keeps a disc in the play square, whatever else it overlaps.
    Vec2 ClampToBoundsOnly(Vec2 position, float agentRadius) const;
    /// Keeps a disc in the play square and out of walls and obstacles.
    Vec2 ClampAndResolveObstacles(Vec2 position, float agentRadius) const {
        return ClampAndResolveWithContact(position, agentRadius).Position;
    }
    /// The same, also telling what the disc ran into. The square's edge counts as a wall.
    ResolvedPosition ClampAndResolveWithContact(Vec2 position, float agentRadius) const;
    /// Somewhere to stand, even for a point deep inside a wall.
    Vec2 ResolveNearestWalkable(Vec2 position, float agentRadius) const;

    /// The first wall or obstacle on the segment.
    std::optional<WallHit> RaycastWall(Vec2 from, Vec2 to) const;
    bool HasLineOfSight(Vec2 from, Vec2 to) const { return !RaycastWall(from, to); }
    Vec2 ClampSpellTargetBeforeWall(Vec2 origin, Vec2 rawTarget, float wallClearance = 0.65f) const;

    /// A leap crosses walls. Without a direction it goes north.
    LeapLanding ComputeBlastLeapLanding(Vec2 start, Vec2 awayDirection, float distance, float agentRadius) const;
    /// Height along a leap. The arc rises steeply, to clear a cliff that stands right beside the take-off.
    static float EvaluateCliffClearingArcY(float startY, float endY, float t01, float peakHeight);

    Vec2 GetBlueFountainSpawnPosition(float agentRadius = 0.55f) const;
    /// A portal outside the fountain and at least `minSafeDistance` from the champion: by preference one within
    /// `preferredMaxDistance` and in `preferredQuadrant` (bit 0 east of him, bit 1 north), else the nearest. When none
    /// is safe, the farthest. Draws once, for where in the list to start; without a generator it starts at the top.
    Vec2 PickSafeSpawnPortal(Vec2 playerPosition, float minSafeDistance, Random* random,
                             float preferredMaxDistance = DefaultPortalRange,
                             int preferredQuadrant = AnyQuadrant) const;
};

} // namespace Tarnwick::Core
