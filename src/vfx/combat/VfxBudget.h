#pragma once

#include "base/Math.h"

#include <array>

namespace Tarnwick::VFX {

/// How much the effects may spend.
class VfxBudget {
public:
    void SetQuality(int quality) {
        constexpr std::array Multipliers{0.25f, 0.55f, 0.8f, 1.0f};
        _quality = Clamp(quality, 0, 3);
        _multiplier = Multipliers[static_cast<std::size_t>(_quality)];
    }
    void SetMultiplier(float multiplier) { _multiplier = Clamp(multiplier, 0.25f, 1.5f); }

    /// Sparks, decals and craters, which the lowest quality goes without.
    bool AllowsDetail() const { return _quality > 0; }
    /// How many particles to emit in place of `count`.
    int Scale(int count) const { return std::max(RoundToInt(_multiplier * static_cast<float>(count)), 1); }

    int CuratedCap() const { return RoundToInt(20.0f + 32.0f * Clamp01(_multiplier)); }
    int DecalCap() const { return IsTight() ? 10 : 24; }
    int VoidQuadCap() const { return IsTight() ? 6 : 14; }

private:
    bool IsTight() const { return _multiplier < 0.6f; }

    int _quality = 3;
    float _multiplier = 1.0f;
};

} // namespace Tarnwick::VFX
