#pragma once

#include "bake/studio/Space.h"

#include <string>
#include <vector>

// Both writers follow docs/asset-formats.md, and return the bytes of a .glb file.

namespace Tarnwick::Bake {

struct Mesh;
struct Model;

/// An object of a still model. Those that point at one mesh share it in the file.
struct SceneryNode {
    std::string Name;
    /// Null for an object that only groups its children.
    const Mesh* Body = nullptr;
    Vec3 Position{0.0f};
    Quat Rotation = NoRotation;
    Vec3 Scale{1.0f};
    bool CastShadows = true;
    std::vector<SceneryNode> Children;
};

std::string EncodeGlb(const std::vector<SceneryNode>& roots);
std::string EncodeGlb(const Model& model);

} // namespace Tarnwick::Bake
