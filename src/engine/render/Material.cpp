/*
 * Keeps a material's property values in step with two forms derived from them: the packed vectors
 * and the switch mask. Each setter first looks the property up in the shader, and ignores the call
 * when it is missing or of the other kind.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace Tarnwick::Engine {

Material::Material(std::shared_ptr<const Shader> shader, std::string name)
    : _shader(std::move(shader)), _name(std::move(name)) {
    if (!_shader) {
        return;
    }
    _queue = _shader->Queue;
    _state = _shader->State;
    // Sized before the loop, since SetVector packs each default into it.
    _packed.resize(_shader->VectorCount, Vec4(0.0f));
    // SetVector turns texture properties away, so those start unset.
    for (const ShaderProperty& property : _shader->Properties) {
        SetVector(property.Id, property.Default);
    }
}

std::string_view Material::ShaderName() const {
    return _shader ? _shader->Name : std::string_view();
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->FindProperty(id) != nullptr;
}

void Material::SetVector(PropertyId id, Vec4 vector) {
    const ShaderProperty* property = _shader ? _shader->FindProperty(id) : nullptr;
    if (property != nullptr && property->Type != PropertyType::Texture) {
        _values.SetVector(id, vector);
        _shader->Pack(*property, vector, _packed);
        _switchMask = _shader->SwitchesFor(_values, 0);
    }
}

void Material::SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
    const ShaderProperty* property = _shader ? _shader->FindProperty(id) : nullptr;
    if (property != nullptr && property->Type == PropertyType::Texture) {
        _values.SetTexture(id, std::move(texture));
        // A texture is not packed, but a switch may depend on it.
        _switchMask = _shader->SwitchesFor(_values, 0);
    }
}

} // namespace Tarnwick::Engine
