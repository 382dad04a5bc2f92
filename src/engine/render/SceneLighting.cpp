/*
 * Copies its stored environment into the render world when enabled, and puts a default one there
 * when disabled, whatever was set in between.
 */
#include "engine/render/SceneLighting.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

SceneLighting::SceneLighting(SceneObject& object, RenderEnvironment environment)
    : Component(object), _environment(std::move(environment)) {}

void SceneLighting::OnEnable() {
    GetContext().Render.Environment = _environment;
}

void SceneLighting::OnDisable() {
    GetContext().Render.Environment = {};
}

} // namespace Tarnwick::Engine
