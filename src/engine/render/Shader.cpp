/*
 * Looks up a shader's properties and passes by id, works out which switches a block of values
 * turns on, and writes values into the packed layout that `Offset` describes.
 */
#include "engine/render/Shader.h"

#include "engine/render/PropertyBlock.h"

namespace Tarnwick::Engine {

const ShaderProperty* Shader::FindProperty(PropertyId id) const {
    const auto found = std::ranges::find(Properties, id, &ShaderProperty::Id);
    return found == Properties.end() ? nullptr : &*found;
}

const ShaderPass* Shader::FindPass(PropertyId id) const {
    const auto found = std::ranges::find(Passes, id, &ShaderPass::Id);
    return found == Passes.end() ? nullptr : &*found;
}

std::uint32_t Shader::SwitchesFor(const PropertyBlock& values, std::uint32_t mask) const {
    std::uint32_t bit = 1;
    for (const ShaderSwitch& shaderSwitch : Switches) {
        if (values.Has(shaderSwitch.Property)) {
            // A property that is present without a float counts as 1, so it turns its switch on.
            // With `mask` 0b01 and the second switch's property at 0.5, the result is 0b11.
            mask = values.GetFloat(shaderSwitch.Property).value_or(1.0f) > 0.0f ? mask | bit : mask & ~bit;
        }
        bit <<= 1U;
    }
    return mask;
}

Vec4 Shader::Convert(const ShaderProperty& property, Vec4 value) const {
    const bool isLight = property.Type == PropertyType::Color && Kind != ShaderKind::Canvas;
    return isLight ? ToLinear({value.r, value.g, value.b, value.a}) : value;
}

void Shader::Pack(const ShaderProperty& property, Vec4 value, std::span<Vec4> packed) const {
    if (property.Type == PropertyType::Float) {
        // Four floats share a vector: offset 6 is component 2 of vector 1.
        packed[property.Offset / 4][property.Offset % 4] = value.x;
    } else if (property.Type != PropertyType::Texture) {
        packed[property.Offset / 4] = Convert(property, value);
    }
}

} // namespace Tarnwick::Engine
