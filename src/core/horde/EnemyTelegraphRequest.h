#pragma once

#include "base/Vector.h"
#include "core/horde/EnemyVfxTheme.h"

namespace Tarnwick::Core {

enum class EnemyTelegraphShape { Circle, Line, Cone };

/// A warning to draw on the ground. Fields that the shape does not use are 0.
struct EnemyTelegraphRequest {
    EnemyTelegraphShape Shape = EnemyTelegraphShape::Circle;
    Vec2 Origin{};             ///< A circle's centre, a line's start or a cone's tip.
    Vec2 Direction{};          ///< Unit length for lines and cones.
    float Radius = 0.0f;       ///< Of a circle; also a cone's reach.
    float Length = 0.0f;       ///< Of a line.
    float Width = 0.0f;        ///< Of a line.
    float ConeAngleDeg = 0.0f; ///< A cone's full opening.
    float Duration = 0.0f;     ///< Seconds.
    EnemyVfxTheme Theme{};
};

} // namespace Tarnwick::Core
