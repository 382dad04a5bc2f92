/*
 * Draws a mesh that bones deform, with bounds that follow the bones. A mesh without bone weights
 * is handled as a plain `MeshRenderer`.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawCollector.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(SceneObject& object, std::shared_ptr<const Mesh> mesh, BoneList bones)
    : MeshRenderer(object, RendererKind::SkinnedMesh, std::move(mesh)), _bones(std::move(bones)) {}

Mat4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
    const SceneObject* object = bone < _bones.size() ? _bones[bone].Get() : nullptr;
    // Read from right to left, the bind pose takes a vertex into the bone's space and the bone's
    // matrix takes it to the world. A missing bone falls back to the renderer's own matrix.
    return object != nullptr ? object->GetTransform().WorldMatrix() * GetMesh()->Data().BindPoses[bone]
                             : GetTransform().WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!HasSkin()) {
        return MeshRenderer::WorldBounds();
    }
    Bounds bounds;
    const std::span<const Bounds> boneBounds = GetMesh()->BoneBounds();
    for (std::size_t bone = 0; bone < boneBounds.size(); ++bone) {
        // Each bone's box moves with that bone, and their union covers the current pose.
        bounds.Encapsulate(boneBounds[bone].Transformed(SkinMatrix(bone)));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawCollector& collector) {
    if (HasSkin()) {
        collector.AddSkinnedMesh(*this);
    } else {
        MeshRenderer::Submit(collector);
    }
}

bool SkinnedMeshRenderer::HasSkin() const {
    return GetMesh() && GetMesh()->BonesPerVertex() > 0;
}

} // namespace Tarnwick::Engine
