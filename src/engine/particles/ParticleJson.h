#pragma once

#include "base/Json.h"
#include "engine/particles/ParticleSettings.h"

namespace Tarnwick::Engine {

class ComponentRegistry;

/// Reads the form described in docs/particles.md. What is missing or mistyped keeps its default.
ParticleSettings ParticleSettingsFromJson(const Json& json);

/// Lets templates name "ParticleSystem".
void RegisterParticleComponents(ComponentRegistry& registry);

} // namespace Tarnwick::Engine
