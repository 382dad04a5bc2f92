/*
 * Reads and rewrites the alternatives of a particle colour through two visitors. Evaluator picks a
 * colour by time, by the particle's draw or by both, while Painter edits in place the copy that
 * Recolored took by value.
 */
#include "engine/particles/ParticleColor.h"

namespace Tarnwick::Engine {
namespace {

struct Evaluator {
    float Time;
    float Chance;

    Color operator()(Color color) const { return color; }
    Color operator()(const Gradient& gradient) const { return gradient.At(Time); }
    Color operator()(const TwoColors& pair) const { return Lerp(pair.First, pair.Second, Chance); }
    Color operator()(const TwoGradients& pair) const { return Lerp(pair.First.At(Time), pair.Second.At(Time), Chance); }
    Color operator()(const RandomFromGradient& random) const { return random.Choices.At(Chance); }
};

struct Painter {
    const std::function<Color(Color)>& Recolor;

    void operator()(Color& color) const { color = Recolor(color); }
    void operator()(Gradient& gradient) const {
        for (Keyframe<Color>& key : gradient.ColorKeys.Keys()) {
            (*this)(key.Value);
        }
    }
    void operator()(RandomFromGradient& random) const { (*this)(random.Choices); }
    // Serves TwoColors and TwoGradients, since the other alternatives have overloads of their own.
    // A new alternative without First and Second would not compile until it gets one too.
    void operator()(auto& pair) const {
        (*this)(pair.First);
        (*this)(pair.Second);
    }
};

} // namespace

Color Evaluate(const ParticleColor& source, float time, float chance) {
    return std::visit(Evaluator{time, chance}, source);
}

ParticleColor Recolored(ParticleColor source, const std::function<Color(Color)>& recolor) {
    std::visit(Painter{recolor}, source);
    return source;
}

} // namespace Tarnwick::Engine
