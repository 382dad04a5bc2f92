#pragma once

#include "engine/particles/Curves.h"
#include "engine/render/DrawCollector.h"

#include <vector>

namespace Tarnwick::Engine {

/// How a trail or line looks along its length, from 0 at the first point to 1 at the last.
struct RibbonStyle {
    float WidthMultiplier = 1.0f; ///< metres, whatever the object's scale
    Curve Width;
    Gradient Tint;
    int CapVertices = 0;    ///< round off the two ends
    int CornerVertices = 0; ///< round off the outside of sharp bends

    /// Replaces the curve and the multiplier.
    void SetWidths(float start, float end) {
        WidthMultiplier = 1.0f;
        Width = {{0.0f, start}, {1.0f, end}};
    }
    void SetColors(Color start, Color end) { Tint = Gradient::Between(start, end); }
};

/// Triangles for a strip that faces the camera, with u along it and v across. Its storage is reused.
class Ribbon {
public:
    /// Repeated points are skipped; fewer than two different ones give no triangles.
    void Build(std::span<const Vec3> path, const RibbonStyle& style, const ViewPose& view);

    std::span<const StreamVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }

    static Bounds BoundsOf(std::span<const Vec3> path, const RibbonStyle& style);

private:
    /// A place along the path.
    struct Station {
        Vec3 Position;
        float Along;
        float HalfWidth;
        Color Tint;
    };

    void PlaceStations(std::span<const Vec3> path, const RibbonStyle& style);
    void AddBend(const Station& station, Vec3 acrossBefore, Vec3 acrossAfter, int cornerVertices);
    void AddRung(const Station& station, Vec3 across);
    void AddCap(const Station& station, Vec3 across, Vec3 outwards, int capVertices);

    std::vector<Station> _stations;
    std::vector<StreamVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace Tarnwick::Engine
