#pragma once

#include "base/Vector.h"
#include "engine/scene/Component.h"

#include <utility>

namespace Tarnwick::Engine {

/// A picture of the scene all around one point, which lit surfaces inside its box reflect as if it lined the box.
/// It is taken in the first frame drawn after the probe begins to run. Only the latest probe counts.
class ReflectionProbe final : public Component {
public:
    explicit ReflectionProbe(SceneObject& object) : Component(object) {}

    int Resolution = 256;
    Vec3 BoxSize{10.0f};
    float FarClip = 120.0f;
    float Intensity = 1.0f;

    /// For the pipeline: true once each time the picture is due.
    bool TakeRenderRequest() { return std::exchange(_needsRender, false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool _needsRender = false;
};

} // namespace Tarnwick::Engine
