/*
 * Converts colours between sRGB, HSV, linear light and hex text, keeping brightness above 1
 * through the HSV and linear conversions.
 */
#include "base/Color.h"

#include <charconv>

namespace Tarnwick {

Hsv ToHsv(Color color) {
    const float high = color.MaxRgb();
    const float spread = high - std::min({color.R, color.G, color.B});
    if (high <= 0.0f || spread <= 0.0f) {
        return {0.0f, 0.0f, high};
    }
    float sextant = (color.G - color.B) / spread;
    if (high != color.R) {
        sextant = high == color.G ? 2.0f + (color.B - color.R) / spread : 4.0f + (color.R - color.G) / spread;
    }
    // Reds that lean to blue have a negative sextant: (1, 0, 1) gives -1, which wraps to hue 5/6.
    return {Frac(sextant / 6.0f), spread / high, high};
}

Color FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float offset) {
        // For pure green, hue 1/3, the sextants are 1, 5 and 3; they clamp to 1, 0 and 1, so only
        // green keeps the full value.
        const float sextant = Repeat(offset + hsv.Hue * 6.0f, 6.0f);
        return hsv.Value * (1.0f - hsv.Saturation * Clamp01(std::min(sextant, 4.0f - sextant)));
    };
    return {channel(5.0f), channel(3.0f), channel(1.0f), alpha};
}

float SrgbToLinear(float encoded) {
    return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
}

float LinearToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1.0f / 2.4f) - 0.055f;
}

Vec4 ToLinear(Color color) {
    // Dividing by the peak keeps the curve within 0..1: in (2, 1, 0), green becomes the linear
    // value of 0.5, times 2.
    const float intensity = std::max(1.0f, color.MaxRgb());
    const auto channel = [&](float encoded) { return SrgbToLinear(encoded / intensity) * intensity; };
    return {channel(color.R), channel(color.G), channel(color.B), color.A};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        return std::nullopt;
    }
    if (text.size() == 7) {
        return Color::Hex(static_cast<int>(digits));
    }
    return Color::Hex(static_cast<int>(digits >> 8U), static_cast<float>(digits & 0xFFU) / 255.0f);
}

} // namespace Tarnwick
