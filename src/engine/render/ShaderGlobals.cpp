/*
 * Stores vector arrays by id, replacing the old vectors when an id is set again. The span handed
 * back views that storage, so a later set can invalidate it.
 */
#include "engine/render/ShaderGlobals.h"

namespace Tarnwick::Engine {

void ShaderGlobals::SetVectorArray(PropertyId id, std::span<const Vec4> vectors) {
    const auto found = std::ranges::find(_arrays, id, &Array::Id);
    Array& array = found != _arrays.end() ? *found : _arrays.emplace_back(Array{id, {}});
    array.Vectors.assign(vectors.begin(), vectors.end());
}

std::span<const Vec4> ShaderGlobals::GetVectorArray(PropertyId id) const {
    const auto found = std::ranges::find(_arrays, id, &Array::Id);
    return found != _arrays.end() ? found->Vectors : std::span<const Vec4>();
}

} // namespace Tarnwick::Engine
