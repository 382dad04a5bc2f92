#pragma once

#include "bake/studio/Space.h"
#include "base/Noise.h"

#include <cstdint>

namespace Tarnwick::Bake {

/// A fixed pseudo-random number from 0 to 1 for each triple. It has no state, so threads cannot change a bake.
constexpr float Hash01(int a, int b = 0, int c = 0) {
    return static_cast<float>(HashBits(HashCell(a, b) + static_cast<std::uint32_t>(c)) >> 8U) / 16777216.0f;
}

/// A fixed point of the cube from -1 to 1 for each pair.
constexpr Vec3 Scatter(int seed, int index) {
    return {Hash01(seed, index, 1) * 2 - 1, Hash01(seed, index, 2) * 2 - 1, Hash01(seed, index, 3) * 2 - 1};
}

/// Smooth noise from -1 to 1, with features one unit across.
inline float ValueNoise(Vec3 point) {
    const glm::ivec3 cell(glm::floor(point));
    const Vec3 t = glm::smoothstep(0.0f, 1.0f, point - glm::floor(point));
    const auto row = [&](int y, int z) {
        return glm::mix(Hash01(cell.x, cell.y + y, cell.z + z), Hash01(cell.x + 1, cell.y + y, cell.z + z), t.x);
    };
    return glm::mix(glm::mix(row(0, 0), row(1, 0), t.y), glm::mix(row(0, 1), row(1, 1), t.y), t.z) * 2.0f - 1.0f;
}

} // namespace Tarnwick::Bake
