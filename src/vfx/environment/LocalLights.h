#pragma once

#include "base/Color.h"

#include <array>
#include <span>
#include <vector>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class SceneObject;
class ShaderGlobals;
} // namespace Tarnwick::Engine

namespace Tarnwick::VFX {

/// A landmark that glows.
struct AmbientLightAnchor {
    Vec3 WorldPos{};
    Color BaseColor;
    float BaseIntensity = 0.0f;
    float Range = 0.0f;
    bool NightBoost = true; ///< dim by day, rather than nearly constant
    bool Flicker = false;   ///< a fire; otherwise it breathes slowly
    float Phase = 0.0f;     ///< radians
};

/// The map's own landmarks, then a fire for each child of `brazierRoot`, which may be null.
std::vector<AmbientLightAnchor> BuildLightAnchors(const Core::ArenaMapData& map,
                                                  const Engine::SceneObject* brazierRoot);

/// The few lights that the shaders get. Unused slots are zero.
struct ShaderLights {
    static constexpr int Capacity = 4;

    std::array<Vec4, Capacity> Positions{}; ///< w is 1 / range²
    std::array<Vec4, Capacity> Colors{};    ///< times the intensity
    int Count = 0;

    void Upload(Engine::ShaderGlobals& globals) const;
};

/// What the choice of lights depends on.
struct LightQuery {
    Vec2 Focus{};
    float NightFactor = 0.0f;
    float Seconds = 0.0f; ///< the clock of the flicker
    int Budget = ShaderLights::Capacity;
    bool WithSpellLights = true;
};

/// Chooses among the flashes of spells, which come first, and the landmarks nearest to the focus.
class LocalLights {
public:
    explicit LocalLights(std::vector<AmbientLightAnchor> anchors) : _anchors(std::move(anchors)) {}

    std::span<const AmbientLightAnchor> Anchors() const { return _anchors; }

    /// Replaces the older of the two flashes.
    void TriggerSpellLight(Vec3 position, Color color, float peakIntensity, float range, float duration);
    void AgeSpellLights(float dt);
    void ClearSpellLights() { _spellLights = {}; }

    ShaderLights Choose(const LightQuery& query) const;

private:
    struct SpellLight {
        Vec3 WorldPos{};
        Color Tint;
        float PeakIntensity = 0.0f;
        float Range = 0.0f;
        float Age = 0.0f;
        float Duration = 0.0f;
    };

    void AddSpellLights(const LightQuery& query, ShaderLights& lights) const;
    void AddNearestAnchors(const LightQuery& query, ShaderLights& lights) const;

    std::vector<AmbientLightAnchor> _anchors;
    std::array<SpellLight, 2> _spellLights{};
    std::size_t _nextSpellLight = 0;
};

} // namespace Tarnwick::VFX
