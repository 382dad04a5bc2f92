/*
 * Builds a ribbon from the line's points for the view being drawn, and submits it if it has any
 * triangles.
 */
#include "engine/particles/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

LineRenderer::LineRenderer(SceneObject& object, std::shared_ptr<const Material> material, Space space)
    : Renderer(object, RendererKind::Line), _space(space) {
    SetMaterial(std::move(material));
    SetCastsShadows(false);
    SetReceivesShadows(false);
}

void LineRenderer::Submit(DrawCollector& collector) {
    _ribbon.Build(WorldPoints(), _style, collector.View());
    if (!_ribbon.Indices().empty()) {
        // The points are already in world space, so the matrix is the identity.
        collector.AddGeometry(*this, _ribbon.Vertices(), _ribbon.Indices(), Mat4(1.0f));
    }
}

// In local space the result views a shared buffer, which the next call refills.
std::span<const Vec3> LineRenderer::WorldPoints() const {
    if (_space == Space::World) {
        return _points;
    }
    _transformedPoints.clear();
    for (const Vec3 point : _points) {
        _transformedPoints.push_back(GetTransform().TransformPoint(point));
    }
    return _transformedPoints;
}

} // namespace Tarnwick::Engine
