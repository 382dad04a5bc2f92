#pragma once

#include "engine/render/Renderer.h"

namespace Tarnwick::Engine {

class Mesh;

/// Draws a mesh where its object is, sub-mesh n with material n.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(SceneObject& object, std::shared_ptr<const Mesh> mesh = nullptr,
                          std::shared_ptr<const Material> material = nullptr);

    /// May be null.
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    Bounds WorldBounds() const override;
    void Submit(DrawCollector& collector) override;

protected:
    MeshRenderer(SceneObject& object, RendererKind kind, std::shared_ptr<const Mesh> mesh);

private:
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace Tarnwick::Engine
