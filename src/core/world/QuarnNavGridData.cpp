/*
 * Turns points into cells of a square floor grid and answers from the arrays stored per cell:
 * ground height, walkability, room for a disc and the first wall on a segment.
 * ComputeDistanceFieldAndNormals fills the clearance and normal arrays from Walkable, so it has to
 * run again when Walkable changes. ClampAndResolve pushes a disc by those arrays and turns to
 * ResolveNearestWalkable where a push is not enough. RaycastWall walks the cells themselves and
 * uses the stored normals only to shape its answer.
 */
#include "core/world/QuarnNavGridData.h"

#include <cmath>

namespace Tarnwick::Core {

namespace {

// The helpers in here take the grid's validity for granted: their callers have tested it once.

GridCell CellUnder(const QuarnNavGridData& grid, Vec2 position) {
    // Nothing is clamped here, so callers must test the cell before indexing. On the default grid
    // x = 0 gives 116 * 256 / 232 = 128, while the east edge x = 116 gives 256, one past the last
    // cell.
    const auto resolution = static_cast<float>(grid.Resolution);
    return {FloorToInt((position.x - grid.MinX) * resolution / grid.Span),
            FloorToInt((position.y - grid.MinZ) * resolution / grid.Span)};
}

bool IsOpen(const QuarnNavGridData& grid, GridCell cell) {
    // The bounds test has to come first, since the index of an outside cell would read the wrong
    // entry or run past the array.
    return cell.IsInside(grid.Resolution) && grid.Walkable[cell.Index(grid.Resolution)] != 0;
}

/// Zero off the grid and on a grid without normals.
Vec2 StoredNormal(const QuarnNavGridData& grid, GridCell cell) {
    const bool known = cell.IsInside(grid.Resolution) && grid.Covers(grid.WallNormal);
    return known ? grid.WallNormal[cell.Index(grid.Resolution)] : Vec2{};
}

std::uint8_t ByteAt(const QuarnNavGridData& grid, const std::vector<std::uint8_t>& array, Vec2 position) {
    // Zero stands for an invalid grid, an array that does not cover it and a point off it, so
    // callers cannot tell these from a stored zero.
    if (!grid.IsValid() || !grid.Covers(array)) {
        return 0;
    }
    const GridCell cell = CellUnder(grid, position);
    return cell.IsInside(grid.Resolution) ? array[cell.Index(grid.Resolution)] : std::uint8_t{0};
}

/// Remembers the nearest of the points offered to it; the first wins a tie.
struct NearestPoint {
    std::optional<Vec2> Point;
    float DistanceSquared = Infinity;

    void Offer(Vec2 point, float distanceSquared) {
        if (distanceSquared < DistanceSquared) {
            Point = point;
            DistanceSquared = distanceSquared;
        }
    }
};

/// The unit direction of a move, or `fallback` for one of a millimetre or less.
Vec2 DirectionOfMove(Vec2 from, Vec2 to, Vec2 fallback) {
    // The bound is a squared length. Below it the move gives no dependable direction, and a zero
    // vector has none at all.
    return LengthSquared(to - from) > 1e-6f ? Normalize(to - from) : fallback;
}

/// One push away from the walls. True when the disc was only nudged, so that another wall may now be too near.
bool PushFromWalls(const QuarnNavGridData& grid, ResolvedPosition& disc, float agentRadius) {
    constexpr float OffGridSearchRadius = 16.0f;
    constexpr float InWallSearchRadius = 12.0f;
    constexpr float RidgeSearchRadius = 6.0f;

    const Vec2 position = disc.Position;
    const GridCell cell = CellUnder(grid, position);
    // No array has an entry out here. The zero normal leaves the sum of earlier pushes as it was.
    if (!cell.IsInside(grid.Resolution)) {
        PushTo(disc, grid.ResolveNearestWalkable(position, agentRadius, OffGridSearchRadius), Vec2{});
        return false;
    }

    const std::size_t index = cell.Index(grid.Resolution);
    const bool hasClearance = grid.Covers(grid.WallClearance) && grid.Covers(grid.WallNormal);
    const Vec2 stored = hasClearance ? grid.WallNormal[index] : Vec2{};
    if (grid.Walkable[index] == 0) {
        // A search that finds nothing returns the position itself. The move then has no direction,
        // and the stored normal takes its place if it is long enough.
        const Vec2 exit = grid.ResolveNearestWalkable(position, agentRadius, InWallSearchRadius);
        PushTo(disc, exit, DirectionOfMove(position, exit, LengthSquared(stored) > 1e-4f ? stored : Vec2{}));
        return false;
    }

    // Clearance runs to the centre of the wall cell, whose face is half a cell nearer. With the
    // default cell of 0.906 m and a radius of 0.5 m this is 0.953 m, so a disc in a cell right
    // beside a wall is pushed by 0.047 m.
    const float needed = grid.CellSize() * 0.5f + agentRadius;
    if (!hasClearance || grid.WallClearance[index] >= needed) {
        return false;
    }
    Vec2 away = stored;
    // The search may keep the position, either because the clearance already meets its looser test
    // or because it finds nothing. The push then goes east.
    if (LengthSquared(away) < 1e-4f) {
        // Midway between two walls the clearance has no slope to follow.
        away = DirectionOfMove(position, grid.ResolveNearestWalkable(position, agentRadius, RidgeSearchRadius),
                               {1.0f, 0.0f});
    }
    // Moves by the shortfall only. Clearance is stored per cell, so it is the same wherever in the
    // cell the disc stands.
    PushTo(disc, position + away * (needed - grid.WallClearance[index]), away);
    return true;
}

/// One axis of a ray's walk from cell to cell.
struct RayAxis {
    int Step = 0;
    float NextBorder = Infinity; ///< Distance along the ray.
    float BorderSpacing = Infinity;

