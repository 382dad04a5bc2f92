/*
 * Runs a recall as a small state machine: idle, channeling, then a winddown that returns to idle.
 * The animation, audio, prop and RecallEffects are started and stopped along with the state, and
 * the listeners are told of start, completion and cancellation. With a host, input and combat
 * events can cancel the recall, and Update advances it while the clock is not paused. Without one,
 * no obstacle applies and the owner has to call TickRecall itself. A theme is resolved before each
 * channel begins, since BeginChannel reads the prop and the colours from it.
 */
#include "player/recall/ZarnRecallController.h"

#include "audio/AudioManager.h"
#include "base/Text.h"
#include "core/FrameOrder.h"
#include "core/RunTimeController.h"
#include "core/champion/ZarnCombatLogic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "player/input/PlayerInputRouter.h"
#include "player/skin/ZarnSkinBinding.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/combat/VfxPoolManager.h"

namespace Tarnwick::Player {
namespace {

constexpr float MinChannelSeconds = 0.05f;
constexpr float MinWinddownSeconds = 0.01f;
constexpr float DefaultWinddownSeconds = 0.4f;
constexpr float MinPreviewClipSeconds = 0.25f;
constexpr float MinBreakingDamage = 0.01f;
constexpr float MinMeasurableChannel = 0.01f;

/// The first of the durations that exceeds `minimum`.
float FirstLongerThan(float minimum, std::initializer_list<float> durations, float fallback) {
    const auto found = std::ranges::find_if(durations, [minimum](float seconds) { return seconds > minimum; });
    return found != durations.end() ? *found : fallback;
}

bool IsOccupied(const Core::ZarnCombatLogic& rules) {
    return rules.IsDead() || rules.IsDashing() || rules.IsRDiving() || rules.IsBlastLeaping() ||
           rules.IsHardCrowdControlled() || rules.IsInWindup();
}

bool IsMovingOrAttacking(const PlayerInputRouter& input) {
    // The squared length is compared, so the threshold is an input of 0.1: 0.08 gives 0.0064 and
    // is ignored, while 0.2 gives 0.04 and counts as movement.
    return LengthSquared(input.MoveInput()) > 0.01f || input.BasicHeld() || input.BasicPressedThisFrame();
}

} // namespace

ZarnRecallController::ZarnRecallController(Engine::SceneObject& object, const ChampionServices& services,
                                           ZarnAnimationDriver& animation, const ZarnSkinBinding& skinBinding,
                                           std::optional<RecallHost> host)
    : Component(object, Core::FrameOrder::Recall), _services(services), _animation(animation),
      _skinBinding(skinBinding), _host(host), _theme(services.Themes.ActiveZarnTheme()) {
    _connections += skinBinding.OnSkinBound.Connect([this](const auto&) { OnSkinBound(); });
    if (_host) {
        ListenTo(*_host);
    }
}

void ZarnRecallController::ListenTo(const RecallHost& host) {
    // Makes one handler per reason that accepts whatever arguments a signal passes. The reason is
    // kept as a view, so it must outlive the connection, as string literals do.
    const auto cancelling = [this](std::string_view reason) {
        return [this, reason](const auto&...) { CancelIfActive(reason); };
    };
    _connections += host.Input.OnRecallPressed.Connect([this] { OnRecallKey(); });
    _connections += host.Input.OnDashPressed.Connect(cancelling("dash"));
    _connections += host.Input.OnSpellPressed.Connect(cancelling("spell"));
    _connections += host.Rules.OnPlayerCrowdControlled.Connect(cancelling("cc"));
    _connections += host.Rules.OnPlayerDied.Connect(cancelling("death"));
    _connections += host.Rules.OnPlayerDamaged.Connect([this](float damage) {
        // Hits of 0.01 or less, such as one reduced to zero, do not break the recall.
        if (damage > MinBreakingDamage) {
            CancelIfActive("damage");
        }
    });
}

// The new model must not keep the old one's prop.
void ZarnRecallController::OnSkinBound() {
    CancelIfActive("skin_changed");
    // Needed besides the cancel, which does nothing to the prop when no recall is active.
    _animation.SetRecallPropActive(false);
}

void ZarnRecallController::SetVfxPool(VFX::VfxPoolManager* pool) {
    _vfxPool = pool;
}

void ZarnRecallController::ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    const bool isAnotherSkin = !Text::EqualsIgnoreCase(theme.SkinId, _theme.SkinId);
    // Stored whether or not the skin differs. An update for the same skin leaves the channel
    // running, and the next tick paints with the new colours.
    _theme = theme;
    if (isAnotherSkin) {
        CancelIfActive("skin_changed");
    }
}

