/*
 * Builds meshes by merging placed copies into shared material slots, and poses them by blending
 * bone matrices. `Append` moves the vertices, shifts the indices to match and lets `Slot` find or
 * prepare the target, while `Skinned` bends a copy and leaves the slots as they are.
 */
#include "bake/studio/Mesh.h"

#include <algorithm>

namespace Tarnwick::Bake {

namespace {

void Move(Vertex& vertex, const Mat4& matrix) {
    vertex.Position = Vec3(matrix * Vec4(vertex.Position, 1.0f));
    // A w of 0 keeps translation out of the normal, and normalizing removes an even scale.
    vertex.Normal = glm::normalize(Vec3(matrix * Vec4(vertex.Normal, 0.0f)));
}

} // namespace

MeshSlot& Mesh::Slot(std::string_view material, std::size_t levels) {
    const auto found = std::ranges::find(Slots, material, &MeshSlot::Material);
    // The returned reference lasts only until another slot is added.
    MeshSlot& slot = found != Slots.end() ? *found : Slots.emplace_back(MeshSlot{std::string(material), {Indices()}});
    while (slot.Levels.size() < levels) {
        // A new level starts as a copy of the coarsest one, so geometry already in the slot does
        // not vanish at a distance.
        slot.Levels.push_back(slot.Levels.back());
    }
    return slot;
}

void Mesh::Append(const Mesh& other, const Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    for (const Vertex& vertex : other.Vertices) {
        Move(Vertices.emplace_back(vertex), placement);
    }
    for (const MeshSlot& source : other.Slots) {
        MeshSlot& target = Slot(source.Material, source.Levels.size());
        for (std::size_t level = 0; level < target.Levels.size(); ++level) {
            // `Level` repeats the source's last level if the target has more. With 100 vertices
            // already present, index 2 becomes 102.
            for (const std::uint32_t index : source.Level(level)) {
                target.Levels[level].push_back(first + index);
            }
        }
    }
}

std::size_t Mesh::TriangleCount(std::size_t level) const {
    std::size_t count = 0;
    for (const MeshSlot& slot : Slots) {
        count += slot.Level(level).size() / 3;
    }
    return count;
}

Bounds Mesh::Box() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) {
        bounds.Encapsulate(vertex.Position);
    }
    return bounds;
}

Mesh Mesh::Skinned(std::span<const Mat4> bones) const {
    Mesh posed = *this;
    for (Vertex& vertex : posed.Vertices) {
        Mat4 blend(0.0f);
        // All four bone indices are looked up, even at zero weight, so each must lie within
        // `bones`.
        for (int index = 0; index < 4; ++index) {
            blend += bones[vertex.Bones[index]] * vertex.Weights[index];
        }
        Move(vertex, blend);
    }
    return posed;
}

Mat4 Placement(Vec3 position, float yawDegrees, float scale) {
    return ComposeMatrix(position, Euler(0.0f, yawDegrees, 0.0f), Vec3(scale));
}

} // namespace Tarnwick::Bake
