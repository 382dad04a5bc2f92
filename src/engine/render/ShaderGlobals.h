#pragma once

#include "engine/render/PropertyBlock.h"

#include <optional>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

/// Values that every shader may read by declaring them `@global`. Unset ones read as the shader's default there,
/// and as zero here.
class ShaderGlobals {
public:
    void SetFloat(PropertyId id, float value) { _values.SetFloat(id, value); }
    void SetVector(PropertyId id, Vec4 vector) { _values.SetVector(id, vector); }
    /// A shader that declares it a colour gets it in linear light, and one that declares a vector gets it as it is.
    void SetColor(PropertyId id, Color color) { _values.SetColor(id, color); }
    void SetVectorArray(PropertyId id, std::span<const Vec4> vectors);
    /// Null unbinds.
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
        _values.SetTexture(id, std::move(texture));
    }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const { return _values.GetVector(id).value_or(Vec4(0.0f)); }
    std::span<const Vec4> GetVectorArray(PropertyId id) const;
    const std::shared_ptr<const Texture>& GetTexture(PropertyId id) const { return _values.GetTexture(id); }

    const PropertyBlock& Values() const { return _values; }

    /// Holds both shader clocks at that many seconds, for every camera and the canvas; `nullopt` lets them run.
    void FreezeTime(std::optional<float> seconds) { _frozenTime = seconds; }
    std::optional<float> FrozenTime() const { return _frozenTime; }

private:
    struct Array {
        PropertyId Id;
        std::vector<Vec4> Vectors;
    };

    PropertyBlock _values;
    std::vector<Array> _arrays;
    std::optional<float> _frozenTime;
};

} // namespace Tarnwick::Engine
