#pragma once

#include "bake/studio/Space.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake {

struct Vertex {
    Vec3 Position{0.0f};
    Vec3 Normal{0.0f, 1.0f, 0.0f};
    /// sRGB-encoded.
    Vec3 Albedo{1.0f};
    Vec2 Uv{0.0f};
    /// Each from 0 to 1.
    float Glow = 0.0f;
    float Gloss = 0.0f;
    float Ink = 1.0f;
    float Faceting = 0.0f;
    glm::u8vec4 Bones{0};
    Vec4 Weights{1.0f, 0.0f, 0.0f, 0.0f};
};

/// Three to a triangle, wound so that cross(b - a, c - a) points outward.
using Indices = std::vector<std::uint32_t>;

/// The triangles drawn with one material.
struct MeshSlot {
    /// The material's resource path. Its last word is the slot's name.
    std::string Material;
    /// Detail levels, the closest first. An empty one is not drawn.
    std::vector<Indices> Levels;

    /// Past the last level, the last is drawn.
    const Indices& Level(std::size_t level) const { return Levels[std::min(level, Levels.size() - 1)]; }
};

struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<MeshSlot> Slots;

    /// Finds or adds the slot, and gives it at least `levels` levels.
    MeshSlot& Slot(std::string_view material, std::size_t levels = 1);
    /// Merges in a copy of another mesh, moved, turned and evenly scaled.
    void Append(const Mesh& other, const Mat4& placement);

    std::size_t TriangleCount(std::size_t level = 0) const;
    Bounds Box() const;
    /// A copy bent by the bones' matrices.
    Mesh Skinned(std::span<const Mat4> bones) const;
};

/// A matrix for `Mesh::Append` and for staging.
Mat4 Placement(Vec3 position, float yawDegrees = 0.0f, float scale = 1.0f);

} // namespace Tarnwick::Bake
