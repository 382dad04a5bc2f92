/*
 * Keeps an enemy's ground decals in step with its body and fades them by one shared burrow
 * visibility between 0 and 1. Bind sets that value for a new agent, and Update moves it on before
 * either decal reads it. A decal that the view lacks is skipped in Update.
 */
#include "horde/views/EnemyFootprint.h"

#include "vfx/shading/UnitContactShadowUtility.h"

namespace Tarnwick::Horde {
namespace {

namespace ContactShadow = VFX::UnitContactShadowUtility;

constexpr float BurrowFadePerSecond = 7.0f;
constexpr float FaintestAlpha = 0.02f;

} // namespace

EnemyFootprint::EnemyFootprint(const Engine::SceneObject& view, const Core::ArenaMapData& map)
    : _map(map), _contactShadow(view, "ContactShadowDisc", 1.6f, 0.022f),
      _baseFissure(view, "BaronVoidFissure", 7.4f, 0.028f) {}

void EnemyFootprint::Bind(const Core::EnemySimAgent& agent) {
    // Starts at the end value, so that a reused view does not fade in or out from the state of its
    // last enemy.
    _burrowVisibility = agent.IsBurrowed ? 0.0f : 1.0f;
    _contactShadow.Reset();
    _baseFissure.Reset();
}

void EnemyFootprint::Update(const EnemyFrame& frame) {
    _burrowVisibility =
        FadeTowards(_burrowVisibility, frame.Agent.IsBurrowed ? 0.0f : 1.0f, BurrowFadePerSecond, frame.Dt);
    if (_contactShadow) {
        UpdateContactShadow(frame);
    }
    if (_baseFissure) {
        UpdateBaseFissure(frame);
    }
}

void EnemyFootprint::Hide() const {
    _contactShadow.SetActive(false);
    _baseFissure.SetActive(false);
}

void EnemyFootprint::UpdateContactShadow(const EnemyFrame& frame) const {
    VFX::ContactShadowPlacement placement =
        ContactShadow::Evaluate(_map, {.Position = frame.Body.Position(),
                                       .BaseDiameter = _contactShadow.WorldDiameter(frame),
                                       .ForceHidden = _burrowVisibility <= FaintestAlpha});
    placement.Alpha *= _burrowVisibility;
    // A shadow of alpha 0.5 at visibility 0.03 comes to 0.015 and is hidden, although ForceHidden
    // was not yet set.
    placement.Visible = placement.Alpha > FaintestAlpha;
    ContactShadow::ApplyToDisc(_contactShadow.GetRenderer().Object(), &_contactShadow.GetRenderer(), placement);
}

void EnemyFootprint::UpdateBaseFissure(const EnemyFrame& frame) const {
    const bool shows = _burrowVisibility > FaintestAlpha;
    _baseFissure.SetActive(shows);
    // The slope pose and the alpha below are set only under their conditions, so last frame's
    // values must be put back first.
    _baseFissure.Reset();
    if (!shows) {
        return;
    }
    const Core::GroundGeometry ground = _map.SampleGroundGeometry(ToGround(frame.Body.Position()), 1.85f);
    if (AngleBetween(Axis::Up, ground.Normal) >= 1.0f) {
        _baseFissure.LieOn(ground, frame);
    }
    if (_burrowVisibility < 0.995f) {
        _baseFissure.GetRenderer().Properties().SetFloat(ContactShadow::PropInstanceAlpha, _burrowVisibility);
    }
}

} // namespace Tarnwick::Horde