    RayAxis(float origin, float direction, float cellStart, float cellSize) {
        // An axis the ray does not move along keeps its border at Infinity and is never the nearer
        // one. For a cell from 0 to 1, an origin of 0.3 and a direction of 0.5, the first border
        // is at 0.7 / 0.5 = 1.4 and the next ones follow every 2.
        if (direction != 0.0f) {
            Step = direction > 0.0f ? 1 : -1;
            NextBorder = ((Step > 0 ? cellStart + cellSize : cellStart) - origin) / direction;
            BorderSpacing = cellSize / std::abs(direction);
        }
    }
};

constexpr float UsableRayNormalSquared = 0.01f;

/// Rounds a cell's flat face off with the wall's own normal, so that a slanted wall does not act like a staircase.
Vec2 SmoothedFaceNormal(Vec2 face, Vec2 stored, Vec2 rayDirection) {
    constexpr float MinFacing = 0.1f;
    // A stored normal that does not face the ray is dropped for the flat face. The test also rules
    // out a normal opposite to the face, which would cancel it and leave nothing to normalise. A
    // face of (-1, 0) and a stored normal of (-0.71, 0.71) give about (-0.92, 0.38).
    const bool facesRay = LengthSquared(stored) > UsableRayNormalSquared && Dot(-rayDirection, stored) > MinFacing;
    return facesRay ? Normalize(face * 0.5f + stored * 0.5f) : face;
}

/// One sweep of the chamfer transform: from the south-west corner for +1, from the north-east for -1.
void SweepClearance(QuarnNavGridData& grid, int direction) {
    const int size = grid.Resolution;
    const float straight = grid.CellSize();
    // Distances are sums of straight and diagonal steps, hence approximate: two cells across and
    // one up cost 2.414 cells instead of 2.236.
    const float diagonal = straight * 1.4142135f;
    // These are the four neighbours that a row-by-row walk has already passed. The sweep depends
    // on that order, and on the mirrored cell below for the way back.
    const struct {
        GridCell Offset;
        float Cost;
    } swept[] = {{{-direction, 0}, straight},
                 {{0, -direction}, straight},
                 {{-1, -direction}, diagonal},
                 {{1, -direction}, diagonal}};

    CellRect{{0, 0}, {size - 1, size - 1}}.ForEach([&](GridCell visited) {
        const GridCell cell = direction > 0 ? visited : GridCell{size - 1 - visited.X, size - 1 - visited.Z};
        float& clearance = grid.WallClearance[cell.Index(size)];
        for (const auto& [offset, cost] : swept) {
            if (const GridCell neighbour = cell + offset; neighbour.IsInside(size)) {
                // Reads the array it writes, so a distance travels on within one sweep: from a
                // wall in the first cell, a row with cells of 1 m becomes 0, 1, 2, 3.
                clearance = std::min(clearance, grid.WallClearance[neighbour.Index(size)] + cost);
            }
        }
    });
}

// Points to where clearance grows, that is, away from walls. Columns of 1, 2 and 3 give an x slope
// of 12 - 4 = 8, hence (1, 0). Midway between two walls the sides cancel and the result is zero.
// Beyond the border the edge cells are repeated.
Vec2 ClearanceSobelDirection(const QuarnNavGridData& grid, GridCell cell) {
    const auto at = [&](int x, int z) {
        return grid.WallClearance[(cell + GridCell{x, z}).ClampedInto(grid.Resolution).Index(grid.Resolution)];
    };
    const Vec2 gradient{(at(1, 1) + 2.0f * at(1, 0) + at(1, -1)) - (at(-1, 1) + 2.0f * at(-1, 0) + at(-1, -1)),
                        (at(-1, 1) + 2.0f * at(0, 1) + at(1, 1)) - (at(-1, -1) + 2.0f * at(0, -1) + at(1, -1))};
    return LengthSquared(gradient) > 1e-6f ? Normalize(gradient) : Vec2{};
}

} // namespace

std::optional<GridCell> QuarnNavGridData::WorldToCell(Vec2 position) const {
    // Asks only for usable dimensions, not for filled arrays, and keeps CellUnder from dividing by
    // zero.
    if (Resolution <= 0 || Span <= 0.001f) {
        return std::nullopt;
    }
    const GridCell cell = CellUnder(*this, position);
    return cell.IsInside(Resolution) ? std::optional(cell) : std::nullopt;
}

Vec2 QuarnNavGridData::CellToWorld(GridCell cell) const {
    const float cellSize = CellSize();
    return {MinX + (static_cast<float>(cell.X) + 0.5f) * cellSize,
            MinZ + (static_cast<float>(cell.Z) + 0.5f) * cellSize};
}

bool QuarnNavGridData::IsCellWalkable(GridCell cell) const {
    return IsValid() && IsOpen(*this, cell);
}

bool QuarnNavGridData::IsWalkableAt(Vec2 position) const {
    return ByteAt(*this, Walkable, position) != 0;
}

std::uint8_t QuarnNavGridData::GetBrushId(Vec2 position) const {
    return ByteAt(*this, BrushId, position);
}

bool QuarnNavGridData::IsInWater(Vec2 position) const {
    return ByteAt(*this, IsWater, position) != 0;
}

float QuarnNavGridData::SampleHeight(Vec2 position) const {
    // Small but not zero, so that a point among walls still gets a height. Halfway between open
    // ground at 0 m and a wall cell at 10 m the result is about 0.01 m instead of 5 m.
    constexpr float WallWeight = 0.001f;
    if (!IsValid()) {
        return 0.0f;
    }

    // In these coordinates cell centres sit on whole numbers.
    const Vec2 lattice = (position - Vec2{MinX, MinZ}) / CellSize() - 0.5f;
    // Clamping the cells and the fractions holds the border height beyond the outermost centres. A
    // lattice x of -0.3 gives cell 0 with a fraction of 0.
    const GridCell low = GridCell{FloorToInt(lattice.x), FloorToInt(lattice.y)}.ClampedInto(Resolution);
    const GridCell high = (low + GridCell{1, 1}).ClampedInto(Resolution);
    const float tx = Clamp01(lattice.x - static_cast<float>(low.X));
    const float tz = Clamp01(lattice.y - static_cast<float>(low.Z));

    float heightSum = 0.0f;
    float weightSum = 0.0f;
    const auto add = [&](GridCell cell, float bilinearWeight) {
        const std::size_t index = cell.Index(Resolution);
        const float weight = bilinearWeight * (Walkable[index] != 0 ? 1.0f : WallWeight);
        heightSum += HeightY[index] * weight;
        weightSum += weight;
    };
    add(low, (1.0f - tx) * (1.0f - tz));
    add({high.X, low.Z}, tx * (1.0f - tz));
    add({low.X, high.Z}, (1.0f - tx) * tz);
    add(high, tx * tz);
    // Four wall cells still add up to 0.001, which passes this test, so their heights blend as
    // usual.
    return weightSum > 1e-5f ? heightSum / weightSum : HeightY[low.Index(Resolution)];
}

GroundGeometry QuarnNavGridData::SampleGroundGeometry(Vec2 position, float sampleRadius) const {
    constexpr float MinSampleRadius = 0.35f;
    if (!IsValid()) {
        return {};
    }

    // The lower limit also keeps the slopes below from dividing by zero.
    const float radius = std::max(MinSampleRadius, sampleRadius);
    bool allWalkable = true;
    const auto probe = [&](float x, float z) {
        const Vec2 point = position + Vec2{x, z};
        allWalkable = allWalkable && IsWalkableAt(point);
        return SampleHeight(point);
    };
    const float center = probe(0.0f, 0.0f);
    const float east = probe(radius, 0.0f);
    const float west = probe(-radius, 0.0f);
    const float north = probe(0.0f, radius);
    const float south = probe(0.0f, -radius);
    // The normal leans downhill: a rise of 1 m from west to east over a radius of 1 m gives (-0.5,
    // 1, 0) before normalising. On a plane each opposite pair averages to the centre height; a
    // ridge 1 m above both sides gives an error of 1.
    return {
        .CenterY = center,
        .Normal = Normalize(Vec3{-(east - west) / (2.0f * radius), 1.0f, -(north - south) / (2.0f * radius)}),
        .PlanarityError = std::max(std::abs((east + west) * 0.5f - center), std::abs((north + south) * 0.5f - center)),
        .AllWalkable = allWalkable,
    };
}

float QuarnNavGridData::SampleMaxWallTopAlongSegment(Vec2 from, Vec2 to) const {
    constexpr float MinSpacing = 0.25f;
    constexpr int MaxIntervals = 128;
    if (!IsValid()) {
        return 0.0f;
    }

    const float spacing = std::max(MinSpacing, CellSize() * 0.5f);
    // At least one interval, so that two equal points do not divide by zero. The cap bounds the
    // cost: at the default spacing of 0.453 m it is reached at 58 m, and longer segments are
    // sampled more widely.
    const int intervals = std::clamp(CeilToInt(Length(to - from) / spacing), 1, MaxIntervals);
    float highest = std::max(SampleHeight(from), SampleHeight(to));
    for (int sample = 0; sample <= intervals; ++sample) {
        const auto cell =
            WorldToCell(from + (to - from) * (static_cast<float>(sample) / static_cast<float>(intervals)));
        if (!cell) {
            continue;
        }
        const std::size_t index = cell->Index(Resolution);
        highest = std::max(highest, HeightY[index]);
        if (Walkable[index] == 0 && Covers(WallTopY)) {
            highest = std::max(highest, WallTopY[index]);
        }
    }
    return highest;
}

ResolvedPosition QuarnNavGridData::ClampAndResolve(Vec2 position, float agentRadius) const {
    constexpr float LastResortSearchRadius = 8.0f;

    ResolvedPosition disc{.Position = position};
    if (!IsValid()) {
        return disc;
    }

    const Vec2 corner{MinX, MinZ};
    const float cellSize = CellSize();
    // Runs first, to bring a stray inside before any cell is read. The box leaves one cell plus
    // the radius free along each edge.
    PushIntoBox(disc, corner + cellSize + agentRadius, corner + Span - cellSize - agentRadius);
    // In a corner, the push from one wall can bring the disc too near the other, hence one more
    // push, and no more than that.
    if (PushFromWalls(*this, disc, agentRadius)) {
        PushFromWalls(*this, disc, agentRadius);
    }
    if (!disc.HitWall) {
        return disc;
    }

    // A nudge follows a direction without looking at where it lands, so the final cell is tested
    // once more.
    if (!IsOpen(*this, CellUnder(*this, disc.Position))) {
        const Vec2 exit = ResolveNearestWalkable(disc.Position, agentRadius, LastResortSearchRadius);
        PushTo(disc, exit, DirectionOfMove(disc.Position, exit, Vec2{}));
    }
    // Pushes from opposite sides can cancel out, and a zero sum cannot be normalised.
    if (LengthSquared(disc.WallNormal) > 1e-6f) {
        disc.WallNormal = Normalize(disc.WallNormal);
    }
    return disc;
}

Vec2 QuarnNavGridData::ResolveNearestWalkable(Vec2 position, float agentRadius, float maxSearchRadius) const {
    // Looser than the test in PushFromWalls: for a radius of 1 m on the default grid, 0.85 m is
    // enough here against 1.453 m there.
    constexpr float RoomPerRadius = 0.85f;
    // How much further to look for room once there is at least somewhere to stand.
    constexpr int RingsPastFirstWalkable = 2;
    if (!IsValid()) {
        return position;
    }

    const bool hasClearance = Covers(WallClearance);
    const auto hasRoom = [&](GridCell cell) {
        return !hasClearance || WallClearance[cell.Index(Resolution)] >= RoomPerRadius * agentRadius;
    };
    const GridCell start = CellUnder(*this, position).ClampedInto(Resolution);
    if (IsOpen(*this, start) && hasRoom(start)) {
        return position;
    }

    NearestPoint walkable;
    NearestPoint roomy;
    int lastRing = std::clamp(CeilToInt(maxSearchRadius / CellSize()), 1, Resolution - 1);
    // Each ring is finished before the loop ends, because its cells lie at different distances and
    // a later one may be nearer.
    for (int ring = 1; ring <= lastRing && !roomy.Point; ++ring) {
        CellRect::Around(start, ring, Resolution).ForEachOnBorder([&](GridCell cell) {
            if (Walkable[cell.Index(Resolution)] == 0) {
                return;
            }
            const Vec2 center = CellToWorld(cell);
            const float distanceSquared = LengthSquared(center - position);
            walkable.Offer(center, distanceSquared);
            if (hasRoom(cell)) {
                roomy.Offer(center, distanceSquared);
            }
        });
        if (walkable.Point) {
            // With the first walkable cell in ring 3, the search for room ends after ring 5 at the
            // latest.
            lastRing = std::min(lastRing, ring + RingsPastFirstWalkable);
        }
    }
    return roomy.Point.value_or(walkable.Point.value_or(position));
}

std::optional<WallHit> QuarnNavGridData::RaycastWall(Vec2 from, Vec2 to) const {
    if (!IsValid()) {
        return std::nullopt;
    }
    const float length = Length(to - from);
    // Too short to have a direction, so the cell under the point decides alone, with a fixed
    // normal.
    if (length < 1e-4f) {
        return IsWalkableAt(from) ? std::nullopt : std::optional(WallHit{from, {1.0f, 0.0f}});
    }

    const float cellSize = CellSize();
    const auto cellOf = [&](Vec2 point) {
        return GridCell{FloorToInt((point.x - MinX) / cellSize), FloorToInt((point.y - MinZ) / cellSize)};
    };
    const Vec2 direction = (to - from) / length;
    GridCell cell = cellOf(from);
    if (!IsOpen(*this, cell)) {
        // No face was crossed to get here. Without a usable stored normal, the hit faces back
        // along the ray.
        const Vec2 stored = StoredNormal(*this, cell);
        return WallHit{from, LengthSquared(stored) > UsableRayNormalSquared ? stored : -direction};
    }

    const GridCell end = cellOf(to);
    RayAxis x(from.x, direction.x, MinX + static_cast<float>(cell.X) * cellSize, cellSize);
    RayAxis z(from.y, direction.y, MinZ + static_cast<float>(cell.Z) * cellSize, cellSize);
    // A straight line crosses fewer than 2 * Resolution borders inside the grid, so the count only
    // stops a walk that rounding has led past the end cell.
    for (int stepsLeft = 2 * Resolution + 4; stepsLeft > 0 && cell != end; --stepsLeft) {
        // A tie goes to z, so a ray through a corner also tests the cell beside it before the
        // diagonal one.
        const bool alongX = x.NextBorder < z.NextBorder;
        const float distance = alongX ? x.NextBorder : z.NextBorder;
        if (distance > length) {
            break;
        }
        const GridCell step = alongX ? GridCell{x.Step, 0} : GridCell{0, z.Step};
        x.NextBorder += alongX ? x.BorderSpacing : 0.0f;
        z.NextBorder += alongX ? 0.0f : z.BorderSpacing;
        cell = cell + step;
        if (!IsOpen(*this, cell)) {
            // The face looks back against the step: entering a cell eastward gives (-1, 0). Off
            // the grid the stored normal is zero and the face stays as it is.
            const Vec2 face{static_cast<float>(-step.X), static_cast<float>(-step.Z)};
            return WallHit{from + direction * distance, SmoothedFaceNormal(face, StoredNormal(*this, cell), direction)};
        }
    }
    return std::nullopt;
}

void QuarnNavGridData::ComputeDistanceFieldAndNormals() {
    constexpr float NoWallInSight = 1e6f;
    if (Resolution < 2 || !Covers(Walkable)) {
        return;
    }

    WallClearance.resize(CellCount());
    // The start value is large but finite. With Infinity, the slopes of a grid without walls would
    // subtract Infinity from itself and give NaN.
    std::ranges::transform(Walkable, WallClearance.begin(),
                           [](std::uint8_t open) { return open != 0 ? NoWallInSight : 0.0f; });
    SweepClearance(*this, 1);
    SweepClearance(*this, -1);

    // Normals come after both sweeps, since each one reads clearances on all sides of its cell.
    WallNormal.resize(CellCount());
    CellRect{{0, 0}, {Resolution - 1, Resolution - 1}}.ForEach(
        [&](GridCell cell) { WallNormal[cell.Index(Resolution)] = ClearanceSobelDirection(*this, cell); });
}

} // namespace Tarnwick::Core
