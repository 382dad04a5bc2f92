#pragma once

#include "base/Color.h"

namespace Tarnwick::VFX {

/// The colours of the shadow ink that lies under every bright effect.
namespace ZarnInk {

inline constexpr Color InkBlack = Color::FromBytes(9, 4, 20);
inline constexpr Color InkDeep = Color::FromBytes(18, 6, 36);
inline constexpr Color InkCore{0.035f, 0.016f, 0.078f, 0.95f};

/// Over-bright, with the same alpha.
constexpr Color Hdr(Color color, float intensity) {
    return color.ScaledRgb(intensity);
}

} // namespace ZarnInk

/// Moves all four channels towards 1.
constexpr Color Lighten(Color color, float amount) {
    return Lerp(color, Colors::White, amount);
}

} // namespace Tarnwick::VFX
