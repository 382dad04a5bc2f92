#pragma once

#include "base/Vector.h"
#include "engine/render/GpuSlot.h"
#include "engine/render/PropertyId.h"
#include "engine/render/RenderState.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

class AssetStore;
class PropertyBlock;

/// What a shader draws, and so which of the engine's `main` functions wraps it.
enum class ShaderKind : std::uint8_t { Surface, Screen, Canvas };
enum class PropertyType : std::uint8_t { Float, Vector, Color, Texture };
enum class DefaultTexture : std::uint8_t { White, Grey, Black, Clear };

struct ShaderProperty {
    std::string Name;
    PropertyId Id{""};
    PropertyType Type = PropertyType::Float;
    Vec4 Default{0.0f};
    DefaultTexture Fallback = DefaultTexture::White;
    /// Renderers that differ only in such properties still share a draw call.
    bool IsInstanced = false;
    int ArrayLength = 0; ///< globals only; 0 is not an array
    /// For numbers, the first float in the packed values, where instanced ones come first. For textures, their rank.
    int Offset = 0;
};

/// A macro that is defined while a material's property is above zero, or its texture is set.
struct ShaderSwitch {
    std::string Macro;
    PropertyId Property;
};

struct ShaderPass {
    std::string Name;
    PropertyId Id{""};
    RenderState State;
    std::string VertexCode;
    std::string FragmentCode;
};

inline constexpr PropertyId MainPassId{"Main"};
inline constexpr PropertyId ShadowPassId{"Shadow"};

/// A parsed shader file; docs/rendering.md has the format. Its variants compile when first drawn.
struct Shader {
    std::string Name; ///< such as "Engine/Unlit"
    ShaderKind Kind = ShaderKind::Surface;
    int Queue = RenderQueue::Opaque;
    RenderState State;
    std::vector<ShaderProperty> Properties;
    std::vector<ShaderProperty> Globals;
    std::vector<ShaderSwitch> Switches;
    std::vector<ShaderPass> Passes;
    std::string CommonCode;
    std::vector<std::string> Files; ///< by the source number that compiler messages give
    int VectorCount = 0;            ///< of the packed values
    int InstancedVectorCount = 0;
    GpuSlot Gpu;

    const ShaderProperty* FindProperty(PropertyId id) const;
    const ShaderPass* FindPass(PropertyId id) const;

    /// `mask`, in which bit n is switch n, with the switches that `values` has a say in set accordingly.
    std::uint32_t SwitchesFor(const PropertyBlock& values, std::uint32_t mask) const;
    /// `value` as the shader reads it: this is where colours turn into linear light.
    Vec4 Convert(const ShaderProperty& property, Vec4 value) const;
    /// Converts `value` and puts it in its place among the packed values.
    void Pack(const ShaderProperty& property, Vec4 value, std::span<Vec4> packed) const;
};

namespace EngineShaders {
inline constexpr std::string_view Lit = "Engine/Lit";
inline constexpr std::string_view Unlit = "Engine/Unlit";
inline constexpr std::string_view ParticleUnlit = "Engine/ParticleUnlit";
inline constexpr std::string_view Invisible = "Engine/Invisible";
inline constexpr std::string_view Error = "Engine/Error";
inline constexpr std::string_view Sky = "Engine/Sky";
} // namespace EngineShaders

/// The shader of that exact name, or null.
std::shared_ptr<const Shader> FindShader(AssetStore& assets, std::string_view name);

} // namespace Tarnwick::Engine
