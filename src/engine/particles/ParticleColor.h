#pragma once

#include "engine/particles/Curves.h"

#include <functional>
#include <variant>

namespace Tarnwick::Engine {

/// Each particle draws a colour between the two.
struct TwoColors {
    Color First;
    Color Second;
};

/// Each particle follows a blend of the two.
struct TwoGradients {
    Gradient First;
    Gradient Second;
};

/// Each particle draws a colour from anywhere along it.
struct RandomFromGradient {
    Gradient Choices;
};

using ParticleColor = std::variant<Color, Gradient, TwoColors, TwoGradients, RandomFromGradient>;

/// `time` runs along gradients and `chance` is the particle's own draw; both are in 0..1.
Color Evaluate(const ParticleColor& source, float time, float chance);

/// A copy with every colour and colour key passed through `recolor`. Alpha keys are kept.
ParticleColor Recolored(ParticleColor source, const std::function<Color(Color)>& recolor);

} // namespace Tarnwick::Engine
