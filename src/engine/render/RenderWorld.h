#pragma once

#include "engine/render/Overlay.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderGlobals.h"

#include <span>
#include <vector>

namespace Tarnwick::Engine {

class Camera;
class Light;
class PostProcessVolume;
class ReflectionProbe;
class Renderer;

/// What the last frame cost, over all its passes. All zero without a renderer.
struct RenderStats {
    int DrawCalls = 0;
    int MaterialBinds = 0;
    int Batches = 0; ///< the draw calls that drew the scene's renderers
    int Triangles = 0;
    int ShadowCasters = 0;
    int ResidentResources = 0;    ///< meshes, textures and shaders on the device when the frame began
    float CpuMilliseconds = 0.0f; ///< the driver's share included
    float GpuMilliseconds = 0.0f; ///< of a frame or two ago; 0 where the device cannot tell
};

/// Everything there is to draw, and how. It holds no graphics objects, and exists without a renderer too.
class RenderWorld {
public:
    RenderSettings Settings;
    RenderEnvironment Environment;
    ShaderGlobals Globals;
    Engine::Overlay Overlay;
    RenderStats Stats;

    /// The first running camera that draws to the screen, if any.
    Camera* MainCamera() const;
    /// The first running directional light, if any.
    Light* Sun() const;

    /// The components that are running. All but the renderers are in the order they began to.
    std::span<Camera* const> Cameras() const { return _cameras; }
    std::span<Light* const> Lights() const { return _lights; }
    std::span<PostProcessVolume* const> Volumes() const { return _volumes; }
    std::span<Renderer* const> Renderers() const { return _renderers; }
    ReflectionProbe* Probe() const { return _probe; }

private:
    friend class Camera;
    friend class Light;
    friend class PostProcessVolume;
    friend class ReflectionProbe;
    friend class Renderer;

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<PostProcessVolume*> _volumes;
    std::vector<Renderer*> _renderers;
    ReflectionProbe* _probe = nullptr;
};

} // namespace Tarnwick::Engine
