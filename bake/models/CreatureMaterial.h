#pragma once

namespace Tarnwick::Bake {

/// The material of everything whose look is all in its vertices.
inline constexpr const char* CreatureMaterial = "Materials/Creature";

} // namespace Tarnwick::Bake
