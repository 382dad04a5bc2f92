/*
 * Stores property overrides as two short lists, one of vectors and one of textures, searched from
 * the front by id. Floats and colours have no storage of their own: they are written and read as
 * vectors. The setters keep an id from appearing twice in the same list.
 */
#include "engine/render/PropertyBlock.h"

namespace Tarnwick::Engine {

namespace {

// Gives `GetTexture` something to refer to when a texture is unset, since it returns a reference.
const std::shared_ptr<const Texture> NoTexture;

auto* Find(auto& entries, PropertyId id) {
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.Id == id; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void PropertyBlock::SetVector(PropertyId id, Vec4 vector) {
    if (Value* value = Find(_values, id)) {
        value->Numbers = vector;
    } else {
        _values.push_back({id, vector});
    }
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
    // Drops a number held under the same id too. A null texture therefore unsets the property.
    Remove(id);
    if (texture) {
        _textures.push_back({id, std::move(texture)});
    }
}

std::optional<float> PropertyBlock::GetFloat(PropertyId id) const {
    // Whatever was stored as a vector can be read as a float: (3, 5, 0, 0) gives 3.
    const std::optional<Vec4> vector = GetVector(id);
    return vector ? std::optional(vector->x) : std::nullopt;
}

std::optional<Color> PropertyBlock::GetColor(PropertyId id) const {
    const std::optional<Vec4> vector = GetVector(id);
    return vector ? std::optional(Color{vector->r, vector->g, vector->b, vector->a}) : std::nullopt;
}

std::optional<Vec4> PropertyBlock::GetVector(PropertyId id) const {
    const Value* value = Find(_values, id);
    return value != nullptr ? std::optional(value->Numbers) : std::nullopt;
}

const std::shared_ptr<const Texture>& PropertyBlock::GetTexture(PropertyId id) const {
    const TextureValue* value = Find(_textures, id);
    // The reference points into the list, so it must not be kept across a change to the block.
    return value != nullptr ? value->Map : NoTexture;
}

bool PropertyBlock::Has(PropertyId id) const {
    return Find(_values, id) != nullptr || Find(_textures, id) != nullptr;
}

void PropertyBlock::Remove(PropertyId id) {
    const auto matches = [id](const auto& entry) { return entry.Id == id; };
    std::erase_if(_values, matches);
    std::erase_if(_textures, matches);
}

void PropertyBlock::Clear() {
    _values.clear();
    _textures.clear();
}

} // namespace Tarnwick::Engine
