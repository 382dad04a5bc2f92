/*
 * Joins an editable list of points and a style to the ribbon that draws them. Edits need no
 * notice, because the bounds and the geometry are both worked out from the current points on
 * request.
 */
#pragma once

#include "engine/particles/Ribbon.h"
#include "engine/render/Renderer.h"

namespace Tarnwick::Engine {

/// A ribbon through a list of points. It casts no shadows.
class LineRenderer final : public Renderer {
public:
    enum class Space : std::uint8_t { World, Local };

    explicit LineRenderer(SceneObject& object, std::shared_ptr<const Material> material = nullptr,
                          Space space = Space::World);

    RibbonStyle& Style() { return _style; }
    const RibbonStyle& Style() const { return _style; }
    std::vector<Vec3>& Points() { return _points; }
    const std::vector<Vec3>& Points() const { return _points; }

    Bounds WorldBounds() const override { return Ribbon::BoundsOf(WorldPoints(), _style); }
    void Submit(DrawCollector& collector) override;

private:
    std::span<const Vec3> WorldPoints() const;

    Space _space;
    RibbonStyle _style;
    std::vector<Vec3> _points;
    // Mutable because WorldBounds is const and still has to refill it for local points.
    mutable std::vector<Vec3> _transformedPoints;
    Ribbon _ribbon;
};

} // namespace Tarnwick::Engine
