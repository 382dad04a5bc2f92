#pragma once

#include "base/Vector.h"

#include <array>
#include <cstdint>

namespace Tarnwick::VFX {

/// The path of a bolt that bows to one side, and of the fork that leaves it towards the other.
/// The same ends and seed always give the same shape.
struct ChainArcShape {
    static constexpr std::size_t ForkRoot = 5;

    std::array<Vec3, 15> Main{}; ///< from one end exactly to the other
    std::array<Vec3, 7> Fork{};

    static ChainArcShape Between(Vec3 from, Vec3 to, std::uint32_t seed);
    /// `serial` tells apart the arcs between the same two points.
    static std::uint32_t SeedOf(Vec3 from, Vec3 to, std::uint32_t serial);
    /// In 0..1.
    static float DetHash01(std::uint32_t seed, std::uint32_t index);
};

} // namespace Tarnwick::VFX
