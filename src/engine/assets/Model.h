#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <optional>

namespace Tarnwick::Engine {

class Material;
class Mesh;
class SceneObject;

struct ModelSlot {
    /// What the file calls the slot's material.
    std::string Name;
    std::shared_ptr<const Material> Surface;
};

struct ModelNode {
    std::string Name;
    /// None for a root.
    std::optional<std::size_t> Parent = {};
    BonePose Pose = {};
    /// Null for a node that draws nothing.
    std::shared_ptr<const Mesh> Geometry = {};
    /// One for each sub-mesh.
    std::vector<ModelSlot> Slots = {};
    /// The node that each of the mesh's bind poses belongs to; empty unless it is skinned.
    std::vector<std::size_t> Bones = {};
    bool CastsShadows = true;
    bool ReceivesShadows = true;
};

/// A tree of nodes with their meshes, and the clips that move them.
struct Model {
    /// Depth first. Parents, bones and the clips' tracks are indices into this.
    std::vector<ModelNode> Nodes;
    std::shared_ptr<const std::vector<AnimationClip>> Clips = {};
    /// Played from the moment the model is mounted; empty for none.
    std::string FirstClip = {};

    /// Adds the nodes below `holder`, with their renderers. If there are clips, `holder` gets an `AnimationPlayer`.
    void MountOn(SceneObject& holder) const;
};

} // namespace Tarnwick::Engine
