/*
 * Chooses which clip the champion plays and passes his visual states on to the looks and the
 * shadow rig. Actions go through Play, which starts a cue and sets a time until which locomotion
 * is locked out; UpdateLocomotion fills the time in between with idle or run. Death blocks Play
 * and the locomotion and knock-up updates until Revive. Knock-up and blast leap have flags of
 * their own, so that their end releases the lock only if they are still in progress. A new model
 * must pass through RebindVisual before its clips can play.
 */
#include "player/animation/ZarnAnimationDriver.h"

#include "base/Log.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "player/shadow/ZarnShadowPresenceRig.h"
#include "player/skin/ZarnSkinBinding.h"
#include "skins/SkinAnimationClipResolver.h"
#include "vfx/shading/QuarnToonInking.h"

namespace Tarnwick::Player {
namespace {

using Engine::ClipWrap;

// Idle and run carry no lock, so any action can follow them and they hold nothing back.
constexpr ClipCue Idle{.Clip = "Idle_Loop", .Fade = 0.1f, .Wrap = ClipWrap::Loop};
constexpr ClipCue Run{.Clip = "Run_Base", .Fade = 0.1f, .Wrap = ClipWrap::Loop};
constexpr ClipCue Spawn{.Clip = "Spawn", .Fade = 0.05f, .Speed = 1.25f, .Lock = 0.55f};
constexpr ClipCue EmpoweredAttack{.Clip = "Attack_Passive", .Fade = 0.04f, .Speed = 1.35f, .Lock = 0.24f};
constexpr ClipCue Attack{.Clip = "Crit_Start", .Fade = 0.04f, .Speed = 1.45f, .Lock = 0.2f};
constexpr ClipCue Dash{.Clip = "Run_Haste_Start", .Fade = 0.02f, .Speed = 1.6f, .Lock = 0.18f};
constexpr ClipCue SpellQ{.Clip = "Spell1_Base", .Fade = 0.04f, .Speed = 1.35f, .Lock = 0.26f};
constexpr ClipCue SpellW{.Clip = "Spell2_BASE", .Fade = 0.04f, .Speed = 1.25f, .Lock = 0.26f};
constexpr ClipCue SpellE{.Clip = "Spell3_0", .Fade = 0.04f, .Speed = 1.35f, .Lock = 0.26f};
constexpr ClipCue SpellRCast{.Clip = "Spell4_Cast", .Fade = 0.04f, .Speed = 1.35f, .Lock = 0.28f};
constexpr ClipCue Dive{.Clip = "Spell4_Dash", .Fade = 0.04f, .Speed = 1.4f, .Lock = 0.15f, .Wrap = ClipWrap::Loop};
constexpr ClipCue DiveImpact{.Clip = "Spell4_Attack", .Fade = 0.03f, .Speed = 1.35f, .Lock = 0.3f};
constexpr ClipCue Leap{.Clip = "Paxwarden", .Fade = 0.04f, .Speed = 1.35f, .Lock = 0.2f, .Wrap = ClipWrap::Loop};
constexpr ClipCue KnockUpStart{.Clip = "KnockUp_Start", .Fade = 0.04f, .Speed = 1.15f, .Lock = 0.36f};
constexpr ClipCue KnockUpHold{.Clip = "KnockUp_Loop", .Fade = 0.08f, .Speed = 1.05f, .Wrap = ClipWrap::Loop};
// Needs no lock, since the death flag already keeps other clips out.
constexpr ClipCue Death{.Clip = "Death", .Fade = 0.06f, .Wrap = ClipWrap::Hold};
constexpr ClipCue Recall{.Clip = "Recall", .Fade = 0.08f, .Lock = 0.2f};
constexpr ClipCue Winddown{.Clip = "Recall_Winddown", .Fade = 0.06f, .Speed = 1.15f, .Lock = 0.65f};

constexpr std::string_view HastedRunClip = "Run_Haste";
constexpr float RunThreshold = 0.12f;
// Keeps the recall speed from dividing zero by zero when a clip has no length.
constexpr float MinClipLength = 0.01f;

constexpr ClipCue WithClip(ClipCue cue, std::string_view clip) {
    cue.Clip = clip;
    return cue;
}

} // namespace

ZarnAnimationDriver::ZarnAnimationDriver(Engine::SceneObject& object, const ChampionServices& services)
    : Component(object), _looks(object), _presenceRig(object.GetComponent<ZarnShadowPresenceRig>()) {
    const auto* binding = object.GetComponent<ZarnSkinBinding>();
    // RebindVisual dereferences the root, so the binding's model is used only once it has one.
    // Otherwise the hierarchy is inspected directly and no theme is applied.
    if (binding != nullptr && binding->Model().Root) {
        RebindVisual(binding->Model());
        ApplySkinVfxTheme(binding->ActiveVfxTheme());
    } else {
        RebindVisual(ChampionModel::Inspect(ChampionModel::FindRoot(object)));
    }
    services.Inking.ApplyToCharacterHierarchy(object);
    // Comes last because it needs the clips that RebindVisual has set up.
    PlaySpawn();
}

void ZarnAnimationDriver::RebindVisual(const ChampionModel& model) {
    _clips = ClipDeck(*model.Root, model.Profile);
    if (!_clips.IsPlaying()) {
        ReleaseLock(); // or the new model would stand unposed until the old one's action was over
    }
    _looks.Rebind(model);
    ValidateGameplayClips();
    if (model.Plan.HasUnknowns()) {
        Log::Warning("{}", model.Plan.FormatDiagnosticSummary(DiagnosticLabel()));
    }
}

void ZarnAnimationDriver::UpdateLocomotion(float normalizedSpeed, bool hasted) {
    if (_isDead || IsLocked()) {
        return;
    }
    ClipCue cue = Idle;
    if (normalizedSpeed > RunThreshold) {
        cue = hasted ? WithClip(Run, ClipOr(HastedRunClip, Run.Clip)) : Run;
        // The playback rate follows the speed: 0.5 gives 1.075, 1 gives 1.3, and 2 would give 1.75
        // but is held at 1.55.
        cue.Speed = Clamp(0.85f + 0.45f * normalizedSpeed, 0.85f, 1.55f);
    }
    _clips.KeepLooping(cue);
}

void ZarnAnimationDriver::UpdateKnockUp(bool knockedUp) {
    if (_isDead) {
        return;
    }
    const bool wasKnockedUp = std::exchange(_isKnockedUp, knockedUp);
    if (!knockedUp) {
        // Only the moment of landing releases the lock. Doing so on every call would cut short
        // whatever action is playing.
        if (wasKnockedUp) {
            ReleaseLock();
        }
        return;
    }
    if (!wasKnockedUp) {
        _isBlastLeaping = false;
        Play(KnockUpStart);
    }
    // The start clip's 0.36 s lock delays the hold loop. If the model lacks that clip, Play sets
    // no lock and the loop can begin in this same call.
    if (!IsLocked()) {
        _clips.KeepLooping(KnockUpHold);
    }
}

void ZarnAnimationDriver::PlaySpawn() {
    Revive();
    // Without a spawn clip the model goes straight to idle, which Revive has made possible by
    // clearing the lock.
    if (!Play(Spawn)) {
        UpdateLocomotion(0.0f, false);
    }
}

void ZarnAnimationDriver::PlayBasicCombo(int comboIndex, bool empoweredPassive) {
    if (empoweredPassive && Play(EmpoweredAttack)) {
        return;
    }
    // Index 0 and 1 pick the first two attacks and any other the last. An empowered attack whose
    // clip is missing also ends up here.
    Play(WithClip(Attack, comboIndex == 0 ? "Attack1_Start" : comboIndex == 1 ? "Attack2_Start" : Attack.Clip));
}

void ZarnAnimationDriver::PlayDash() {
    if (_isDead) {
        return;
    }
    // A dash breaks a knock-up and a leap. If UpdateKnockUp is still told true afterwards, it
    // starts the knock-up afresh.
    _isKnockedUp = false;
    _isBlastLeaping = false;
    ReleaseLock();
    Play(WithClip(Dash, ClipOr(Dash.Clip, HastedRunClip)));
}

void ZarnAnimationDriver::PlaySpellQ(bool moving) {
    Play(moving ? WithClip(SpellQ, ClipOr("Spell1_Run", SpellQ.Clip)) : SpellQ);
}

void ZarnAnimationDriver::PlaySpellW(bool moving) {
    Play(moving ? WithClip(SpellW, ClipOr("Spell2_Moving", SpellW.Clip)) : SpellW);
}

void ZarnAnimationDriver::PlaySpellE() {
    Play(SpellE);
}

void ZarnAnimationDriver::PlaySpellRCast() {
    Play(SpellRCast);
}

void ZarnAnimationDriver::PlaySpellRDashLoop() {
    // KeepLooping lets repeated calls continue the dive instead of restarting it. Each call renews
    // the lock, so locomotion returns 0.15 s after the last one.
    if (!_isDead && _clips.KeepLooping(Dive)) {
        _actionLockUntil = GetTime().Now() + Dive.Lock;
    }
}

void ZarnAnimationDriver::PlaySpellRImpact() {
    Play(DiveImpact);
}

void ZarnAnimationDriver::PlayBlastLeap(float leapDuration) {
    if (_isDead) {
        return;
    }
    _isKnockedUp = false;
    _isBlastLeaping = true;
    // Tries the leap clip, then the dive, then the hasted run.
    ClipCue cue = WithClip(Leap, ClipOr(Leap.Clip, ClipOr(Dive.Clip, HastedRunClip)));
    // The lock covers the whole leap but is never below 0.2 s: a leap of 0.6 s locks for 0.6, one
    // of 0.1 s for 0.2.
    cue.Lock = std::max(leapDuration, Leap.Lock);
    Play(cue);
}

void ZarnAnimationDriver::EndBlastLeap() {
    // If a dash or knock-up has already ended the leap, its lock must be left alone.
    if (std::exchange(_isBlastLeaping, false)) {
        ReleaseLock();
    }
}

void ZarnAnimationDriver::PlayDeath() {
    // Has to precede the flag, because Play refuses once he is dead.
    Play(Death);
    _isDead = true;
}

void ZarnAnimationDriver::StartMenuIdle() {
    Revive();
    SetUltVisualActive(false);
    UpdateLocomotion(0.0f, false);
}

bool ZarnAnimationDriver::TryPlayOneShot(std::string_view clipName, float fade, float speed, float lockDuration) {
    return Play({.Clip = clipName, .Fade = fade, .Speed = speed, .Lock = lockDuration});
}

float ZarnAnimationDriver::PlayRecall(std::string_view clipName, RecallPlayback playback) {
    ClipCue cue = WithClip(Recall, ClipOr(clipName, Recall.Clip));
    const Engine::ClipState* state = _clips.Find(cue.Clip);
    // Zero tells callers that nothing played.
    if (_isDead || state == nullptr) {
        return 0.0f;
    }
    const float length = std::max(state->Length(), MinClipLength);
    // A channel of 0.1 s or less means none was given, and the clip then runs at its natural
    // speed.
    const float channel = playback.ChannelDuration > 0.1f ? playback.ChannelDuration : length;
    const bool startsMidway = playback.NormalizedStartTime > 0.001f;
    // Stretches the clip over the channel within limits: 4 s in a 5 s channel plays at 0.8, while
    // 4 s in 1 s would need 4 and gets 3.
    cue.Speed = Clamp(length / channel, 0.5f, 3.0f);
    cue.Lock = std::max(channel, Recall.Lock);
    // A start midway must show its pose at once, so there is no fade and the bones are sampled
    // below.
    cue.Fade = startsMidway ? 0.0f : Recall.Fade;
    cue.Wrap = playback.HoldForever ? ClipWrap::Hold : ClipWrap::Once;
    Play(cue, length * Clamp01(playback.NormalizedStartTime));
    if (startsMidway) {
        _clips.Sample();
    }
    return length;
}

float ZarnAnimationDriver::FreezeRecall(std::string_view clipName, float normalizedTime) {
    const float length = PlayRecall(clipName, {.NormalizedStartTime = normalizedTime, .HoldForever = true});
    if (length > 0.0f) {
        // PlayRecall never goes slower than 0.5, so the freeze needs a second start at speed 0.
        // Using the deck directly keeps the lock just set. For a 4 s clip, 0.25 freezes at 1 s.
        _clips.Restart({.Clip = ClipOr(clipName, Recall.Clip), .Speed = 0.0f, .Wrap = ClipWrap::Hold},
                       length * Clamp01(normalizedTime));
        _clips.Sample();
    }
    return length;
}

float ZarnAnimationDriver::PlayRecallWinddown(std::string_view clipName) {
    ClipCue cue = WithClip(Winddown, ClipOr(clipName, Winddown.Clip));
    const Engine::ClipState* state = _clips.Find(cue.Clip);
    if (state == nullptr) {
        return 0.0f;
    }
    // Locks for the clip's real playing time, at most 0.65 s: 0.46 s at speed 1.15 locks for 0.4.
    cue.Lock = std::min(state->Length() / cue.Speed, Winddown.Lock);
    return Play(cue) ? cue.Lock : 0.0f;
}

std::optional<std::string_view> ZarnAnimationDriver::ResolveClipName(std::string_view canonicalClipName) const {
    const Engine::ClipState* state = _clips.Find(canonicalClipName);
    return state != nullptr ? std::optional<std::string_view>(state->Name()) : std::nullopt;
}

Core::Skins::SkinAnimationValidationReport ZarnAnimationDriver::ValidateGameplayClips(bool logWarnings) const {
    if (!_clips.HasPlayer()) {
        // With no player there is nothing to check, so the report stays empty and no warning is
        // logged.
        return {};
    }
    auto report = ClipMap().ValidateRequiredClips(Core::Skins::SkinAnimationClipResolver::ZarnGameplayRequiredClips);
    if (logWarnings && !report.IsValid()) {
        Log::Warning("{}", report.FormatDiagnosticSummary(DiagnosticLabel()));
    }
    return report;
}

void ZarnAnimationDriver::ApplySkinVfxTheme(const VFX::SkinVfxThemeSnapshot& theme) {
    _looks.ApplyTheme(theme);
    if (_presenceRig) {
        _presenceRig->ApplySkinVfxTheme(theme);
    }
}

void ZarnAnimationDriver::SetDoomReadyVisual(bool doomReady) {
    _looks.SetDoomReady(doomReady);
    if (_presenceRig) {
        _presenceRig->SetDoomReadyVisual(doomReady);
    }
}

void ZarnAnimationDriver::SetBrushStealthVisual(bool inBrush) {
    _looks.SetInBrush(inBrush);
    if (_presenceRig) {
        _presenceRig->SetBrushStealthVisual(inBrush);
    }
}

bool ZarnAnimationDriver::SetRecallPropActive(bool active, const Core::Skins::MaterialRef& activeMaterial) {
    // When inactive the material is ignored, and null restores the model's own.
    return _looks.SetRecallProp(active ? activeMaterial : nullptr);
}

bool ZarnAnimationDriver::Play(const ClipCue& cue, float startTime) {
    // A refused or missing clip leaves the earlier lock as it was.
    if (_isDead || !_clips.Restart(cue, startTime)) {
        return false;
    }
    // Replaces the earlier lock even when the new one ends sooner, so a cue without a lock frees
    // locomotion at once.
    _actionLockUntil = GetTime().Now() + cue.Lock;
    return true;
}

std::string_view ZarnAnimationDriver::ClipOr(std::string_view clipName, std::string_view stockName) const {
    return HasClip(clipName) ? clipName : stockName;
}

bool ZarnAnimationDriver::IsLocked() const {
    return GetTime().Now() < _actionLockUntil;
}

void ZarnAnimationDriver::ReleaseLock() {
    _actionLockUntil = 0.0;
    // Without this, KeepLooping could take the old loop as still current and only change its
    // speed.
    _clips.ForgetLoop();
}

void ZarnAnimationDriver::Revive() {
    _isDead = false;
    _isKnockedUp = false;
    _isBlastLeaping = false;
    ReleaseLock();
}

std::string ZarnAnimationDriver::DiagnosticLabel() const {
    return "ZarnAnimationDriver:" + Object().Name();
}

} // namespace Tarnwick::Player
