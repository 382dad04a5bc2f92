/*
 * Turns settings values into the text shown for them, and finds the offered resolution nearest to
 * a stored one. The functions keep no state, so they may be called in any order.
 */
#include "ui/settings/SettingsLabels.h"

#include "persistence/SettingsData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Tarnwick::UI::SettingsLabels {

namespace {

struct NamedAspect {
    float Ratio;
    float Tolerance;
    std::string_view Tag;
};

// The tolerances leave no overlap, so at most one entry matches. The first entry also serves as
// the answer for a height of zero or less.
constexpr auto NamedAspects = std::to_array<NamedAspect>({
    {16.0f / 9.0f, 0.04f, "(16:9)"},
    {1.6f, 0.04f, "(16:10)"},
    {4.0f / 3.0f, 0.04f, "(4:3)"},
    {1.25f, 0.04f, "(5:4)"},
    {7.0f / 3.0f, 0.08f, "(21:9)"},
    {32.0f / 9.0f, 0.12f, "(32:9)"},
});

} // namespace

std::string FormatAspectTag(Engine::Resolution size) {
    if (size.Height <= 0) {
        return std::string(NamedAspects.front().Tag);
    }
    const float ratio = static_cast<float>(size.Width) / static_cast<float>(size.Height);
    for (const NamedAspect& aspect : NamedAspects) {
        if (std::abs(ratio - aspect.Ratio) < aspect.Tolerance) {
            return std::string(aspect.Tag);
        }
    }
    // Reached only by unnamed shapes: 2160 by 1440 has divisor 720 and gives "(3:2)". By contrast
    // 1366 by 768, about 1.779, was already caught as 16:9 instead of becoming 683:384.
    const int divisor = std::gcd(size.Width, size.Height);
    return fmt::format("({}:{})", size.Width / divisor, size.Height / divisor);
}

std::string ResolutionLabel(Engine::Resolution size) {
    return fmt::format("{} × {} {}", size.Width, size.Height, FormatAspectTag(size));
}

int FindClosestResolutionIndex(std::span<const Engine::Resolution> offered, Engine::Resolution wanted) {
    // The wanted size comes from a file, and may be anything.
    const auto distance = [&](Engine::Resolution size) {
        // Widened before subtracting, because an extreme wanted value could overflow an int.
        return std::abs(std::int64_t{size.Width} - wanted.Width) + std::abs(std::int64_t{size.Height} - wanted.Height);
    };
    // An empty list gives 0, which is then no valid index, so callers must check for that.
    return static_cast<int>(std::ranges::min_element(offered, {}, distance) - offered.begin());
}

std::string FpsName(int framesPerSecond) {
    return framesPerSecond <= 0 ? "Unlimited" : fmt::format("{} FPS", framesPerSecond);
}

std::string_view PresetImpactDescription(int qualityPreset) {
    using namespace Persistence::QualityPresets;
    switch (qualityPreset) {
    case Toaster: return "TOASTER MODE  •  Quarter 3D textures, shadows off, AA off — UI stays razor-sharp";
    case Low: return "LOW  •  Half textures, FXAA, low shadows & lighter ambient particles";
    case Medium: return "MEDIUM  •  Balanced Quarn shadows, SMAA High, Trilinear + 4× Aniso & post-processing";
    case High: return "HIGH (RECOMMENDED)  •  Full textures, 4× MSAA, Trilinear + 8× Aniso & full Quarn atmosphere";
    case Ultra: return "ULTRA  •  Maximum fidelity, 4× MSAA + SMAA High, 100% render scale & full weather";
    // Any value outside the named presets counts as custom.
    default: return "CUSTOM  •  Individual graphics settings customized manually";
    }
}

} // namespace Tarnwick::UI::SettingsLabels
