/*
 * Poses one enemy's object from its simulation agent and feeds the footprint, sigil, aura and dome
 * that go with it. Bind clears what the last enemy left behind and ends with a first Sync. Each
 * Sync moves the object and drives its clips even when the enemy is out of sight, but goes on to
 * facing, scale, overlays and tint just when it is shown. The overlays read one EnemyFrame built
 * per Sync, and boss death hides them and hands over to the animation driver.
 */
#include "horde/views/EnemyVisualView.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "horde/views/EnemyAnimationDriver.h"
#include "horde/views/EnemyBodyLook.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/combat/ZarnShaderProps.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Horde {
namespace {

constexpr Engine::PropertyId HitFlash{"_HitFlash"};
constexpr Engine::PropertyId RimStrength{"_RimStrength"};

constexpr float EliteScale = 1.22f;
// Metres from the champion. None of the three applies to bosses and mini-bosses.
constexpr float DrawDistance = 46.0f;
constexpr float FullAnimationDistance = 34.0f;
constexpr float ShadowDistance = 24.0f;

// A skinned mesh is preferred because the first renderer found could belong to an overlay. The
// plain capsule has no skinned mesh and uses the fallback.
Engine::Renderer* FindBody(const Engine::SceneObject& view) {
    Engine::Renderer* skinned = view.GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    return skinned != nullptr ? skinned : view.GetComponentInChildren<Engine::Renderer>();
}

} // namespace

// The renderers have to be gathered after the overlays are built, since an overlay may add one, as
// the aura does with its volume, and SetRenderersShown must switch that too.
EnemyVisualView::EnemyVisualView(Engine::SceneObject& object, const Services& services)
    : Component(object), _field(services.Field), _skinThemes(services.SkinThemes), _body(FindBody(object)),
      _animDriver(object.GetComponent<EnemyAnimationDriver>()), _modelVisual(object.FindChild("ModelVisual")),
      _footprint(object, _field.Map), _sigil(object, services.Assets), _aura(object, _field.Map, services.Assets),
      _dome(object), _allRenderers(object.GetComponentsInChildren<Engine::Renderer>()) {
    if (_modelVisual != nullptr) {
        _modelVisualRestRotation = _modelVisual->GetTransform().LocalRotation();
    }
    if (_body != nullptr) {
        services.Inking.ApplyToCharacterHierarchy(object, {&_body, 1});
    }
    services.Inking.Normals().ApplyToHierarchyIfEnabled(object);
}

void EnemyVisualView::Bind(const Core::EnemySimAgent& agent) {
    _archetype = agent.Def.Id;
    _baseScale = agent.Def.VisualScale * (agent.IsElite() ? EliteScale : 1.0f);
    _slopeTilt = NoRotation;
    if (_modelVisual != nullptr) {
        // The last enemy's tilt would otherwise linger until this one first shows.
        _modelVisual->GetTransform().SetLocalRotation(_modelVisualRestRotation);
    }
    // With no remembered state, the next SetRenderersShown writes to the renderers whatever the
    // last enemy left them at.
    _shown.reset();
    GetTransform().SetLocalScale(_baseScale);

    _footprint.Bind(agent);
    _aura.Bind(agent);
    _dome.Bind(agent);
    _sigil.Hide();
    Object().SetActive(true);
    if (_animDriver != nullptr) {
        _animDriver->ResetForPool();
    }
    // The real distance isn't known yet, so this first pass counts the enemy as near; the next
    // regular Sync corrects that.
    Sync(agent, 0.0f);
}

void EnemyVisualView::Sync(const Core::EnemySimAgent& agent, float distanceToPlayerSquared) {
    const auto isWithin = [&](float metres) {
        return distanceToPlayerSquared <= Square(metres) || agent.Def.IsBossTier();
    };
    const bool shown = isWithin(DrawDistance) && _field.IsVisible(agent.Position, agent.RevealRemaining);
    // Body refers to the live transform, so the overlays see the position, rotation and scale set
    // further down.
    const EnemyFrame frame{.Agent = agent,
                           .Body = GetTransform(),
                           .BaseScale = _baseScale,
                           .GroundY = _field.Map.SampleHeight(agent.Position),
                           .Dt = GetTime().DeltaTime(),
                           .Clock = static_cast<float>(GetTime().Now())};

    Vec3 position = ToWorld(agent.Position, frame.GroundY + EnemyBodyLook::HeightOffset(agent));
    // A stunned body shakes by up to 0.14 to either side, about 7.6 times a second. The id shifts
    // the phase so that neighbours don't move in step, and the offset never builds up because the
    // position starts from the agent each time.
    if (shown && agent.StunRemaining > 0.0f) {
        position.x += 0.14f * std::sin(48.0f * frame.Clock + static_cast<float>(agent.Id));
    }
    GetTransform().SetPosition(position);
    // This must come before DriveClips, which reads _shown to choose the animation level.
    SetRenderersShown(shown);
    DriveClips(agent, isWithin(FullAnimationDistance));
    if (!shown) {
        _footprint.Hide();
        _aura.Hide();
        return;
    }

    if (const std::optional<Quat> facing = EnemyBodyLook::Facing(agent)) {
        GetTransform().SetRotation(*facing);
    }
    // The squash multiplies the stored base scale and not the current one, so it doesn't compound
    // from frame to frame.
    GetTransform().SetLocalScale(_baseScale * EnemyBodyLook::Squash(agent, frame.Clock));
    _footprint.Update(frame);
    // The tilt depends on the body's rotation, so the facing has to be set first.
    UpdateSlopePosture(frame);
    _sigil.Update(frame, _skinThemes.ActiveZarnTheme());
    _aura.Update(frame);
    _dome.Update(frame);
    if (_body != nullptr) {
        _body->SetCastsShadows(isWithin(ShadowDistance));
        UpdateTint(agent);
    }
}

