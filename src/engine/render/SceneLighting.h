#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {

/// Lets a scene file set the ambient light, the fog and the sky, which go back to their defaults when it stops running.
/// Code changes them directly, in `RenderWorld::Environment`.
class SceneLighting final : public Component {
public:
    SceneLighting(SceneObject& object, RenderEnvironment environment);

private:
    void OnEnable() override;
    void OnDisable() override;

    RenderEnvironment _environment;
};

} // namespace Tarnwick::Engine
