#pragma once

#include <cstdint>

namespace Tarnwick::Engine {
class RenderWorld;
}

namespace Tarnwick::VFX {

/// While it lives, the renderer draws the "QuarnToonInk" pass of the opaque things on some layers.
class QuarnToonInkingFeature {
public:
    QuarnToonInkingFeature(Engine::RenderWorld& world, std::uint32_t layerMask);
    ~QuarnToonInkingFeature();
    QuarnToonInkingFeature(const QuarnToonInkingFeature&) = delete;
    QuarnToonInkingFeature& operator=(const QuarnToonInkingFeature&) = delete;

    void SetEnabled(bool enabled);

private:
    Engine::RenderWorld& _world;
};

} // namespace Tarnwick::VFX
