/*
 * Paints the effect textures in memory, pixel by pixel. For the square ones, PaintSquare turns
 * each pixel into a Texel, with its distance and direction from the centre, and a formula turns
 * that into a colour; the beam is filled row by row instead. Shapes are clamped ramps over the
 * distance, roughened where needed by noise read at fixed offsets, with no random numbers drawn.
 */
#include "base/Noise.h"
#include "engine/render/Texture.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX::ZarnVfxFactory {
namespace {

using Engine::Texture;
using Engine::TextureFormat;

/// A pixel of a square texture.
struct Texel {
    Vec2 Pixel;
    Vec2 Offset; ///< from the centre; 1 at the middle of a side
    float Distance;
    Vec2 Outwards;
};

TexturePtr PaintSquare(std::string name, int size, TextureFormat format, auto paint) {
    auto texture = std::make_shared<Texture>(Engine::TextureSpec{.Width = size, .Height = size, .Format = format});
    texture->SetName(std::move(name));
    // The middle of the pixel indices: 31.5 for a size of 64, so pixels 0 and 63 land on −1 and 1.
    // The minimum keeps a texture of one pixel from dividing by 0.
    const float center = std::max(static_cast<float>(size - 1) / 2.0f, 0.5f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 pixel(x, y);
            const Vec2 offset = (pixel - center) / center;
            // With an odd size the middle pixel has no direction, so it is given +x.
            texture->SetPixel(x, y, paint(Texel{pixel, offset, Length(offset), NormalizeOr(offset, Vec2(1.0f, 0.0f))}));
        }
    }
    return texture;
}

/// Rounded down, so that faint corners are truly clear.
Color WhiteByte(float alpha) {
    return Color::FromBytes(255, 255, 255, ToInt(Clamp01(alpha) * 255.0f));
}

float Noise(Vec2 point, Vec2 offset) {
    return PerlinNoise(point.x + offset.x, point.y + offset.y);
}

/// 1 at `center`, falling to 0 at `halfWidth` to either side.
float Tent(float value, float center, float halfWidth) {
    return Clamp01(1.0f - std::abs(value - center) / halfWidth);
}

Color Scorch(const Texel& texel) {
    const float d = texel.Distance;
    // The fade at the end of the formula also reaches 0 here, so the cut leaves no visible step.
    if (d >= 0.96f) {
        return Colors::Clear;
    }
    const float warp = (Noise(texel.Offset * 2.4f, {5.1f, 8.3f}) - 0.5f) * 0.8f;
    // Noise read along a circle of directions, not by angle, meets itself after a full turn. The
    // warp bends the lobes, which would otherwise run straight outwards.
    const float lobes = Noise(texel.Outwards * 1.9f, {3.7f + warp, 6.2f - warp}) - 0.5f;
    const float grain = Noise(texel.Offset * 5.6f, {11.4f, 2.9f});
    // The offset moves with the distance, so the cracks wander sideways on their way out.
    const float veins = Noise(texel.Outwards * 3.6f, {1.5f * d + 9.1f, 4.5f - 1.5f * d});

    const float edge = 0.47f + 0.24f * lobes + 0.11f * (grain - 0.5f);
    // A ramp about 0.16 wide: with the edge at 0.47, the disc is solid out to about 0.31.
    const float core = Clamp01((edge - d) * 6.2f);
    const float inner = Clamp01((0.68f * edge - d) * 5.5f);
    const float reach = Clamp01((0.91f + 0.18f * lobes - d) * 3.6f);
    // The power thins the veins to lines, as halfway down the tent only about 0.12 is left. The
    // first factor keeps them out of the middle and `reach` ends them near the rim.
    const float cracks = SmoothLerp(0.08f, 0.28f, d) * std::pow(Tent(veins, 0.5f, 0.5f), 3.1f) * reach;
    const float rim = (0.45f + 0.55f * grain) * Tent(d, 0.88f * edge, 0.085f);
    const float band = SmoothLerp(0.42f, 0.76f, grain) * Tent(d, 0.6f + 0.14f * lobes, 0.075f);

    const float cover = 0.95f * core + 0.92f * cracks + 0.72f * rim + 0.62f * band;
    // `inner` takes away up to 72 % of the glow, which keeps the middle dark.
    const float glow = Clamp01((1.0f - 0.72f * inner) * (1.25f * cracks + 0.85f * rim + 0.75f * band));
    const float light = 0.025f + 0.975f * glow;
    // Blue can reach 1.05, more than a byte channel holds; the texture is painted in a float
    // format.
    return {0.95f * light, 0.84f * light, 1.05f * light, Clamp01((1.0f - SmoothLerp(0.82f, 0.96f, d)) * cover)};
}

} // namespace

TexturePtr BuildGlowTexture(int size) {
    return PaintSquare("ZarnGlowTex", size, TextureFormat::Rgba8, [](const Texel& texel) {
        const float depth = Clamp01(1.0f - texel.Distance);
        // The sum passes 1 at a depth of about 0.85 and is clamped, which makes the flat, bright
        // core.
        return WhiteByte(std::pow(depth, 2.2f) + 0.35f * std::pow(depth, 0.9f));
    });
}

TexturePtr BuildInkBlotTexture(int size) {
    return PaintSquare("ZarnInkBlotTex", size, TextureFormat::Rgba8, [](const Texel& texel) {
        const float lobes = Noise(texel.Outwards * 2.3f, {7.1f, 3.7f});
        // Read by pixel rather than by offset, so the mottling keeps its grain in pixels at any
        // size, while the lobes scale with the blot.
        const float mottle = Noise(texel.Pixel * 0.11f, {1.3f, 9.2f});
        const float inside = Clamp01((0.62f + 0.3f * lobes + 0.08f * mottle - texel.Distance) * 6.0f);
        return WhiteByte((0.75f + 0.25f * mottle) * inside);
    });
}

TexturePtr BuildBeamTexture() {
    constexpr int Width = 8;
    constexpr int Height = 32;
    auto texture = std::make_shared<Texture>(Engine::TextureSpec{.Width = Width, .Height = Height});
    texture->SetName("ZarnBeamTex");
    for (int y = 0; y < Height; ++y) {
        // Rows 0 and 31 are fully clear, so the beam has no hard border; rows 15 and 16 reach
        // about 0.93.
        const Color row = WhiteByte(std::pow(Tent(static_cast<float>(y) / (Height - 1), 0.5f, 0.5f), 2.4f));
        for (int x = 0; x < Width; ++x) {
            texture->SetPixel(x, y, row);
        }
    }
    return texture;
}

TexturePtr BuildRadialTexture(int size) {
    return PaintSquare("ZarnRadialTex", size, TextureFormat::RgbaFloat, [](const Texel& texel) {
        const float depth = Clamp01(1.0f - texel.Distance);
        return Colors::White.WithAlpha(Clamp01(std::pow(depth, 3.4f) + 0.28f * std::pow(depth, 1.45f)));
    });
}

TexturePtr BuildRingTexture(int size) {
    return PaintSquare("ZarnRingTex", size, TextureFormat::RgbaFloat, [](const Texel& texel) {
        // The ring runs from 0.73 to 0.95 of the radius, and squaring the tent softens both of its
        // sides.
        return Colors::White.WithAlpha(0.96f * Square(Tent(texel.Distance, 0.84f, 0.11f)));
    });
}

TexturePtr BuildScorchTexture(int size) {
    return PaintSquare("ZarnVoidScorchTex", size, TextureFormat::RgbaFloat, Scorch);
}

} // namespace Tarnwick::VFX::ZarnVfxFactory
