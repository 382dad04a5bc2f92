#pragma once

#include "base/Vector.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwick {

/// sRGB-encoded with straight alpha; channels may exceed 1. Arithmetic works on those numbers, all four of them.
struct Color {
    float R = 0.0f;
    float G = 0.0f;
    float B = 0.0f;
    float A = 1.0f;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        const auto unit = [](int byte) { return static_cast<float>(byte) / 255.0f; };
        return {unit(red), unit(green), unit(blue), unit(alpha)};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb, float alpha = 1.0f) {
        return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    /// Scales red, green and blue, and keeps alpha.
    constexpr Color ScaledRgb(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    constexpr float MaxRgb() const { return std::max({R, G, B}); }
    constexpr Vec3 Rgb() const { return {R, G, B}; }
    constexpr Vec4 Rgba() const { return {R, G, B, A}; }

    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace Colors

constexpr Color operator+(Color a, Color b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A};
}
constexpr Color operator-(Color a, Color b) {
    return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A};
}
constexpr Color operator*(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}
constexpr Color operator*(Color color, float factor) {
    return color * Color{factor, factor, factor, factor};
}
constexpr Color operator*(float factor, Color color) {
    return color * factor;
}

constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Hue and saturation are in 0..1; the value exceeds 1 for a colour that does.
struct Hsv {
    float Hue = 0.0f;
    float Saturation = 0.0f;
    float Value = 0.0f;
};

Hsv ToHsv(Color color);
/// The hue wraps around.
Color FromHsv(Hsv hsv, float alpha = 1.0f);

float SrgbToLinear(float encoded);
float LinearToSrgb(float linear);
/// Linear light for the renderer. A colour above 1 is read as a plain colour times an intensity, which is kept.
Vec4 ToLinear(Color color);

/// Clamps to 0..1 and rounds to the nearest of 256 steps.
inline std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f));
}

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace Tarnwick
