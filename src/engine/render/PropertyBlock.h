#pragma once

#include "base/Color.h"
#include "engine/render/PropertyId.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

class Texture;

/// Values that replace a material's own for one renderer. Names that the shader lacks are ignored.
/// Clearing and copying keep the storage, so a block that is refilled every frame allocates nothing.
class PropertyBlock {
public:
    struct Value {
        PropertyId Id;
        Vec4 Numbers;
    };

    struct TextureValue {
        PropertyId Id;
        std::shared_ptr<const Texture> Map;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.Rgba()); }
    void SetVector(PropertyId id, Vec4 vector);
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture);

    std::optional<float> GetFloat(PropertyId id) const;
    std::optional<Color> GetColor(PropertyId id) const;
    std::optional<Vec4> GetVector(PropertyId id) const;
    /// Null when unset.
    const std::shared_ptr<const Texture>& GetTexture(PropertyId id) const;

    bool Has(PropertyId id) const;
    bool IsEmpty() const { return _values.empty() && _textures.empty(); }
    void Remove(PropertyId id);
    void Clear();

    std::span<const Value> Values() const { return _values; }
    std::span<const TextureValue> Textures() const { return _textures; }

private:
    std::vector<Value> _values;
    std::vector<TextureValue> _textures;
};

} // namespace Tarnwick::Engine
