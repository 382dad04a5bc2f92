/*
 * Picks the few lights that fit into the shader's arrays for a given focus and light budget. Fixed
 * anchors come from a table and from the braziers in the scene; spell lights are short-lived and
 * sit in a ring that new ones overwrite. Choose fills a fresh set on each call, spell lights first
 * and then the nearest anchors, and Upload hands that set to the shaders. Spell lights end only
 * through AgeSpellLights, which should therefore run once per time step and not once per query.
 */
#include "vfx/environment/LocalLights.h"

#include "core/world/ArenaMapData.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/SceneObject.h"
#include "vfx/environment/EnvironmentGlobals.h"

namespace Tarnwick::VFX {
namespace {

// The kind decides how an anchor behaves: fire flickers and sits higher, and the fountain alone
// goes without the night boost.
enum class Source : std::uint8_t { Fountain, Crystal, Fire };

struct AnchorSpec {
    // World x and z; the height is sampled from the map when the anchors are built.
    Vec2 Ground;
    Color Tint;
    float Intensity;
    float Range;
    Source Kind;
};

// An entry's place in the table sets its phase, so inserting one shifts the flicker of those after
// it.
constexpr AnchorSpec AnchorSpecs[] = {
    {{-103.0f, -102.0f}, {0.28f, 0.88f, 1.0f}, 0.72f, 22.0f, Source::Fountain},
    // The gates of both bases.
    {{-84.0f, -48.0f}, {1.0f, 0.56f, 0.18f}, 0.82f, 16.0f, Source::Fire},
    {{-54.0f, -84.0f}, {1.0f, 0.56f, 0.18f}, 0.82f, 16.0f, Source::Fire},
    {{-69.0f, -66.0f}, {1.0f, 0.58f, 0.2f}, 0.78f, 16.0f, Source::Fire},
    {{84.0f, 48.0f}, {1.0f, 0.44f, 0.18f}, 0.82f, 16.0f, Source::Fire},
    {{54.0f, 84.0f}, {1.0f, 0.44f, 0.18f}, 0.82f, 16.0f, Source::Fire},
    {{68.0f, 68.0f}, {1.0f, 0.44f, 0.2f}, 0.78f, 16.0f, Source::Fire},
    // The two pits.
    {{42.0f, -52.0f}, {1.0f, 0.48f, 0.16f}, 0.9f, 20.0f, Source::Fire},
    {{-42.0f, 48.0f}, {0.68f, 0.32f, 1.0f}, 0.95f, 20.0f, Source::Crystal},
    // The torches beside the centre.
    {{-9.0f, 16.5f}, {1.0f, 0.58f, 0.2f}, 0.72f, 14.0f, Source::Fire},
    {{9.0f, -16.5f}, {1.0f, 0.58f, 0.2f}, 0.72f, 14.0f, Source::Fire},
    // The jungle's shrines and camp fires.
    {{-66.0f, 22.0f}, {0.24f, 0.88f, 1.0f}, 0.72f, 15.0f, Source::Crystal},
    {{66.0f, -20.0f}, {0.24f, 0.88f, 1.0f}, 0.72f, 15.0f, Source::Crystal},
    {{-18.0f, 62.0f}, {1.0f, 0.56f, 0.24f}, 0.66f, 15.0f, Source::Fire},
    {{18.0f, -58.0f}, {1.0f, 0.56f, 0.24f}, 0.66f, 15.0f, Source::Fire},
    // The river stones.
    {{-22.5f, 20.5f}, {0.26f, 0.9f, 1.0f}, 0.58f, 14.0f, Source::Crystal},
    {{22.5f, -20.5f}, {0.26f, 0.9f, 1.0f}, 0.58f, 14.0f, Source::Crystal},
};

/// Metres beyond a light's range between which it fades out, long before it could be seen to.
constexpr float FadeStartMargin = 16.0f;
// An anchor of range 16 is at full strength up to 32 m from the focus, at half at 41 m and dark at
// 50 m. AddNearestAnchors uses the same margin as its cut-off.
constexpr float FadeEndMargin = 34.0f;
constexpr float MinIntensity = 0.01f;

AmbientLightAnchor BrazierAnchor(Vec3 position, std::size_t index) {
    const bool isOnRedSide = position.x > 25.0f && position.z > 25.0f;
    // The position is the brazier's own, not sampled from the ground, so only the lift to the
    // flame is added.
    return {.WorldPos = position + 0.85f * Axis::Up,
            .BaseColor = isOnRedSide ? Color{1.0f, 0.48f, 0.16f} : Color{1.0f, 0.6f, 0.2f},
            .BaseIntensity = 0.72f,
            .Range = 14.5f,
            .Flicker = true,
            .Phase = static_cast<float>(index + 19) * 2.17f};
}

float IntensityOf(const AmbientLightAnchor& anchor, const LightQuery& query) {
    const float night =
        anchor.NightBoost ? Lerp(0.28f, 1.15f, query.NightFactor) : Lerp(0.55f, 1.05f, query.NightFactor);
    const float t = query.Seconds;
    // Fire swings between 0.76 and 1, on two unrelated frequencies so that the pattern does not
    // plainly repeat. The others pulse slowly between 0.84 and 1.
    const float flicker =
        anchor.Flicker ? 0.88f + 0.12f * std::sin(8.2f * t + anchor.Phase) * std::cos(5.7f * t + 1.4f * anchor.Phase)
                       : 0.92f + 0.08f * std::sin(2.1f * t + anchor.Phase);
    // Negative while the focus is within range, so the fade relies on InverseLerp stopping at 1.
    const float beyondRange = Distance(ToGround(anchor.WorldPos), query.Focus) - anchor.Range;
    return InverseLerp(FadeEndMargin, FadeStartMargin, beyondRange) * flicker * night * anchor.BaseIntensity;
}

float SpellEnvelope(float progress) {
    constexpr float Attack = 0.14f;
    // Climbs in a straight line to 1 over the first 14 % of the life, then falls ever more gently
    // to 0: 0.5 at 0.07, 1 at 0.14 and about 0.28 at 0.57.
    return progress < Attack ? progress / Attack : std::pow(InverseLerp(1.0f, Attack, progress), 1.85f);
}

// The budget covers spell lights and anchors together. A budget below the lights already added
// gives 0, not a negative number that would turn huge in the cast.
std::size_t FreeSlots(const ShaderLights& lights, int budget) {
    return static_cast<std::size_t>(std::max(0, std::min(budget, ShaderLights::Capacity) - lights.Count));
}

/// A light too dim to see takes no slot.
void Add(ShaderLights& lights, Vec3 position, float range, Color color, float intensity) {
    // There is no check for a full array here; callers make sure of a free slot first.
    if (intensity > MinIntensity) {
        const auto slot = static_cast<std::size_t>(lights.Count++);
        // The range travels as 1 / range², about 0.0039 for 16 m, so it must not be 0.
        lights.Positions[slot] = Vec4(position, 1.0f / Square(range));
        lights.Colors[slot] = Vec4(color.Rgb() * intensity, 1.0f);
    }
}

} // namespace

std::vector<AmbientLightAnchor> BuildLightAnchors(const Core::ArenaMapData& map,
                                                  const Engine::SceneObject* brazierRoot) {
    std::vector<AmbientLightAnchor> anchors;
    for (const AnchorSpec& spec : AnchorSpecs) {
        const bool isFire = spec.Kind == Source::Fire;
        // The size before the push is the entry's index, which spaces the phases 1.73 apart from 0
        // on.
        anchors.push_back({.WorldPos = ToWorld(spec.Ground, map.SampleHeight(spec.Ground) + (isFire ? 2.4f : 1.6f)),
                           .BaseColor = spec.Tint,
                           .BaseIntensity = spec.Intensity,
                           .Range = spec.Range,
                           .NightBoost = spec.Kind != Source::Fountain,
                           .Flicker = isFire,
                           .Phase = static_cast<float>(anchors.size()) * 1.73f});
    }
    // Without a root there are just the anchors of the table. Positions are read once, so a
    // brazier moved later leaves its light behind.
    if (brazierRoot != nullptr) {
        const auto braziers = brazierRoot->Children();
        for (std::size_t index = 0; index < braziers.size(); ++index) {
            anchors.push_back(BrazierAnchor(braziers[index]->GetTransform().Position(), index));
        }
    }
    return anchors;
}

void ShaderLights::Upload(Engine::ShaderGlobals& globals) const {
    // Both arrays go out whole, which also replaces lights left in higher slots by an earlier
    // upload. The count is not sent.
    globals.SetVectorArray(EnvironmentGlobals::LocalLightPos, Positions);
    globals.SetVectorArray(EnvironmentGlobals::LocalLightColor, Colors);
}

void LocalLights::TriggerSpellLight(Vec3 position, Color color, float peakIntensity, float range, float duration) {
    // Takes the next place in the ring even if the light there is still burning. The lower limits
    // on duration and range keep later divisions by them away from 0.
    _spellLights[_nextSpellLight] = {.WorldPos = position + 1.15f * Axis::Up,
                                     .Tint = color,
                                     .PeakIntensity = Clamp(peakIntensity, 0.2f, 2.6f),
                                     .Range = Clamp(range, 5.0f, 24.0f),
                                     .Duration = std::max(duration, 0.12f)};
    _nextSpellLight = (_nextSpellLight + 1) % _spellLights.size();
}

void LocalLights::AgeSpellLights(float dt) {
    for (SpellLight& light : _spellLights) {
        // Finished lights are not removed; they simply grow older than their duration and are
        // skipped from then on.
        light.Age += dt;
    }
}

ShaderLights LocalLights::Choose(const LightQuery& query) const {
    ShaderLights lights;
    // Spell lights go first, so when slots run short it is the anchors that give way.
    if (query.WithSpellLights) {
        AddSpellLights(query, lights);
    }
    AddNearestAnchors(query, lights);
    return lights;
}

void LocalLights::AddSpellLights(const LightQuery& query, ShaderLights& lights) const {
    for (const SpellLight& light : _spellLights) {
        // Lights are taken in ring order, whatever their distance from the focus. The free slots
        // are counted anew each time because Add may have used one.
        if (light.Age < light.Duration && FreeSlots(lights, query.Budget) > 0) {
            const float strength = SpellEnvelope(light.Age / light.Duration) * Lerp(0.55f, 1.18f, query.NightFactor);
            Add(lights, light.WorldPos, light.Range, light.Tint, strength * light.PeakIntensity);
        }
    }
}

void LocalLights::AddNearestAnchors(const LightQuery& query, ShaderLights& lights) const {
    struct Candidate {
        float DistanceSquared = Infinity;
        const AmbientLightAnchor* Anchor = nullptr;
    };
    std::array<Candidate, ShaderLights::Capacity> storage;
    // Only as many places as there are free slots. With none, the span is empty and no anchor gets
    // in.
    const std::span nearest(storage.data(), FreeSlots(lights, query.Budget));

    for (const AmbientLightAnchor& anchor : _anchors) {
        const float distanceSquared = DistanceSquared(ToGround(anchor.WorldPos), query.Focus);
        // Keeps the list sorted from near to far, with unfilled places at infinity behind the
        // rest. An anchor at an equal distance goes after the earlier one.
        const auto place = std::ranges::upper_bound(nearest, distanceSquared, {}, &Candidate::DistanceSquared);
        // An anchor past its fade would give no light yet hold a place: at 50 m one of range 14 is
        // dark, while one of range 20 still shows at 52 m.
        if (place != nearest.end() && distanceSquared <= Square(anchor.Range + FadeEndMargin)) {
            // Makes room by dropping the farthest. With three places holding 4, 9 and 25, a new 16
            // leaves 4, 9 and 16.
            std::shift_right(place, nearest.end(), 1);
            *place = {distanceSquared, &anchor};
        }
    }
    for (const Candidate& candidate : nearest) {
        // Places that were never filled have no anchor.
        if (const AmbientLightAnchor* anchor = candidate.Anchor) {
            Add(lights, anchor->WorldPos, anchor->Range, anchor->BaseColor, IntensityOf(*anchor, query));
        }
    }
}

} // namespace Tarnwick::VFX
