#pragma once

#include "engine/render/Shader.h"

namespace Tarnwick::Engine {

/// The light of one view, as far as it changes the code of a shader.
struct LightingFeatures {
    std::uint8_t ShadowTaps = 0;
    std::uint8_t ShadowCascades = 0;
    bool HasPointLights = false;
    bool HasProbe = false;

    bool operator==(const LightingFeatures&) const = default;
};

/// One way of compiling one pass. Whatever is off costs nothing, which matters most on a software renderer.
struct ShaderVariant {
    const ShaderPass* Pass = nullptr;
    std::uint32_t Switches = 0;
    LightingFeatures Lighting = {};
    BlendMode Blend = BlendMode::Opaque;
    std::uint8_t BonesPerVertex = 0;
    bool HasInstancedValues = false;

    bool operator==(const ShaderVariant&) const = default;
};

enum class ShaderStage : std::uint8_t { Vertex, Fragment };
enum class GlslDialect : std::uint8_t { Desktop, Es };

/// The complete GLSL of one stage.
std::string AssembleShaderSource(const Shader& shader, const ShaderVariant& variant, ShaderStage stage,
                                 GlslDialect dialect);

} // namespace Tarnwick::Engine
