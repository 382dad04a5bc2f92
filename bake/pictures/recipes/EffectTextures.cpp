// The pictures of the particles that effects share. Each is white, with its shape in alpha.

#include "bake/driver/Image.h"
#include "bake/driver/Job.h"

#include <fmt/format.h>

#include <array>

namespace Tarnwick::Bake {
namespace {

constexpr int Oversampling = 4;

/// `alphaAt` gets a point with both coordinates in −1..1.
void WriteTexture(Job& job, std::string_view resourcePath, IVec2 size, float (*alphaAt)(Vec2)) {
    Image picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float sum = 0.0f;
            for (int sample = 0; sample < Oversampling * Oversampling; ++sample) {
                const Vec2 within =
                    (Vec2(IVec2(sample % Oversampling, sample / Oversampling)) + 0.5f) / float{Oversampling};
                sum += Clamp01(alphaAt((Vec2(x, y) + within) / Vec2(size) * 2.0f - 1.0f));
            }
            picture.At(x, y) = {1.0f, 1.0f, 1.0f, sum / (Oversampling * Oversampling)};
        }
    }
    const std::string path = fmt::format("{}.png", resourcePath);
    job.WritePng(path, picture);
    job.Write(path + ".json", R"({ "Wrap": "Clamp" })");
}

/// A blot flicked from a pen: drops that are still pulling away from it, and some that have broken free.
float InkSplash(Vec2 point) {
    struct Drop {
        float Yaw;
        float Reach;
        float Radius;
        bool IsAttached;
    };
    constexpr std::array<Drop, 9> Drops{{{10, 0.74f, 0.11f, true},
                                         {52, 0.5f, 0.14f, true},
                                         {80, 0.85f, 0.06f, false},
                                         {118, 0.68f, 0.09f, true},
                                         {175, 0.46f, 0.17f, true},
                                         {200, 0.84f, 0.075f, false},
                                         {238, 0.76f, 0.1f, true},
                                         {292, 0.52f, 0.12f, true},
                                         {325, 0.8f, 0.05f, false}}};
    // Summing each part's pull makes the parts run together like a liquid.
    const auto pull = [](float distance, float radius) { return std::exp((radius - distance) * 22.0f); };
    float wetness = pull(Length(point), 0.36f);
    for (const Drop& drop : Drops) {
        const Vec2 center = DirectionOfYaw(drop.Yaw) * drop.Reach;
        wetness += pull(Distance(point, center), drop.Radius);
        if (drop.IsAttached) {
            wetness += pull(Distance(point, ClosestPointOnSegment(point, Vec2(0.0f), center)), 0.03f);
        }
    }
    return wetness > 1.0f ? 1.0f : 0.0f;
}

/// Widest near its head, on the left, in a faint glow.
float SparkNeedle(Vec2 point) {
    const float halfWidth = 0.5f * std::min((point.x + 0.95f) / 0.5f, (0.95f - point.x) / 1.4f);
    return std::abs(point.y) < halfWidth ? 1.0f : 0.3f * Square(Clamp01(1.0f - Length(point)));
}

float ArcGlow(Vec2 point) {
    return Square(SmoothStep(0.95f, 0.0f, std::abs(point.y)));
}

/// Two rings drawn with a brush that swells and lifts, the inner one in broken arcs.
float WaterRipple(Vec2 point) {
    const float angle = std::atan2(point.y, point.x);
    const auto stroke = [&](float radius, float halfWidth) {
        return Clamp01((halfWidth - std::abs(Length(point) - radius)) * 70.0f);
    };
    return stroke(0.88f + 0.015f * std::sin(5.0f * angle), 0.042f + 0.02f * std::sin(3.0f * angle)) +
           0.7f * stroke(0.62f, 0.015f + 0.03f * std::sin(4.0f * angle + 1.0f));
}

} // namespace

void BakeEffectTextures(Job& job) {
    WriteTexture(job, "VFX/Textures/Tex_VfxCombatInkSplash", {128, 128}, InkSplash);
    WriteTexture(job, "VFX/Textures/Tex_VfxCombatSparkNeedle", {64, 64}, SparkNeedle);
    WriteTexture(job, "VFX/Textures/Tex_VfxChainArcRibbon", {8, 32}, ArcGlow);
    WriteTexture(job, "VFX/Tex_WaterRipple", {128, 128}, WaterRipple);
}

} // namespace Tarnwick::Bake
