/*
 * Keeps enabled lights in the render world's list, in the order they were enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

void Light::OnEnable() {
    GetContext().Render._lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(GetContext().Render._lights, this);
}

} // namespace Tarnwick::Engine
