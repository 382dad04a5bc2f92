#pragma once

#include "base/Color.h"

namespace Tarnwick::Bake {

/// 0xRRGGBB as sRGB-encoded numbers from 0 to 1.
constexpr Vec3 Rgb(int hex) {
    return Color::Hex(hex).Rgb();
}

/// One entry of a recipe's palette.
struct Pigment {
    /// The colour at a shape's root and at its tip.
    Vec3 Root;
    Vec3 Tip;
    float Glow = 0.0f;
    float Gloss = 0.0f;

    /// The same, fading to another colour towards the tip.
    constexpr Pigment To(int hex) const { return {Root, Rgb(hex), Glow, Gloss}; }
};

constexpr Pigment Matte(int hex) {
    return {.Root = Rgb(hex), .Tip = Rgb(hex)};
}

constexpr Pigment Glossy(int hex) {
    return {.Root = Rgb(hex), .Tip = Rgb(hex), .Gloss = 1.0f};
}

constexpr Pigment Glowing(int hex, float glow = 1.0f) {
    return {.Root = Rgb(hex), .Tip = Rgb(hex), .Glow = glow};
}

} // namespace Tarnwick::Bake
