/*
 * Turns the simulation state of one enemy into clips on its animation player: loops that run until
 * the state changes, and one-shots that hold off the choice of loop for a set time. SetLodTier has
 * to come first in a frame, because it decides whether SyncState acts at all and, in the middle
 * tier, moves the loop on by hand. SyncState then tries held states, the one-shot lock, wind-up,
 * run and idle, in that order.
 */
#include "horde/views/EnemyAnimationDriver.h"

#include "core/horde/EnemySimAgent.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace Tarnwick::Horde {
namespace {

using Engine::ClipWrap;

constexpr float ActionFade = 0.06f;
constexpr float ActionSpeed = 1.15f;
constexpr float HeldStateFade = 0.08f;
constexpr float SlowestRun = 0.35f;

void Restart(Engine::AnimationPlayer& player, Engine::ClipState& clip, ClipWrap wrap) {
    clip.Wrap = wrap;
    clip.Speed = ActionSpeed;
    clip.Time = 0.0f;
    player.CrossFade(clip.Name(), ActionFade);
}

} // namespace

EnemyAnimationDriver::EnemyAnimationDriver(Engine::SceneObject& object, EnemyClips clips)
    : Component(object), _clips(std::move(clips)), _player(object.GetComponentInChildren<Engine::AnimationPlayer>()) {
    // SyncState divides by this speed, so a template value of zero or below must not get through.
    _clips.RefRunSpeed = std::max(_clips.RefRunSpeed, 1.0f);
}

void EnemyAnimationDriver::Register(Engine::ComponentRegistry& registry) {
    registry.Add("EnemyAnimationDriver", [](Engine::SceneObject& object, const Json& settings) -> Component& {
        return object.AddComponent<EnemyAnimationDriver>(FromJsonOr(settings, EnemyClips{}));
    });
}

void EnemyAnimationDriver::ResetForPool() {
    _isDead = false;
    // With the loop name cleared, PlayLoop below fades to idle even if idle was the last loop.
    _currentLoop = {};
    _actionLockUntil = 0.0;
    SetLodTier(AnimationLod::Full, 0);
    PlayLoop(_clips.ClipIdle, 0.05f, 1.0f);
}

void EnemyAnimationDriver::SetLodTier(AnimationLod tier, int agentId) {
    if (_player == nullptr) {
        return;
    }
    _lodTier = tier;
    _lodTickThisFrame = tier == AnimationLod::Full;
    _player->SetEnabled(tier == AnimationLod::Full);
    if (tier == AnimationLod::EveryThirdFrame) {
        _lodAccumDt += GetTime().DeltaTime();
        // Ids take turns: in frame 100, id 8 gives 108 and ticks, while id 7 follows in frame 101
        // and id 9 in frame 102.
        _lodTickThisFrame = (agentId + GetTime().FrameCount()) % 3 == 0;
        if (_lodTickThisFrame) {
            SampleLoopByHand();
        }
    }
    if (_lodTickThisFrame) {
        _lodAccumDt = 0.0f;
    }
}

void EnemyAnimationDriver::SyncState(const Core::EnemySimAgent& agent) {
    if (_isDead || !_lodTickThisFrame || PlayHeldState(agent) || GetTime().Now() < _actionLockUntil) {
        return;
    }
    if (agent.WindupRemaining > 0.0f) {
        // The lock outlasts a short wind-up: 0.4 s left locks for 0.55 s, so the clip starts once.
        // With 1 s left the lock stops at 0.65 s, and the clip restarts for the 0.35 s that
        // remain.
        PlayOneShot(FirstOf(_clips.ClipAttack, _clips.ClipSpell), Clamp(agent.WindupRemaining + 0.15f, 0.22f, 0.65f));
    } else if (agent.MoveSpeedCurrent > SlowestRun && Has(_clips.ClipRun)) {
        PlayLoop(_clips.ClipRun, 0.12f, Clamp(agent.MoveSpeedCurrent / _clips.RefRunSpeed, 0.6f, 1.65f));
    } else {
        PlayLoop(_clips.ClipIdle, 0.14f, 1.0f);
    }
}

void EnemyAnimationDriver::PlaySpellTrigger(float lockDuration) {
    if (!_isDead && _lodTier != AnimationLod::Off) {
        PlayOneShot(FirstOf(_clips.ClipSpell, _clips.ClipAttack), lockDuration);
    }
}

void EnemyAnimationDriver::PlayDeath() {
    _isDead = true;
    SetLodTier(AnimationLod::Full, 0);
    if (Has(_clips.ClipDeath)) {
        Restart(*_player, *_player->FindState(_clips.ClipDeath), ClipWrap::Hold);
    }
}

bool EnemyAnimationDriver::Has(std::string_view clip) const {
    return _player != nullptr && !clip.empty() && _player->HasClip(clip);
}

std::string_view EnemyAnimationDriver::FirstOf(std::string_view preferred, std::string_view standIn) const {
    return Has(preferred) ? preferred : standIn;
}

/// Stuns, burrows and channels last as long as the agent says, and cut into any one-shot.
bool EnemyAnimationDriver::PlayHeldState(const Core::EnemySimAgent& agent) {
    if (agent.StunRemaining > 0.0f && Has(_clips.ClipStun)) {
        PlayLoop(_clips.ClipStun, HeldStateFade, 1.0f);
    } else if (agent.IsBurrowed && Has(_clips.ClipBurrow)) {
        PlayLoop(_clips.ClipBurrow, HeldStateFade, 1.25f);
    } else if (agent.ActionState == Core::EnemyActionState::ChannelingBeam ||
               agent.ActionState == Core::EnemyActionState::ChannelingCone) {
        // A channel counts as held even when the model has neither clip, which keeps the wind-up
        // and run choices out.
        PlayLoop(FirstOf(_clips.ClipSpell, _clips.ClipAttack), HeldStateFade, 1.0f);
    } else {
        return false;
    }
    return true;
}

void EnemyAnimationDriver::PlayLoop(std::string_view clip, float fadeSeconds, float speed) {
    if (!Has(clip)) {
        return;
    }
    Engine::ClipState& state = *_player->FindState(clip);
    state.Wrap = ClipWrap::Loop;
    state.Speed = speed;
    // SyncState asks for the same clip again and again, so a running loop takes the new speed
    // without a new fade.
    if (_currentLoop != clip || !_player->IsPlaying()) {
        _currentLoop = clip;
        _player->CrossFade(clip, fadeSeconds);
    }
}

void EnemyAnimationDriver::PlayOneShot(std::string_view clip, float lockSeconds) {
    if (Has(clip)) {
        // An empty name makes the next PlayLoop fade back in, even to the same clip, and keeps
        // SampleLoopByHand from playing the loop over the one-shot.
        _currentLoop = {};
        Restart(*_player, *_player->FindState(clip), ClipWrap::Once);
        _actionLockUntil = GetTime().Now() + lockSeconds;
    }
}

void EnemyAnimationDriver::SampleLoopByHand() {
    if (Has(_currentLoop)) {
        // A disabled player never finishes a fade, so the loop takes over at once.
        _player->Play(_currentLoop);
        Engine::ClipState& state = *_player->FindState(_currentLoop);
        // The whole gap since the last tick is made up in one step: three frames of 0.02 s at
        // speed 1.5 move the clip on by 0.09 s.
        state.Time += _lodAccumDt * state.Speed;
        _player->Sample();
    }
}

} // namespace Tarnwick::Horde
