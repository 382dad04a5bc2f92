#pragma once

#include "persistence/PlatformGraphicsCapabilities.h"

namespace Tarnwick::Engine {
class Camera;
class RenderWorld;
} // namespace Tarnwick::Engine

/// Puts the graphics settings into effect, in the renderer and in the lights, cameras and volumes that are running.
namespace Tarnwick::Persistence::GraphicsSettings {

/// All but the render scale, which depends on the display, and the filtering of single textures.
void Apply(Engine::RenderWorld& world, const SettingsData& data, const GraphicsHardwareProbe& probe);

void ApplyShadows(Engine::RenderWorld& world, const ShadowQualityProfile& profile);
void ApplyContactShadows(Engine::RenderWorld& world, bool enabled);
/// The half of the option that belongs to a camera; multisampling is a render setting.
void ApplyCameraAntiAliasing(Engine::Camera& camera, AntiAliasingOption option);

} // namespace Tarnwick::Persistence::GraphicsSettings
