/*
 * Traces the four corners of the camera's view onto the ground and draws the shape they make on
 * the minimap. UpdateFromCamera projects the corners and replaces the stored ones only when the
 * change would be noticeable; BuildMesh scales them to the widget's rectangle and draws the
 * outline twice, shadow first.
 */
#include "ui/hud/MinimapCameraFrustumGraphic.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace Tarnwick::UI {

namespace {

using Corners = MinimapCameraFrustumGraphic::Corners;

constexpr Color ShadowColor = Color::FromBytes(10, 8, 16, 195);
constexpr Color LineColor = Color::FromBytes(246, 238, 214, 235);
constexpr float ShadowExtraWidth = 1.6f;

constexpr float LeastRaySlope = 0.02f;
constexpr float NearestGround = 0.1f;
constexpr float FarthestGround = 450.0f;
// Fractions of the map.
constexpr float MostOverhang = 0.15f;
constexpr float LeastVisibleMove = 0.002f;

std::optional<Corners> ProjectView(const Engine::Camera& camera, float groundY, float halfExtent) {
    // These begin as viewport corners, and the loop overwrites each with its place on the map. One
    // corner that fails discards the whole shape.
    Corners corners = Engine::CornersOf({Vec2(0.0f), Vec2(1.0f)});
    for (Vec2& corner : corners) {
        const Ray ray = camera.ViewportPointToRay(corner);
        // A nearly level ray meets the ground very far away or not at all, and a slope of zero
        // would break the division below.
        if (std::abs(ray.Direction.y) < LeastRaySlope) {
            return std::nullopt;
        }
        // From a height of 30 over ground at 0, a slope of -0.6 gives 50. A ray that points away
        // from the ground gives a negative distance and is refused next.
        const float distance = (groundY - ray.Origin.y) / ray.Direction.y;
        if (distance <= NearestGround || distance > FarthestGround) {
            return std::nullopt;
        }
        // Maps -halfExtent..halfExtent to 0..1: with a half extent of 100, a coordinate of 50
        // becomes 0.75.
        const Vec2 onMap = (ToGround(ray.PointAt(distance)) + halfExtent) / (2.0f * halfExtent);
        corner = glm::clamp(onMap, -MostOverhang, 1.0f + MostOverhang);
    }
    return corners;
}

bool LookAlike(const Corners& a, const Corners& b) {
    return std::ranges::equal(a, b, [](Vec2 from, Vec2 to) { return Distance(from, to) <= LeastVisibleMove; });
}

void AddSegment(UiMesh& mesh, Vec2 from, Vec2 to, float thickness, Color color) {
    if (Distance(from, to) < 0.01f) {
        return;
    }
    // Each runs on past its ends, which closes the corners without joints.
    const Vec2 direction = Normalize(to - from);
    const Vec2 overrun = 0.45f * thickness * direction;
    const Vec2 side = 0.5f * thickness * Perpendicular(direction);
    mesh.AddQuad({from - overrun - side, from - overrun + side, to + overrun + side, to + overrun - side}, color);
}

void AddOutline(UiMesh& mesh, const Rect& rect, const Corners& corners, float thickness, Color color) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins the last corner to the first.
        const Vec2 next = corners[(index + 1) % corners.size()];
        AddSegment(mesh, rect.Min + rect.Size() * corners[index], rect.Min + rect.Size() * next, thickness, color);
    }
}

} // namespace

void MinimapCameraFrustumGraphic::UpdateFromCamera(const Engine::Camera* camera, float groundY, float halfExtent) {
    const auto corners =
        camera != nullptr && halfExtent > 1.0f ? ProjectView(*camera, groundY, halfExtent) : std::nullopt;
    // The comparison is with the corners last stored, not those of the last frame, so a slow drift
    // adds up until it is drawn. The first two tests also guard the dereferences.
    if (!corners || !_corners || !LookAlike(*corners, *_corners)) {
        SetMeshInput(_corners, corners);
    }
}

void MinimapCameraFrustumGraphic::BuildMesh(UiMesh& mesh, const Rect& rect) {
    if (_corners && rect.Width() > 4.0f && rect.Height() > 4.0f) {
        // The wider shadow goes first, leaving 0.8 showing on each side of the line.
        AddOutline(mesh, rect, *_corners, _lineWidth + ShadowExtraWidth, ShadowColor);
        AddOutline(mesh, rect, *_corners, _lineWidth, LineColor);
    }
}

} // namespace Tarnwick::UI