float ZarnRecallController::ChannelNormalized() const {
    // Too short a duration counts as no progress, which avoids a division by zero. Two seconds
    // into a channel of eight gives 0.25.
    return _channelDuration > MinMeasurableChannel ? Clamp01(_channelElapsed / _channelDuration) : 0.0f;
}

bool ZarnRecallController::IsRecallPropCurrentlyShown() const {
    return _animation.IsRecallPropActive();
}

bool ZarnRecallController::CanStartRecall() const {
    return !FindObstacle();
}

// A refused start returns before anything is touched. A recall still active is cancelled first,
// with its own event, so listeners hear of the end of the old one before the new one starts.
bool ZarnRecallController::TryStartRecall(float overrideDurationSeconds) {
    if (!CanStartRecall()) {
        return false;
    }
    CancelIfActive("restart");
    ResolveTheme();
    const Config config = _theme.Recall; // a handler may change the skin
    const float duration = FirstLongerThan(MinChannelSeconds, {overrideDurationSeconds, config.RecallDurationSeconds},
                                           DefaultChannelSeconds);
    _animation.PlayRecall(config.RecallClipName, {.HoldForever = true, .ChannelDuration = duration});
    BeginChannel(duration, 0.0f);
    _services.Audio.StartRecallAudio(config.RecallAudioSfxKey);
    _services.Audio.TryPlayZarnVoice(Core::Skins::ZarnVoiceEvent::Recall);
    // Raised last, when the state, the effects and the audio are in place, so a handler may cancel
    // the recall from here.
    OnRecallStarted.Raise(config);
    return true;
}

void ZarnRecallController::TickRecall(float dt) {
    if (dt <= 0.0f || !IsActive()) {
        return;
    }
    // Obstacles are checked before time advances, so moving in the very frame in which the channel
    // would end cancels it. The winddown can be interrupted in the same way.
    if (const auto obstacle = FindObstacle()) {
        CancelRecall(*obstacle);
    } else if (_state == RecallState::Winddown) {
        _winddownRemaining -= dt;
        if (_winddownRemaining <= 0.0f) {
            _state = RecallState::Idle;
            _animation.StopRecallAnimation();
        }
    } else {
        _channelElapsed += dt;
        // The effects exist by now, because BeginChannel creates them whenever a channel starts.
        _effects->Tick(_theme, ChannelNormalized(), dt);
        if (_channelElapsed >= _channelDuration) {
            CompleteRecallNow();
        }
    }
}

bool ZarnRecallController::CompleteRecallNow() {
    if (!IsRecalling()) {
        return false;
    }
    const Config config = _theme.Recall; // a handler may change the skin
    HideEffects();
    _services.Audio.PlayRecallCompleteAudio();
    const float clipSeconds = _animation.PlayRecallWinddown(config.RecallWinddownClipName);
    // The length of the clip that was played comes first, then the configured one, then 0.4
    // seconds. A clip length of 0 with 0.6 configured gives 0.6.
    _winddownRemaining =
        FirstLongerThan(MinWinddownSeconds, {clipSeconds, config.WinddownDurationSeconds}, DefaultWinddownSeconds);
    _state = RecallState::Winddown;
    // The pool is optional; without it the recall completes with no shockwave or ink burst.
    if (_vfxPool) {
        const Vec3 feet = GetTransform().Position();
        _vfxPool->SpawnDualShockwave(feet + Axis::Up * 0.14f, 3.1f, config.RingSecondaryColor);
        _vfxPool->PlayInkImpact(feet + Axis::Up * 0.85f, Axis::Up, config.BeamColor, 1.15f);
    }
    OnRecallCompleted.Raise(config);
    return true;
}

