#pragma once

#include "ui/toolkit/CanvasTypes.h"

#include <array>
#include <optional>

namespace Tarnwick::Engine {
class Camera;
}

namespace Tarnwick::UI {

/// The outline, on the minimap, of the ground that the camera sees.
class MinimapCameraFrustumGraphic : public UiGraphic {
public:
    /// In fractions of the map: the screen's bottom left, top left, top right and bottom right.
    using Corners = std::array<Vec2, 4>;

    using UiGraphic::UiGraphic;

    /// 1 to 3.
    void SetLineWidth(float width) { SetMeshInput(_lineWidth, Clamp(width, 1.0f, 3.0f)); }
    /// Draws nothing without a camera, or unless all four corners of its view meet the ground.
    void UpdateFromCamera(const Engine::Camera* camera, float groundY, float halfExtent);

    const std::optional<Corners>& ShownCorners() const { return _corners; }

private:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

    std::optional<Corners> _corners;
    float _lineWidth = 1.55f;
};

} // namespace Tarnwick::UI
