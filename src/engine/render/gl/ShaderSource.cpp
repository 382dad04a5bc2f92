/*
 * Puts together the GLSL for one stage of a shader variant: preamble, macros, declarations, the
 * shader's common code, then the stage's own. The order matters, as `#version` must come first and
 * the shader's code relies on the macros and declarations above it. Both stages are generated from
 * the same shader and variant, which is what makes their uniforms and varyings agree.
 */
#include "engine/render/gl/ShaderSource.h"

#include "base/Text.h"

#include <fmt/core.h>

namespace Tarnwick::Engine {

namespace {

constexpr std::string_view DesktopPreamble = "#version 330 core\n";
// Fragment shaders in GLSL ES have no default precision for floats and would not compile without
// one.
constexpr std::string_view EsPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision "
                                        "highp sampler2D;\nprecision highp samplerCube;\n";
/// By `PropertyType`.
constexpr std::array GlslTypes{"float", "vec4", "vec4", "sampler2D"};

std::string Macros(const Shader& shader, const ShaderVariant& variant, ShaderStage stage) {
    // These are defined even when zero, so code can compare their values. The macros below exist
    // only when on, so code has to test whether they are defined.
    std::string code =
        fmt::format("#define BONES_PER_VERTEX {}\n#define SHADOW_TAPS {}\n#define SHADOW_CASCADES {}\n",
                    variant.BonesPerVertex, variant.Lighting.ShadowTaps, variant.Lighting.ShadowCascades);
    const auto define = [&code](bool isOn, std::string_view macro) {
        code += isOn ? fmt::format("#define {}\n", macro) : "";
    };
    define(true, stage == ShaderStage::Vertex ? "VERTEX" : "FRAGMENT");
    define(true, "BLEND_" + Text::ToUpper(EnumNames(variant.Blend)[static_cast<std::size_t>(variant.Blend)]));
    define(!variant.Pass->VertexCode.empty(), "HAS_VERT");
    define(!variant.Pass->FragmentCode.empty(), "HAS_FRAG");
    define(variant.Pass->Id == ShadowPassId, "SHADOW_PASS");
    define(variant.Lighting.HasPointLights, "POINT_LIGHTS");
    define(variant.Lighting.HasProbe, "REFLECTION_PROBE");
    for (std::size_t index = 0; index < shader.Switches.size(); ++index) {
        // Bit `index` of the variant belongs to the switch at the same index: a value of 5, binary
        // 101, defines the macros of switches 0 and 2.
        define((variant.Switches >> index & 1U) != 0, shader.Switches[index].Macro);
    }
    return code;
}

// An array length of 0 means a plain uniform; a vector property `Tints` of length 4 becomes
// `uniform vec4 Tints[4];`.
std::string UniformFor(const ShaderProperty& property) {
    return fmt::format("uniform {} {}{};\n", GlslTypes[static_cast<std::size_t>(property.Type)], property.Name,
                       property.ArrayLength > 0 ? fmt::format("[{}]", property.ArrayLength) : "");
}

/// A property's name stands for its place in the material's uniforms or, when instanced, in flat varyings.
std::string Declarations(const Shader& shader, const ShaderVariant& variant, ShaderStage stage) {
    // Instanced values take up the first vectors. The rest stay in `uValues` at their usual index,
    // so offsets are the same with and without instancing.
    const int instancedVectors = variant.HasInstancedValues ? shader.InstancedVectorCount : 0;
    // GLSL has no arrays of length zero, hence at least one.
    std::string code = fmt::format("uniform vec4 uValues[{}];\n", std::max(shader.VectorCount, 1));
    std::string load = "#define LOAD_INSTANCED_VALUES(at)";
    for (int vector = 0; vector < instancedVectors; ++vector) {
        code += fmt::format("flat {} vec4 vValues{};\n", stage == ShaderStage::Vertex ? "out" : "in", vector);
        load += fmt::format(" vValues{0} = FetchData(at + {0});", vector);
    }
    // Defined even without instanced values, when it expands to nothing, so that shader code can
    // use it unconditionally. With two vectors it becomes `vValues0 = FetchData(at + 0); vValues1
    // = FetchData(at + 1);`.
    code += load + "\n";

    for (const ShaderProperty& property : shader.Properties) {
        if (property.Type == PropertyType::Texture) {
            code += UniformFor(property);
            continue;
        }
        // Offsets count floats, four to a vector. A float at offset 6 is in vector 1, component 2,
        // so its name becomes `uValues[1].z`, or `vValues1.z` if that vector is instanced.
        const int vector = property.Offset / 4;
        code += fmt::format("#define {} ", property.Name);
        code += vector < instancedVectors ? fmt::format("vValues{}", vector) : fmt::format("uValues[{}]", vector);
        code += property.Type == PropertyType::Float ? fmt::format(".{}\n", "xyzw"[property.Offset % 4]) : "\n";
    }
    // Globals are not part of the material's vectors, so they are declared as uniforms under their
    // own names.
    for (const ShaderProperty& global : shader.Globals) {
        code += UniformFor(global);
    }
    return code;
}

} // namespace

std::string AssembleShaderSource(const Shader& shader, const ShaderVariant& variant, ShaderStage stage,
                                 GlslDialect dialect) {
    return fmt::format("{}{}{}{}{}", dialect == GlslDialect::Es ? EsPreamble : DesktopPreamble,
                       Macros(shader, variant, stage), Declarations(shader, variant, stage), shader.CommonCode,
                       stage == ShaderStage::Vertex ? variant.Pass->VertexCode : variant.Pass->FragmentCode);
}

} // namespace Tarnwick::Engine
