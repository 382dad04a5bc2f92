/*
 * Turns a path into a triangle strip that faces the camera. Build first thins the path into
 * stations, then lays a rung of two vertices across each one, with more at sharp bends, and
 * finally adds the caps. Each rung joins itself to the two vertices before it, so all the rungs
 * must be in place before a cap adds its own.
 */
#include "engine/particles/Ribbon.h"

namespace Tarnwick::Engine {
namespace {

// Keeps neighbouring stations apart, so that the direction between them can be normalised.
constexpr float ShortestSegment = 1e-4f;
/// The cosine of the largest bend that one mitred rung can take without pinching visibly.
constexpr float GentleBend = 0.87f;

} // namespace

void Ribbon::Build(std::span<const Vec3> path, const RibbonStyle& style, const ViewPose& view) {
    _vertices.clear();
    _indices.clear();
    PlaceStations(path, style);
    // The lambdas below read a following station, so one alone is not enough. The buffers are
    // already empty here, which leaves no triangles.
    if (_stations.size() < 2) {
        return;
    }

    // Segment i runs from station i to station i + 1, so the last valid segment is the station
    // count minus 2.
    const auto heading = [&](std::size_t segment) {
        return Normalize(_stations[segment + 1].Position - _stations[segment].Position);
    };
    // The direction is perpendicular to both the line of sight and the segment, which turns the
    // strip's broad side to the camera. Station and segment are separate because an inner station
    // is seen once with the segment before it and once with the one after.
    const auto across = [&](std::size_t station, std::size_t segment) {
        return NormalizeOr(Cross(Normalize(_stations[station].Position - view.Position), heading(segment)), view.Up);
    };

    const std::size_t last = _stations.size() - 1;
    AddRung(_stations.front(), across(0, 0));
    for (std::size_t index = 1; index < last; ++index) {
        AddBend(_stations[index], across(index, index - 1), across(index, index), style.CornerVertices);
    }
    AddRung(_stations.back(), across(last, last - 1));

    // The first cap bulges against the direction of travel, the second along it.
    AddCap(_stations.front(), across(0, 0), -heading(0), style.CapVertices);
    AddCap(_stations.back(), across(last, last - 1), heading(last - 1), style.CapVertices);
}

Bounds Ribbon::BoundsOf(std::span<const Vec3> path, const RibbonStyle& style) {
    // Starting from the value at 0 gives a width even when the curve has no keys.
    float widest = style.Width.At(0.0f);
    for (const Keyframe<float>& key : style.Width.Keys()) {
        widest = std::max(widest, key.Value);
    }
    Bounds bounds;
    for (const Vec3 point : path) {
        // The box is one full width in size, so it reaches half a width to each side of the point,
        // as far as the rungs and the round caps do.
        bounds.Encapsulate(Bounds::FromCenterSize(point, Vec3(widest * style.WidthMultiplier)));
    }
    return bounds;
}

void Ribbon::PlaceStations(std::span<const Vec3> path, const RibbonStyle& style) {
    _stations.clear();
    float length = 0.0f;
    for (const Vec3 point : path) {
        // The distance is taken from the last station kept, not from the last point seen, so a run
        // of tiny steps still yields a station once they add up.
        const float step = _stations.empty() ? 0.0f : Distance(_stations.back().Position, point);
        if (_stations.empty() || step > ShortestSegment) {
            length += step;
            _stations.push_back({.Position = point, .Along = length});
        }
    }
    for (Station& station : _stations) {
        // Along held the distance walked; now it becomes a share of the whole. Distances of 0, 1
        // and 4 turn into 0, 0.25 and 1. This needs the final length, hence the second pass.
        station.Along = InverseLerp(0.0f, length, station.Along);
        station.HalfWidth = 0.5f * style.WidthMultiplier * style.Width.At(station.Along);
        station.Tint = style.Tint.At(station.Along);
    }
}

void Ribbon::AddBend(const Station& station, Vec3 acrossBefore, Vec3 acrossAfter, int cornerVertices) {
    // A sharp bend pivots the rung about the point in several steps, which sweeps a round corner.
    const int rungs = cornerVertices > 0 && Dot(acrossBefore, acrossAfter) < GentleBend ? cornerVertices + 1 : 1;
    for (int rung = 0; rung < rungs; ++rung) {
        const float share = rungs == 1 ? 0.5f : static_cast<float>(rung) / static_cast<float>(rungs - 1);
        // Blending shortens the vector, so it is normalised to keep the full width. Opposite
        // directions cancel out halfway, and acrossBefore then takes over.
        AddRung(station, NormalizeOr(Lerp(acrossBefore, acrossAfter, share), acrossBefore));
    }
}

void Ribbon::AddRung(const Station& station, Vec3 across) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({station.Position - across * station.HalfWidth, {station.Along, 0.0f}, station.Tint});
    _vertices.push_back({station.Position + across * station.HalfWidth, {station.Along, 1.0f}, station.Tint});
    if (first > 0) {
        // Two triangles fill the gap to the previous rung. For the second rung first is 2, which
        // gives 0, 1, 3 and 0, 3, 2.
        _indices.insert(_indices.end(), {first - 2, first - 1, first + 1, first - 2, first + 1, first});
    }
}

void Ribbon::AddCap(const Station& station, Vec3 across, Vec3 outwards, int capVertices) {
    if (capVertices <= 0) {
        return;
    }
    // The whole rim counts as the ribbon's edge, so whatever a shader draws along the edges wraps around the end.
    const auto center = static_cast<std::uint32_t>(_vertices.size());
    _vertices.push_back({station.Position, {station.Along, 0.5f}, station.Tint});
    const int slices = capVertices + 1;
    for (int spoke = 0; spoke <= slices; ++spoke) {
        // The angle runs over half a turn, from one end of the rung through the outward direction
        // to the other end. One cap vertex makes two slices, with spokes at 0, 90 and 180 degrees.
        const Vec2 turn = UnitFromRadians(Pi * static_cast<float>(spoke) / static_cast<float>(slices));
        const Vec3 rim = station.Position + (across * turn.x + outwards * turn.y) * station.HalfWidth;
        _vertices.push_back({rim, {station.Along, 1.0f}, station.Tint});
        if (spoke > 0) {
            // Spoke 0 sits right after the centre. With the centre at 10, spoke 1 is vertex 12 and
            // the triangle is 10, 11, 12.
            const std::uint32_t newest = center + 1 + static_cast<std::uint32_t>(spoke);
            _indices.insert(_indices.end(), {center, newest - 1, newest});
        }
    }
}

} // namespace Tarnwick::Engine