void EnemyVisualView::NotifyActionStarted(Core::EnemyAttackKind kind) const {
    const bool isPlainAttack = kind == Core::EnemyAttackKind::MeleeStrike || kind == Core::EnemyAttackKind::CasterOrb;
    // The two plain attack kinds don't fire the spell trigger; the other kinds do.
    if (_animDriver != nullptr && !isPlainAttack) {
        _animDriver->PlaySpellTrigger();
    }
}

void EnemyVisualView::BeginBossDeathPlayback() const {
    _footprint.Hide();
    _sigil.Hide();
    _aura.Hide();
    _dome.Hide();
    if (_body != nullptr) {
        // UpdateTint no longer runs for a dying view, so a hit flash from the last frame would
        // otherwise stay on through the whole clip.
        _body->Properties().Clear();
    }
    if (_animDriver != nullptr) {
        _animDriver->PlayDeath();
    }
}

void EnemyVisualView::SetRenderersShown(bool shown) {
    // The renderers are touched just when the state changes, or in the first call after Bind.
    if (std::exchange(_shown, shown) != shown) {
        for (Engine::Renderer* renderer : _allRenderers) {
            renderer->SetEnabled(shown);
        }
    }
}

void EnemyVisualView::DriveClips(const Core::EnemySimAgent& agent, bool isNear) const {
    if (_animDriver != nullptr) {
        const AnimationLod whenShown = isNear ? AnimationLod::Full : AnimationLod::EveryThirdFrame;
        _animDriver->SetLodTier(_shown == true ? whenShown : AnimationLod::Off, agent.Id);
        // The state is passed on even when animation is off, so the driver isn't left with an old
        // one when the enemy comes into view.
        _animDriver->SyncState(agent);
    }
}

void EnemyVisualView::UpdateSlopePosture(const EnemyFrame& frame) {
    if (_modelVisual == nullptr || !EnemyBodyLook::FollowsSlopes(_archetype)) {
        return;
    }
    const Quat target =
        EnemyBodyLook::SlopeTilt(frame.Agent, _field.Map, ToGround(frame.Body.Position()), frame.Body.Rotation());
    const bool timeRuns = frame.Dt > 0.0001f && GetTime().TimeScale() > 0.0001f;
    // Smoothing hides jumps on uneven ground. With time stopped it could make no progress, so the
    // tilt goes straight to its target.
    _slopeTilt = timeRuns ? Slerp(_slopeTilt, target, DampFactor(10.0f, frame.Dt)) : target;
    // The tilt is combined with the saved rest rotation and not with the current one, which
    // already holds the last frame's tilt.
    _modelVisual->GetTransform().SetLocalRotation(_slopeTilt * _modelVisualRestRotation);
}

void EnemyVisualView::UpdateTint(const Core::EnemySimAgent& agent) const {
    Engine::PropertyBlock& block = _body->Properties();
    // Clearing first lets the material's own values return when there is no tint. It also wipes
    // whatever else is in the body's block, so lasting values can't be kept there.
    block.Clear();
    if (const auto tint = EnemyBodyLook::TintOf(agent, _skinThemes.ActiveZarnTheme())) {
        block.SetFloat(HitFlash, tint->HitFlash ? 1.0f : 0.0f);
        block.SetColor(VFX::ZarnShaderProps::RimColor, tint->Rim);
        block.SetFloat(RimStrength, tint->RimStrength);
        block.SetColor(VFX::ZarnShaderProps::EmissionColor, tint->Emission);
    }
}

} // namespace Tarnwick::Horde
