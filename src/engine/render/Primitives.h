#pragma once

#include "engine/render/Mesh.h"

#include <memory>

namespace Tarnwick::Engine {

class AssetStore;

/// All are centred on the origin, with normals and texture coordinates.
enum class Primitive : std::uint8_t {
    Quad,     ///< 1 × 1 in the xy plane, facing −z; 90° about x lays it face up
    Cube,     ///< side 1
    Sphere,   ///< diameter 1; u runs around it and v up
    Cylinder, ///< diameter 1, height 2
    Capsule,  ///< diameter 1, height 2
};

constexpr auto EnumNames(Primitive /*primitive*/) {
    return std::array{"Quad", "Cube", "Sphere", "Cylinder", "Capsule"};
}

MeshData BuildPrimitive(Primitive primitive);

/// The shared mesh, which is also the asset "Primitives/Quad" and so on.
std::shared_ptr<const Mesh> PrimitiveMesh(AssetStore& assets, Primitive primitive);

} // namespace Tarnwick::Engine
