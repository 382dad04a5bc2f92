#pragma once

#include "base/Json.h"
#include "base/Vector.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Bake {

template <int N>
Json JsonOf(Vector<N> vector) {
    Json items;
    for (int index = 0; index < N; ++index) {
        items.Add(vector[index]);
    }
    return items;
}

/// The container of a glTF binary: its lists of JSON objects and its one buffer.
class GlbFile {
public:
    /// The values are glTF's own.
    enum class Component { Byte = 5121, Short = 5123, Int = 5125, Float = 5126 };
    enum class Target { None = 0, Vertices = 34962, Indices = 34963 };

    struct Layout {
        std::string_view Type;
        Component Holds = Component::Float;
        Target For = Target::None;
        bool Normalized = false;
        /// glTF demands these of positions and of key times.
        Json Min;
        Json Max;
    };

    /// Appends to a top-level list such as "nodes", and returns the index there.
    std::size_t Add(const std::string& list, Json item);

    template <typename Element>
    std::size_t AddAccessor(const std::vector<Element>& elements, const Layout& layout) {
        const std::string_view bytes(reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(Element));
        return AddAccessor(bytes, elements.size(), layout);
    }

    std::string Encode(Json::Array rootNodes) const;

private:
    std::size_t AddAccessor(std::string_view bytes, std::size_t count, const Layout& layout);

    std::map<std::string, Json::Array> _lists;
    std::string _buffer;
};

} // namespace Tarnwick::Bake
