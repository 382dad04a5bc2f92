#pragma once

#include "engine/canvas/UiMesh.h"
#include "engine/canvas/UiNode.h"

#include <optional>

namespace Tarnwick::Engine {

class Material;

/// Four diagonal copies of a graphic, drawn under it.
struct UiOutline {
    Color Tint;
    Vec2 Distance{1.0f};
};

/// A node that draws. For a shape of your own, override `BuildMesh` and call `InvalidateMesh` when it changes.
class UiGraphic : public UiNode {
public:
    explicit UiGraphic(const UiSeat& seat, Color color = Colors::White) : UiNode(seat), _color(color) {}

    /// Multiplies the mesh, and may exceed 1 to brighten it. Changing it rebuilds nothing.
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    Color GetColor() const { return _color; }
    /// A second multiplier, which belongs to the control that has this graphic as its target.
    void SetStateTint(Color tint);
    Color StateTint() const { return _stateTint; }

    /// A disabled graphic is neither drawn nor hit; its children still are.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Whether the pointer stops here, anywhere in the rectangle and at any alpha. Off, except for controls.
    void SetHitTarget(bool hitTarget) { _hitTarget = hitTarget; }
    bool IsHitTarget() const { return _hitTarget; }

    /// For images; null is the canvas's own material.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetOutline(std::optional<UiOutline> outline);
    const std::optional<UiOutline>& Outline() const { return _outline; }

    /// The texture whose alpha, stretched over this node, shapes its children; null unless this is a mask.
    virtual const Texture* MaskShape() const { return nullptr; }
    /// Rebuilt on reading if it was invalidated or the rectangle has changed.
    const UiMesh& Mesh();
    UiGraphic* AsGraphic() final { return this; }

protected:
    /// Fills an empty mesh; `rect` is `LocalRect()`.
    virtual void BuildMesh(UiMesh& mesh, const Rect& rect) = 0;
    void InvalidateMesh();

    /// Stores a value that the mesh depends on.
    template <typename T>
    void SetMeshInput(T& field, const T& value) {
        if (field != value) {
            field = value;
            InvalidateMesh();
        }
    }

private:
    Color _color;
    Color _stateTint = Colors::White;
    std::shared_ptr<Material> _material;
    std::optional<UiOutline> _outline;
    UiMesh _mesh;
    /// The rectangle that the mesh was built for, if it is current.
    std::optional<Rect> _meshRect;
    bool _enabled = true;
    bool _hitTarget = false;
};

} // namespace Tarnwick::Engine
