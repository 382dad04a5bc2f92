#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GpuResources.h"
#include "engine/render/gl/RenderTarget.h"

#include <optional>

namespace Tarnwick::Engine {

struct RenderSettings;

class GpuTexture final : public GpuResource {
public:
    /// Binds it to a unit, first catching up with the texture and the quality settings.
    void Bind(int unit, const Texture& texture, const RenderSettings& settings, const Gl::Capabilities& capabilities);

    /// Of a texture that cameras draw into.
    RenderTarget& Target(const Texture& texture);

private:
    struct Parameters {
        TextureSampling Sampling;
        int BaseLevel = 0;

        bool operator==(const Parameters&) const = default;
    };

    void Upload(const Texture& texture);

    Gl::Texture _texture;
    std::optional<RenderTarget> _target;
    std::optional<Parameters> _applied;
    std::uint32_t _revision = 0;
};

} // namespace Tarnwick::Engine
