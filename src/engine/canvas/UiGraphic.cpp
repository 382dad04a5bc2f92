/*
 * Holds how a node is drawn and caches its mesh. Colour, tint, enabled state, material and outline
 * stay outside the mesh, so changing them asks for a repaint and rebuilds nothing.
 * `InvalidateMesh` forgets the rectangle the mesh was built for, and the next `Mesh` call rebuilds
 * it.
 */
#include "engine/canvas/UiGraphic.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::Engine {

void UiGraphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) {
        System().RequestRepaint();
    }
}

void UiGraphic::SetStateTint(Color tint) {
    if (std::exchange(_stateTint, tint) != tint) {
        System().RequestRepaint();
    }
}

void UiGraphic::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        System().RequestRepaint();
    }
}

void UiGraphic::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    System().RequestRepaint();
}

void UiGraphic::SetOutline(std::optional<UiOutline> outline) {
    _outline = outline;
    System().RequestRepaint();
}

void UiGraphic::InvalidateMesh() {
    _meshRect.reset();
    System().RequestRepaint();
}

const UiMesh& UiGraphic::Mesh() {
    const Rect rect = LocalRect();
    // An empty optional equals no rectangle, so an invalidated mesh is rebuilt even at the same
    // size.
    if (_meshRect != rect) {
        _mesh.Clear();
        BuildMesh(_mesh, rect);
        _meshRect = rect;
    }
    return _mesh;
}

} // namespace Tarnwick::Engine
