/*
 * Keeps a scene prop for each cone of the Core logic and makes the props follow that logic.
 * ResetAll resets the logic from the map's spots and plants the props, TryHitCones asks the logic
 * for a detonation and plays the burst, and Update ticks regrowth and sets the scales. The two
 * sides meet in the cone index, which is also the position in _props. LooksReady records what a
 * prop shows, so the return to the idle clip happens once per regrowth.
 */
#include "horde/BlastConeManager.h"

#include "core/ArtBible.h"
#include "core/Ease.h"
#include "core/RunTimeController.h"
#include "core/world/ArenaMapData.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/combat/ZarnVfxFactory.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"
#include "vfx/shading/QuarnToonInking.h"

#include <fmt/format.h>

namespace Tarnwick::Horde {

namespace {

constexpr std::string_view PropTemplate = "Props/BlastCone";
constexpr std::string_view IdleClip = "Idle1";
constexpr std::string_view TriggerClip = "Trigger";
constexpr float IdleFadeSeconds = 0.15f;
constexpr float TriggerFadeSeconds = 0.05f;

// A growing cone goes from 0.18 to 0.92, and a ready one pulses between 0.93 and 1.07, so a
// growing cone stays smaller than a ready one.
constexpr float SproutScale = 0.18f;
constexpr float AlmostReadyScale = 0.92f;
constexpr float PulseScale = 0.07f;
constexpr double PulseRadiansPerSecond = 4.5;
constexpr double PulseRadiansPerCone = 1.1;

std::vector<Vec2> SpotsOn(const Core::ArenaMapData& map) {
    if (!map.BlastConeSpots.empty()) {
        return map.BlastConeSpots;
    }
    // Only the spots are taken from this temporary layout. Heights and lines of sight still come
    // from the real map.
    Core::ArenaMapData builtIn;
    builtIn.InitializeDefaultQuarnLayout();
    return builtIn.BlastConeSpots;
}

// Without a player, or without that clip in the model, nothing happens, so callers need not check.
// The rewind makes a clip that has played before start again from its beginning.
void PlayClip(Engine::AnimationPlayer* player, std::string_view clip, Engine::ClipWrap wrap, float fadeSeconds) {
    if (Engine::ClipState* state = player != nullptr ? player->FindState(clip) : nullptr) {
        state->Wrap = wrap;
        state->Time = 0.0f;
        player->CrossFade(clip, fadeSeconds);
    }
}

} // namespace

BlastConeManager::BlastConeManager(Engine::SceneObject& object, const Core::ArenaMapData& map,
                                   const Core::RunTimeController& time, VFX::GlbGeometricNormalBuilder& normals)
    : Component(object), _map(map), _time(time), _normals(normals) {
    ResetAll();
}

void BlastConeManager::ResetAll() {
    for (const Prop& prop : _props) {
        if (prop.Object) {
            prop.Object->SetActive(false);
            prop.Object->Destroy();
        }
    }
    _props.clear();

    // The logic must be reset before planting, since the props are made from its cones. They are
    // pushed in the order of Cones() but looked up by cone index, so the two must agree.
    _logic.Reset(SpotsOn(_map));
    for (const Core::BlastConeState& cone : _logic.Cones()) {
        _props.push_back(Plant(cone));
    }
}

std::optional<Core::BlastConeDetonation> BlastConeManager::TryHitCones(Vec3 position, float hitRadius) {
    // The height of the hit is dropped: reach and line of sight are both judged on the ground
    // plane.
    const Vec2 hit = ToGround(position);
    const auto detonation =
        _logic.TryDetonateAt(hit, hitRadius, [this, hit](Vec2 cone) { return _map.HasLineOfSight(hit, cone); });
    if (detonation) {
        Prop& prop = _props[static_cast<std::size_t>(detonation->ConeIndex)];
        PlayClip(prop.Clips.Get(), TriggerClip, Engine::ClipWrap::Once, TriggerFadeSeconds);
        // Lets Update notice the regrowth: once the logic calls the cone ready again, this flag
        // makes it restart the idle clip.
        prop.LooksReady = false;
    }
    return detonation;
}

void BlastConeManager::Update() {
    const float dt = GetTime().DeltaTime();
    // Regrowth and pulse both stop here, and the props keep their last scale.
    if (_time.IsPaused() || dt <= 0.0f) {
        return;
    }
    _logic.Tick(dt);
    for (const Core::BlastConeState& cone : _logic.Cones()) {
        const auto index = static_cast<std::size_t>(cone.Index);
        // Only the picture is passed over. The cone stays in the logic and can still be detonated.
        if (index >= _props.size() || !_props[index].Object) {
            continue;
        }
        Prop& prop = _props[index];
        if (cone.IsReady && !prop.LooksReady) {
            prop.LooksReady = true;
            PlayClip(prop.Clips.Get(), IdleClip, Engine::ClipWrap::Loop, IdleFadeSeconds);
        }
        prop.Object->GetTransform().SetLocalScale(ScaleOf(cone));
    }
}

BlastConeManager::Prop BlastConeManager::Plant(const Core::BlastConeState& cone) {
    Engine::SceneObject* object = GetScene().Instantiate(PropTemplate, &Object());
    if (object != nullptr) {
        _normals.ApplyToHierarchyIfEnabled(*object);
    } else {
        object = &CreateStandIn();
    }
    object->SetName(fmt::format("BlastCone_{}", cone.Index));
    object->GetTransform().SetPosition(ToWorld(cone.Position, _map.SampleHeight(cone.Position)));
    object->GetTransform().SetLocalScale(1.0f);

    auto* clips = object->GetComponentInChildren<Engine::AnimationPlayer>();
    PlayClip(clips, IdleClip, Engine::ClipWrap::Loop, 0.0f);
    return {.Object = object, .Clips = clips};
}

Engine::SceneObject& BlastConeManager::CreateStandIn() {
    // The colours are set before the material is stored, because _standInLook holds it as const.
    if (!_standInLook) {
        using Core::ArtBible::TelegraphOrange;
        const auto material =
            VFX::ZarnVfxFactory::CreateMaterial(GetAssets(), {}, VFX::QuarnToonInking::StylizedLitShaderName);
        material->SetColor(VFX::ZarnShaderProps::BaseColor, TelegraphOrange);
        material->SetColor(VFX::ZarnShaderProps::EmissionColor, TelegraphOrange * 0.55f);
        _standInLook = material;
    }
    Engine::SceneObject& sphere = Object().CreateChild({});
    sphere.AddComponent<Engine::MeshRenderer>(Engine::PrimitiveMesh(GetAssets(), Engine::Primitive::Sphere),
                                              _standInLook);
    return sphere;
}

float BlastConeManager::ScaleOf(const Core::BlastConeState& cone) const {
    if (!cone.IsReady) {
        // Growth is quick at first and slows towards the end: at half the respawn time OutQuad
        // gives 0.75, so the scale is 0.18 + 0.74 * 0.75 = 0.735.
        return Lerp(SproutScale, AlmostReadyScale, Core::Ease::OutQuad(cone.RespawnProgress01()));
    }
    // The index shifts the phase so that the cones do not pulse in step: cone 2 runs 2.2 radians,
    // about half a second, ahead of cone 0. The sum is kept in double because a float would lose
    // precision as the clock grows.
    const double phase = PulseRadiansPerCone * cone.Index + PulseRadiansPerSecond * GetTime().Now();
    return 1.0f + PulseScale * static_cast<float>(std::sin(phase));
}

} // namespace Tarnwick::Horde
