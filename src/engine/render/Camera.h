#pragma once

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/DrawCollector.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Tarnwick::Engine {

class Texture;

/// What is done to the finished picture. Multisampling is a render setting, and combines with any of these.
enum class PostAntiAliasing : std::uint8_t { None, Fxaa, Smaa, Temporal };
enum class SmaaQuality : std::uint8_t { Low, Medium, High };

struct TemporalSettings {
    float BlendFactor = 0.85f; ///< the share of each frame that is history
    float JitterScale = 0.85f;
    float VarianceClampScale = 0.85f;
    float Sharpening = 0.25f;
};

/// Looks along its object's +z. Its settings are plain fields, read afresh every frame.
class Camera final : public Component {
public:
    explicit Camera(SceneObject& object) : Component(object) {}

    float FieldOfView = 60.0f; ///< vertical, in degrees
    float NearClip = 0.3f;
    float FarClip = 280.0f;
    Color Background = Colors::Black; ///< shows where there is no sky
    bool DrawsSky = true;
    bool DrawsShadows = true;
    bool AllowsHdr = true;
    bool PostProcessing = true; ///< bloom and grading; anti-aliasing does not depend on it
    PostAntiAliasing AntiAliasing = PostAntiAliasing::None;
    SmaaQuality Smaa = SmaaQuality::High;
    TemporalSettings Temporal;
    /// From `Texture::CreateRenderTarget`, whose size and samples then apply; null is the screen.
    std::shared_ptr<const Texture> Target;

    /// Of the target or the screen, before render scale.
    IVec2 PixelSize() const;
    float Aspect() const;
    ViewPose Pose() const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are pixels from that corner.
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is metres in front of the camera, and negative behind it.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// From the middle of the view to its top right corner, one metre ahead.
    Vec2 HalfView() const;
};

} // namespace Tarnwick::Engine
