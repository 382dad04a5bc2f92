/*
 * Keeps the champion's two ground marks, a shadow disc and a ring, in step with him. Every Update
 * first looks for whichever mark it still lacks, then has the shadow utility evaluate one
 * placement from the champion's position. The disc is handed that placement whole, while the ring
 * takes the altitude and slope from it and samples the ground for itself when the simple pose will
 * not do. The altitude is returned even when both marks are missing.
 */
#include "player/combat/ChampionGrounding.h"

#include "core/world/ArenaMapData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "vfx/shading/UnitContactShadowUtility.h"

namespace Tarnwick::Player {

namespace {

constexpr float DiscLift = 0.014f;
constexpr float IndicatorLift = 0.018f;
constexpr float IndicatorFootprint = 0.72f;
/// Where the ground bends, the ring rises by this share of the bend, so as not to cut into it.
constexpr float LiftPerBend = 0.35f;
constexpr float MaxBendLift = 0.045f;
constexpr float StandingAltitude = 0.04f;
constexpr float FlyingAltitude = 0.35f;

} // namespace

ChampionGrounding::ChampionGrounding(Engine::SceneObject& champion, const Core::ArenaMapData& map)
    : _champion(champion), _map(map) {
    FindMarks();
}

void ChampionGrounding::FindMarks() {
    if (!_disc) {
        _disc = _champion.FindChild("ContactShadowDisc");
        if (_disc) {
            _discRenderer = _disc->GetComponent<Engine::Renderer>();
            // Read on finding the disc, so later changes to its scale do not feed back into the
            // base diameter. A scale of 0.1 or less is ignored, and the default of 1.8 stays.
            if (const float authored = _disc->GetTransform().LocalScale().x; authored > 0.1f) {
                _discDiameter = authored;
            }
        }
    }
    if (!_indicator) {
        _indicator = _champion.FindChild("GroundIndicator");
    }
}

float ChampionGrounding::Update() {
    FindMarks();
    const VFX::ContactShadowPlacement placement = VFX::UnitContactShadowUtility::Evaluate(
        _map,
        {.Position = _champion.GetTransform().Position(), .BaseDiameter = _discDiameter, .BaseGroundOffset = DiscLift});
    if (_disc) {
        VFX::UnitContactShadowUtility::ApplyToDisc(*_disc, _discRenderer.Get(), placement);
    }
    if (_indicator) {
        PlaceIndicator(placement.AltitudeAboveGround, placement.SlopeDegrees);
    }
    return placement.AltitudeAboveGround;
}

void ChampionGrounding::PlaceIndicator(float altitude, float slopeDegrees) {
    Engine::Transform& ring = _indicator->GetTransform();
    // Standing on near-level ground, the ring can simply follow as a child. The local pose has to
    // be written out again here, because the branch below leaves a world pose behind.
    if (altitude <= StandingAltitude && slopeDegrees < 1.0f) {
        _indicator->SetActive(true);
        ring.SetLocalPosition(Axis::Up * IndicatorLift);
        ring.SetLocalRotation(Euler(90.0f, 0.0f, 0.0f));
        return;
    }

    const Engine::Transform& body = _champion.GetTransform();
    const Vec2 spot = ToGround(body.Position());
    const Core::GroundGeometry ground = _map.SampleGroundGeometry(spot, IndicatorFootprint);
    // Above 0.35 m the ring stays visible only if the whole sampled footprint is walkable.
    _indicator->SetActive(altitude <= FlyingAltitude || ground.AllWalkable);
    // A planarity error of 0.1 gives 0.018 + 0.035 = 0.053 m. From about 0.13 on, the cap holds
    // the lift at 0.063 m.
    const float lift = IndicatorLift + std::min(MaxBendLift, ground.PlanarityError * LiftPerBend);
    // The right-hand rotation comes first: the ring is laid flat and turned to the champion's
    // heading, then tilted to match the ground's normal.
    ring.SetPositionAndRotation(ToWorld(spot, ground.CenterY + lift),
                                FromToRotation(Axis::Up, ground.Normal) *
                                    Euler(90.0f, YawOf(ToGround(body.Forward())), 0.0f));
}

} // namespace Tarnwick::Player
