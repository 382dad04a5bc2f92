/*
 * Puts the probe in the render world's single slot and requests a new picture whenever it is
 * enabled.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/RenderWorld.h"

namespace Tarnwick::Engine {

void ReflectionProbe::OnEnable() {
    GetContext().Render._probe = this;
    _needsRender = true;
}

void ReflectionProbe::OnDisable() {
    // A later probe may have taken the slot, and must keep it.
    if (GetContext().Render._probe == this) {
        GetContext().Render._probe = nullptr;
    }
}

} // namespace Tarnwick::Engine
