/*
 * Lets gmock compare vectors and colours within a tolerance and print them readably when a check
 * fails.
 */
#pragma once

#include "base/Color.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

// Has to live in namespace glm, because the test library finds PrintTo through the namespace of
// the argument's type.
template <length_t N, typename T>
void PrintTo(const vec<N, T>& vector, std::ostream* stream) {
    for (length_t index = 0; index < N; ++index) {
        *stream << (index == 0 ? "(" : ", ") << vector[index];
    }
    *stream << ')';
}

} // namespace glm

namespace Tarnwick {

inline void PrintTo(const Color& color, std::ostream* stream) {
    glm::PrintTo(color.Rgba(), stream);
}

namespace Testing {

template <int N>
float Separation(Vector<N> a, Vector<N> b) {
    return Distance(a, b);
}

inline float Separation(Color a, Color b) {
    return Distance(a.Rgba(), b.Rgba());
}

// The overloads of Separation let one matcher serve both kinds of value. A distance equal to the
// tolerance passes; a NaN fails.
MATCHER_P2(IsWithin, expected, tolerance, "") {
    return Separation(arg, expected) <= tolerance;
}

/// For vectors and colours: `EXPECT_THAT(position, Near(Vec2{1, 2}))`.
template <typename T>
auto Near(T expected, float tolerance = 1e-4f) {
    return IsWithin(expected, tolerance);
}

} // namespace Testing
} // namespace Tarnwick
