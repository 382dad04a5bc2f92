#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <cstdint>
#include <span>

namespace Tarnwick::Engine {

class Mesh;
class Renderer;
class SkinnedMeshRenderer;

/// Where the camera being drawn stands, for geometry that turns to face it.
struct ViewPose {
    Vec3 Position{};
    Vec3 Right = Axis::Right;
    Vec3 Up = Axis::Up;
    Vec3 Forward = Axis::Forward;
};

/// A vertex of geometry that is made afresh every frame. It has no normal.
struct StreamVertex {
    Vec3 Position{};
    Vec2 Uv{};
    Color Tint = Colors::White;
    Vec4 Extra{};
};

/// Takes what a renderer has to draw for one camera. It culls and copies what it is given, and draws it with that
/// renderer's materials, properties and flags. A renderer may add any number of things.
class DrawCollector {
public:
    virtual const ViewPose& View() const = 0;
    /// Whether the camera may see any of a world box: a way to skip making geometry.
    virtual bool Sees(const Bounds& bounds) const = 0;

    /// Sub-mesh n takes material n. `tint` multiplies the vertex colours.
    virtual void AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& toWorld, Color tint) = 0;
    virtual void AddSkinnedMesh(const SkinnedMeshRenderer& renderer) = 0;
    /// Triangles on the first material; they cast no shadow. Pass `Mat4(1.0f)` for vertices in world space.
    virtual void AddGeometry(const Renderer& renderer, std::span<const StreamVertex> vertices,
                             std::span<const std::uint32_t> indices, const Mat4& toWorld) = 0;

protected:
    ~DrawCollector() = default;
};

} // namespace Tarnwick::Engine
