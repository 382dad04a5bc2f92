/*
 * Finds the main camera and the sun by walking the lists of running components from the front, so
 * the earliest to start wins, and no match gives null.
 */
#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace Tarnwick::Engine {

Camera* RenderWorld::MainCamera() const {
    const auto found = std::ranges::find_if(_cameras, [](const Camera* camera) { return !camera->Target; });
    return found == _cameras.end() ? nullptr : *found;
}

Light* RenderWorld::Sun() const {
    const auto found = std::ranges::find(_lights, LightType::Directional, &Light::Type);
    return found == _lights.end() ? nullptr : *found;
}

} // namespace Tarnwick::Engine
