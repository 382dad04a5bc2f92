/*
 * Resolves canonical clip names to the states of one model's animation player and starts them by
 * cross-fade. Both ways of playing look the state up with Find and end in FadeTo, which remembers
 * the state only if it loops, so that KeepLooping can be called every frame without restarting the
 * fade.
 */
#include "player/animation/ClipDeck.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Player {
namespace {

constexpr std::array LoopClips{"Idle_Loop", "Idle_Hold",   "Run_Base", "Run_Haste",    "Run_Slow",
                               "Paxwarden", "Spell4_Dash", "Stunned",  "KnockUp_Loop", "Dance_Base"};

} // namespace

ClipDeck::ClipDeck(const Engine::SceneObject& root, Core::Skins::VisualProfileRef profile)
    : _player(root.GetComponentInChildren<Engine::AnimationPlayer>()) {
    if (_player) {
        _map = Core::Skins::SkinAnimationClipMap::FromAnimation(*_player, std::move(profile));
    }
    for (const char* name : LoopClips) {
        if (Engine::ClipState* state = Find(name)) {
            state->Wrap = Engine::ClipWrap::Loop;
        }
    }
}

bool ClipDeck::IsPlaying() const {
    return _player && _player->IsPlaying();
}

Engine::ClipState* ClipDeck::Find(std::string_view canonicalName) const {
    const auto resolved = _map.TryResolve(canonicalName);
    // The map can outlive the player, so both are checked.
    return _player && resolved ? _player->FindState(resolved->RawName) : nullptr;
}

bool ClipDeck::Restart(const ClipCue& cue, float startTime) {
    Engine::ClipState* state = Find(cue.Clip);
    if (state == nullptr) {
        return false;
    }
    state->Time = startTime;
    FadeTo(*state, cue);
    return true;
}

bool ClipDeck::KeepLooping(const ClipCue& cue) {
    Engine::ClipState* state = Find(cue.Clip);
    if (state == nullptr) {
        return false;
    }
    // A remembered loop that has stopped playing is faded in again.
    if (state == _currentLoop && IsPlaying()) {
        state->Speed = cue.Speed;
    } else {
        FadeTo(*state, cue);
    }
    return true;
}

void ClipDeck::Sample() {
    if (_player) {
        _player->Sample();
    }
}

void ClipDeck::FadeTo(Engine::ClipState& state, const ClipCue& cue) {
    state.Wrap = cue.Wrap;
    state.Speed = cue.Speed;
    // A clip that does not loop clears the memory, so the next KeepLooping fades back even to the
    // same loop as before.
    _currentLoop = cue.Wrap == Engine::ClipWrap::Loop ? &state : nullptr;
    // The player is not checked here: callers hold a state from Find, which needs a live player.
    _player->CrossFade(state.Name(), cue.Fade);
}

} // namespace Tarnwick::Player