void ZarnRecallController::CancelRecall(std::string_view reason) {
    // The state becomes idle before anything else happens, so a listener that responds to the
    // event does not find the old recall still running. The rest of the cleanup is done even when
    // nothing was active, but the event is raised only if something was.
    const bool wasActive = std::exchange(_state, RecallState::Idle) != RecallState::Idle;
    _channelElapsed = 0.0f;
    _winddownRemaining = 0.0f;
    HideEffects();
    _services.Audio.StopRecallAudio();
    if (wasActive) {
        _animation.StopRecallAnimation();
        OnRecallCancelled.Raise(reason.empty() ? "cancelled" : reason);
    }
}

// Poses a recall at a given progress without the obstacle check, the audio or the started event. A
// clip of 4 seconds at 0.5 is set up as 2 seconds elapsed; clips of 0.25 seconds or less use the
// default duration instead.
void ZarnRecallController::SetPreviewStateForShowcase(float normalizedProgress) {
    const float progress = Clamp01(normalizedProgress);
    CancelIfActive("showcase_reset");
    ResolveTheme();
    const float clipSeconds = _animation.FreezeRecall(_theme.Recall.RecallClipName, progress);
    BeginChannel(clipSeconds > MinPreviewClipSeconds ? clipSeconds : DefaultChannelSeconds, progress);
    // Comes after BeginChannel, whose Show restarts the particle systems and would undo the
    // freeze.
    _effects->FreezeSparks(_theme, progress);
}

void ZarnRecallController::Update() {
    if (_host && !_host->Clock.IsPaused()) {
        TickRecall(GetTime().DeltaTime());
    }
}

void ZarnRecallController::OnDisable() {
    // The prop is checked as well, since it can be visible with no recall active, and CancelRecall
    // hides it in either case.
    if (IsActive() || IsRecallPropCurrentlyShown()) {
        CancelRecall("disabled");
    }
}

void ZarnRecallController::OnRecallKey() {
    // The host is used without a check because this handler is connected only when there is one.
    if (_host->Clock.IsPaused()) {
        return;
    }
    if (IsRecalling()) {
        CancelRecall("toggled_off");
    } else {
        TryStartRecall();
    }
}

std::optional<std::string_view> ZarnRecallController::FindObstacle() const {
    // Combat state is tested first, so it is the reason reported when both apply.
    if (_host && IsOccupied(_host->Rules)) {
        return "combat_state";
    }
    if (_host && IsMovingOrAttacking(_host->Input)) {
        return "player_input";
    }
    return std::nullopt;
}

void ZarnRecallController::CancelIfActive(std::string_view reason) {
    if (IsActive()) {
        CancelRecall(reason);
    }
}

// From this champion's own skin: the published theme may be that of a preview.
void ZarnRecallController::ResolveTheme() {
    _theme = _skinBinding.IsBound()
                 ? _services.Themes.BuildSnapshot(_skinBinding.ResolvedSkin(), _skinBinding.ActiveVfxProfile())
                 : _services.Themes.ActiveZarnTheme();
}

void ZarnRecallController::BeginChannel(float duration, float progress) {
    _state = RecallState::Channeling;
    _channelDuration = duration;
    // Elapsed time is derived from progress, so ChannelNormalized agrees with the pose that was
    // asked for. A normal start passes 0.
    _channelElapsed = progress * duration;
    _animation.SetRecallPropActive(_theme.Recall.UsesRecallProp, _theme.Recall.RecallPropMaterial);
    // Built at the first channel and kept afterwards, so champions that do not recall never pay
    // for the effects.
    if (!_effects) {
        _effects.emplace(Object());
    }
    _effects->Show(_theme, progress);
}

void ZarnRecallController::HideEffects() {
    _animation.SetRecallPropActive(false);
    if (_effects) {
        _effects->Hide();
    }
}

} // namespace Tarnwick::Player
