#pragma once

#include "engine/render/MeshRenderer.h"

namespace Tarnwick::Engine {

/// Draws a mesh bent by bones, which alone decide where it is. Several renderers may share mesh and bones.
/// It is a `MeshRenderer` too: `Kind` tells them apart.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using BoneList = std::vector<Handle<SceneObject>>;

    explicit SkinnedMeshRenderer(SceneObject& object, std::shared_ptr<const Mesh> mesh = nullptr, BoneList bones = {});

    /// One for each of the mesh's bind poses. The vertices of a missing bone stay with this object, unbent.
    const BoneList& Bones() const { return _bones; }
    void SetBones(BoneList bones) { _bones = std::move(bones); }

    /// From mesh space to the world, for the vertices on that bone. Needs a mesh.
    Mat4 SkinMatrix(std::size_t bone) const;

    /// Follows the pose.
    Bounds WorldBounds() const override;
    void Submit(DrawCollector& collector) override;

private:
    bool HasSkin() const;

    BoneList _bones;
};

} // namespace Tarnwick::Engine
