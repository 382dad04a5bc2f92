/*
 * Hands one shared mesh to the collector at its object's place in the world, and reports the box
 * it fills there. Without a mesh it submits nothing and reports a default box.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawCollector.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

MeshRenderer::MeshRenderer(SceneObject& object, std::shared_ptr<const Mesh> mesh,
                           std::shared_ptr<const Material> material)
    : MeshRenderer(object, RendererKind::Mesh, std::move(mesh)) {
    // A null material is not passed on, so the materials stay as the base constructor left them.
    if (material) {
        SetMaterial(std::move(material));
    }
}

MeshRenderer::MeshRenderer(SceneObject& object, RendererKind kind, std::shared_ptr<const Mesh> mesh)
    : Renderer(object, kind), _mesh(std::move(mesh)) {}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->LocalBounds().Transformed(GetTransform().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawCollector& collector) {
    if (_mesh) {
        collector.AddMesh(*this, *_mesh, GetTransform().WorldMatrix(), Colors::White);
    }
}

} // namespace Tarnwick::Engine
