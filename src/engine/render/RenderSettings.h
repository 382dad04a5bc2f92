#pragma once

#include "base/Color.h"
#include "engine/render/PropertyId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tarnwick::Engine {

class Material;

enum class ShadowQuality : std::uint8_t { Off, HardOnly, HardAndSoft };
/// How wide the filter of a soft shadow is. `Default` on a light means the one in `ShadowSettings`.
enum class SoftShadowQuality : std::uint8_t { Default, Low, Medium, High };

struct ShadowSettings {
    static constexpr int MaxCascades = 4;

    ShadowQuality Quality = ShadowQuality::HardAndSoft;
    SoftShadowQuality SoftQuality = SoftShadowQuality::Low;
    int MapResolution = 2048;      ///< of each cascade, 256 to 4096
    int CascadeCount = 2;          ///< 1 to 4
    float Distance = 56.0f;        ///< metres from the camera; 0 is no shadows
    float TwoCascadeSplit = 0.48f; ///< splits and border are shares of the distance
    std::array<float, 2> ThreeCascadeSplits{0.32f, 0.62f};
    std::array<float, 3> FourCascadeSplits{0.28f, 0.48f, 0.72f};
    float CascadeBorder = 0.14f; ///< over which the last cascade fades out
    float DepthBias = 0.25f;     ///< biases scale with the size of a texel and of the filter
    float NormalBias = 0.4f;
};

/// One more pass over the opaque things on some rendering layers, right after the opaque geometry. Cameras draw it;
/// the reflection probe does not.
struct ExtraPass {
    PropertyId Pass; ///< the name of a shader pass
    std::uint32_t LayerMask = 0;
    bool IsEnabled = true;
};

/// Read afresh every frame: change anything at any time.
struct RenderSettings {
    float RenderScale = 1.0f; ///< of the 3D picture, 0.1 to 2; the canvas stays at native size
    int MsaaSamples = 1;      ///< 1, 2 or 4
    bool Hdr = true;
    int MipLimit = 0;                 ///< how many of the largest mip levels of world textures go unused
    bool AnisotropicFiltering = true; ///< off overrides every texture's own level
    float DetailBias = 1.0f;          ///< below 1, meshes drop to coarser levels sooner
    ShadowSettings Shadows;
    std::vector<ExtraPass> ExtraPasses;
};

struct AmbientLight {
    Color Sky{0.62f, 0.66f, 0.82f};
    Color Equator{0.56f, 0.57f, 0.72f};
    Color Ground{0.46f, 0.43f, 0.54f};
};

struct LinearFog {
    bool IsEnabled = false;
    Color Tint{0.5f, 0.6f, 0.7f};
    float Start = 58.0f; ///< metres from the camera
    float End = 168.0f;
};

/// The light and air of the current scene.
struct RenderEnvironment {
    AmbientLight Ambient;
    LinearFog Fog;
    std::shared_ptr<const Material> Sky; ///< on "Engine/Sky" or another screen shader; may be null
};

} // namespace Tarnwick::Engine
