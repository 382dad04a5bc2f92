#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Engine {

/// The name of a shader property or global, hashed: `constexpr PropertyId Fill{"_Fill"};`.
class PropertyId {
public:
    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name) {
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * HashPrime;
        }
    }

    constexpr bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t HashPrime = 0x100000001b3;

    std::uint64_t _hash = 0xcbf29ce484222325;
};

inline constexpr PropertyId BaseColorId{"_BaseColor"};
inline constexpr PropertyId BaseMapId{"_BaseMap"};

} // namespace Tarnwick::Engine
