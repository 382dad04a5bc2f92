#pragma once

#include "base/Rotation.h"
#include "engine/assets/AssetFile.h"

#include <tiny_gltf.h>

#include <span>

namespace Tarnwick::Engine::Gltf {

/// A parsed .glb file, with checked access to what is in it. The parser trusts the file's indices and offsets, so
/// nothing may be read past this class. Whatever is wrong is thrown as an `AssetError`.
class GltfDocument {
public:
    explicit GltfDocument(std::string_view bytes);

    const tinygltf::Model& Root() const { return _root; }

    /// The accessor's elements, which must have `N` finite components each.
    template <int N>
    std::vector<Vector<N>> ReadVectors(int accessor) {
        const std::vector<double> numbers = ReadNumbers(accessor, N);
        std::vector<Vector<N>> vectors(numbers.size() / N);
        for (std::size_t index = 0; index < numbers.size(); ++index) {
            vectors[index / N][static_cast<int>(index % N)] = static_cast<float>(numbers[index]);
        }
        return vectors;
    }

    /// The components of all elements in a row, with normalised integers scaled.
    std::vector<double> ReadNumbers(int accessor, int componentsPerElement);
    /// Throws once the file has given more numbers than any real model holds.
    void CountAsRead(std::size_t numbers);
    int ComponentsPerElement(int accessor) const;
    /// The image as it is stored, a PNG or JPEG file; empty when it is not embedded.
    std::string_view ImageBytes(int image) const;

private:
    struct Layout {
        int ComponentType;
        std::size_t Components;
        std::size_t Count;
        bool Normalised = false;
    };

    std::span<const unsigned char> ViewBytes(int view) const;
    std::vector<double> ReadView(int view, std::size_t offset, const Layout& layout) const;
    void ApplySparse(const tinygltf::Accessor& accessor, Layout layout, std::vector<double>& numbers) const;

    tinygltf::Model _root;
    std::size_t _numbersRead = 0;
};

void Require(bool condition, const char* otherwise);

template <class Item>
const Item& At(const std::vector<Item>& items, int index, const char* kind) {
    if (index < 0 || index >= std::ssize(items)) {
        throw AssetError(std::string("there is no ") + kind + ' ' + std::to_string(index));
    }
    return items[static_cast<std::size_t>(index)];
}

/// A member of an "extras" object; null when it has none of that name.
tinygltf::Value Extra(const tinygltf::Value& extras, const std::string& name);

// glTF is right-handed and the game left-handed: these flip x, in either direction.

inline Vec3 Mirror(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// Of a quaternion as (x, y, z, w).
inline Vec4 MirrorRotation(Vec4 rotation) {
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

/// From sixteen numbers, column by column.
Mat4 MirrorMatrix(std::span<const double> numbers);

} // namespace Tarnwick::Engine::Gltf
