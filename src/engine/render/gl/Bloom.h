#pragma once

#include "engine/render/gl/GraphicsDevice.h"
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

namespace Tarnwick::Engine {

/// Spreads the light that is brighter than a threshold into a wide, soft glow.
class Bloom {
public:
    Bloom(GraphicsDevice& device, AssetStore& assets);

    /// Returns the texture that holds the glow.
    GLuint Draw(const RenderTarget& scene, float threshold);
    /// Frees the targets until the next glow.
    void Release() { std::ranges::for_each(_levels, &RenderTarget::Release); }
    const std::array<RenderTarget, 7>& Levels() const { return _levels; }

private:
    void Filter(PropertyId pass, const RenderTarget& source, float reachInTexels);

    GraphicsDevice& _device;
    Material _material;
    std::array<RenderTarget, 7> _levels;
};

} // namespace Tarnwick::Engine
