/*
 * Drives the spine, the veils and the wake of the champion's shadow through the frame. Update
 * takes the last bend off the bones, and LateUpdate solves a new posture, applies it and feeds the
 * wake. Calls from outside change the rig context or the dress, which both stay in force until
 * replaced. Veils and wake exist only if the wisp material could be made; the spine works without
 * them.
 */
#include "player/shadow/ZarnShadowPresenceRig.h"

#include "core/FrameOrder.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/skin/ChampionModel.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::Player {
namespace {

constexpr std::string_view WispShaderName = "Tarnwick/ZarnShadowWisp";
constexpr std::string_view WispMatResourcePath = "VFX/Mat_ZarnShadowWisp";

} // namespace

void ZarnShadowPresenceRig::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add("ZarnShadowPresenceRig", [](Engine::SceneObject& object, const Json&) -> Engine::Component& {
        return object.AddComponent<ZarnShadowPresenceRig>();
    });
}

ZarnShadowPresenceRig::ZarnShadowPresenceRig(Engine::SceneObject& object)
    : Component(object, Core::FrameOrder::Posture), _spine(object) {
    if (auto wisp = VFX::ZarnVfxFactory::TryCreateZarnMaterial(GetAssets(), WispMatResourcePath, WispShaderName,
                                                               "Runtime_ZarnShadowWisp")) {
        _veils.emplace(std::move(wisp));
        _wake.emplace(object);
    }
    RebindVisual(ChampionModel::FindRoot(object));
}

void ZarnShadowPresenceRig::RebindVisual(Engine::SceneObject& modelRoot) {
    // The old bones must be released first, since their saved poses are lost with the old spine.
    _spine.Unbend();
    _spine = ShadowSpine(modelRoot);
    // A fresh smoother takes up the first posture on the new model at once, with no easing from
    // the old one.
    _smoother = {};
    if (_veils) {
        _veils->MountOn(modelRoot);
    }
    if (_wake) {
        _wake->MountOn(modelRoot);
    }
    PaintVeils();
}

void ZarnShadowPresenceRig::ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    _dress.Theme = theme;
    PaintVeils();
}

void ZarnShadowPresenceRig::SetDoomReadyVisual(bool doomReady) {
    // Repaints on a change alone, so this may be called every frame at little cost.
    if (std::exchange(_dress.DoomReady, doomReady) != doomReady) {
        PaintVeils();
    }
}

void ZarnShadowPresenceRig::SetBrushStealthVisual(bool inBrush) {
    if (std::exchange(_dress.InBrush, inBrush) != inBrush) {
        PaintVeils();
    }
}

void ZarnShadowPresenceRig::SetRigContext(const ShadowRigContext& context) {
    _rigContext = context;
    // Normally LateUpdate poses with the new context. If it has already run this frame, waiting
    // would show the old one for a frame, so the pose is redone; the smoother replaces that
    // frame's step.
    if (context.Map == nullptr || IsPaused() || _lastPosedFrame == GetTime().FrameCount()) {
        Pose();
    }
}

void ZarnShadowPresenceRig::ClearLiveWake() {
    if (_wake) {
        _wake->Clear();
    }
}

// A bone that no clip moves would otherwise be bent a little further every frame.
void ZarnShadowPresenceRig::Update() {
    _spine.Unbend();
}

void ZarnShadowPresenceRig::LateUpdate() {
    _lastPosedFrame = GetTime().FrameCount();
    Pose();
    if (IsPaused()) {
        // Clearing in every paused frame also moves the wake's stored position along, so a
        // champion moved during the pause leaves no blots on resuming.
        ClearLiveWake();
    } else if (_wake) {
        _wake->Tick(GetTime().DeltaTime(), _rigContext.IsGrounded(), _dress);
    }
}

void ZarnShadowPresenceRig::OnDisable() {
    _spine.Unbend();
}

bool ZarnShadowPresenceRig::IsPaused() const {
    return GetTime().TimeScale() <= 0.0001f;
}

void ZarnShadowPresenceRig::Pose() {
    // Locate needs the bare animated pose, and this may be the second pose in one frame.
    _spine.Unbend();
    if (_rigContext.Map == nullptr || !_spine.Exists()) {
        // Once a map or spine is there again, the posture eases out of neutral and not out of an
        // old one.
        _smoother.Straighten();
        return;
    }
    const Engine::Time& time = GetTime();
    const SpinePlacement placement = _spine.Locate(GetTransform());
    const ShadowPosture target = SolveShadowPosture(_rigContext, placement, time.Now());
    // While paused a step of 0 takes the target at once, as no time passes in which to ease.
    _spine.Bend(_smoother.Step(target, time.FrameCount(), IsPaused() ? 0.0f : time.DeltaTime()), placement);
}

void ZarnShadowPresenceRig::PaintVeils() {
    if (_veils) {
        _veils->Paint(_dress);
    }
}

} // namespace Tarnwick::Player
