#pragma once

#include <cstdint>

namespace Tarnwick {

/// Scrambles the bits: neighbouring inputs give unrelated outputs.
constexpr std::uint32_t HashBits(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16U)) * 0x7FEB352DU;
    bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
    return bits ^ (bits >> 16U);
}

constexpr std::uint32_t HashCell(int x, int y) {
    return HashBits(static_cast<std::uint32_t>(x) + HashBits(static_cast<std::uint32_t>(y) + 0x9E3779B9U));
}

/// Smooth gradient noise in 0..1 with mean 0.5 and features about one unit wide. Defined on the whole plane.
float PerlinNoise(float x, float y);

} // namespace Tarnwick
