#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderState.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

class AssetStore;
struct Shader;

/// A shader with values for its properties. Setting one that the shader lacks does nothing, and reading it gives
/// zero. Loaded materials are shared: change a `Clone`.
class Material {
public:
    /// Without a shader it draws in the error colour.
    explicit Material(std::shared_ptr<const Shader> shader, std::string name = {});

    /// A new material on the shader of that name, or null when there is no such shader.
    static std::shared_ptr<Material> Create(AssetStore& assets, std::string_view shaderName, std::string name = {});

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const Shader* GetShader() const { return _shader.get(); }
    /// Empty without a shader.
    std::string_view ShaderName() const;

    int Queue() const { return _queue; }
    void SetQueue(int queue) { _queue = queue; }

    /// Of the main pass; it starts as the shader's.
    const RenderState& State() const { return _state; }
    RenderState& State() { return _state; }
    /// Also sets the depth write and, if need be, the queue to suit.
    void SetBlend(BlendMode blend) { ApplyBlendMode(blend, _state, _queue); }

    bool HasProperty(PropertyId id) const;

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.Rgba()); }
    void SetVector(PropertyId id, Vec4 vector);
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const { return _values.GetColor(id).value_or(Colors::Clear); }
    Vec4 GetVector(PropertyId id) const { return _values.GetVector(id).value_or(Vec4(0.0f)); }
    /// Null when unset.
    const std::shared_ptr<const Texture>& GetTexture(PropertyId id) const { return _values.GetTexture(id); }

    /// The numbers as the shader reads them.
    std::span<const Vec4> PackedValues() const { return _packed; }
    /// Bit n is set while the shader's switch n is on.
    std::uint32_t SwitchMask() const { return _switchMask; }

private:
    std::shared_ptr<const Shader> _shader;
    std::string _name;
    int _queue = RenderQueue::Opaque;
    RenderState _state;
    PropertyBlock _values;
    std::vector<Vec4> _packed;
    std::uint32_t _switchMask = 0;
};

} // namespace Tarnwick::Engine
