#pragma once

#include <array>
#include <cstdint>

namespace Tarnwick::Engine {

/// Materials draw in ascending queue order; any number will do.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500; ///< beyond it, things draw after the sky and from back to front
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode : std::uint8_t { Back, Front, Off };
enum class Comparison : std::uint8_t { Always, Less, LessEqual, Equal, NotEqual, GreaterEqual, Greater };

constexpr auto EnumNames(BlendMode /*mode*/) {
    return std::array{"Opaque", "Alpha", "Additive", "Premultiplied", "Multiply"};
}
constexpr auto EnumNames(CullMode /*mode*/) {
    return std::array{"Back", "Front", "Off"};
}
constexpr auto EnumNames(Comparison /*comparison*/) {
    return std::array{"Always", "Less", "LessEqual", "Equal", "NotEqual", "GreaterEqual", "Greater"};
}

struct StencilState {
    Comparison Test = Comparison::Always; ///< of `Reference` against what the buffer holds
    std::uint8_t Reference = 0;
    bool Write = false; ///< store `Reference` where the stencil and depth tests pass

    bool operator==(const StencilState&) const = default;
};

struct RenderState {
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    Comparison DepthTest = Comparison::LessEqual;
    bool DepthWrite = true;
    /// Metres by which the surface is tested as if it were nearer the camera. Keeps decals above uneven ground.
    float DepthBias = 0.0f;
    StencilState Stencil = {};

    bool operator==(const RenderState&) const = default;
};

/// Sets the blend mode with the depth write that suits it, and moves a queue that does not suit it to the usual one.
constexpr void ApplyBlendMode(BlendMode blend, RenderState& state, int& queue) {
    const bool isOpaque = blend == BlendMode::Opaque;
    state.Blend = blend;
    state.DepthWrite = isOpaque;
    if (isOpaque != (queue <= RenderQueue::LastOpaque)) {
        queue = isOpaque ? RenderQueue::Opaque : RenderQueue::Transparent;
    }
}

} // namespace Tarnwick::Engine
