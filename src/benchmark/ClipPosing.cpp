/*
 * Poses a model at a chosen moment of a clip, or sets a clip looping. The public functions first
 * pick a clip, by exact name, by a word within the name or by the rules for idles, and then pass
 * it to Hold, HoldWrapped or Loop. Without a player or a fitting clip they leave the model as it
 * was and report nothing. They differ mainly in how they treat a time outside the clip: it may be
 * wrapped, clamped or passed on as it is.
 */
#include "benchmark/ClipPosing.h"

#include "base/Math.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "horde/views/EnemyAnimationDriver.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Engine::AnimationPlayer;
using Engine::ClipState;

/// Anything shorter is a single pose.
constexpr float ShortestIdleSeconds = 0.02f;

// With several fitting clips, the first in the player's own order wins.
ClipState* FindFirst(AnimationPlayer* clips, auto accepts) {
    if (clips == nullptr) {
        return nullptr;
    }
    const std::span<ClipState> states = clips->States();
    const auto match = std::ranges::find_if(states, accepts);
    return match != states.end() ? &*match : nullptr;
}

ClipState* FindExact(AnimationPlayer* clips, std::string_view name) {
    return clips != nullptr ? clips->FindState(name) : nullptr;
}

bool Says(const ClipState& state, std::string_view word) {
    return Text::ContainsIgnoreCase(state.Name(), word);
}

ClipState* FindSaying(AnimationPlayer* clips, std::string_view word) {
    return FindFirst(clips, [word](const ClipState& state) { return Says(state, word); });
}

// The exact name goes first, so that "Run" is not lost to an earlier "RunBack". An empty name
// stops there, because every clip name contains the empty string and the first clip would match.
ClipState* FindNamed(AnimationPlayer* clips, std::string_view name) {
    ClipState* exact = FindExact(clips, name);
    return exact != nullptr || name.empty() ? exact : FindSaying(clips, name);
}

/// Fliers have several idles, and their driver knows the one they hover in.
ClipState* FindFliersIdle(AnimationPlayer& clips) {
    const auto* driver = clips.Object().GetComponentInParents<Horde::EnemyAnimationDriver>();
    if (driver == nullptr) {
        return nullptr;
    }
    // The name tested is that of the object holding the driver, which may be a parent of the one
    // that plays the clips.
    const std::string& name = driver->Object().Name();
    const bool flies = Text::ContainsIgnoreCase(name, "Corvessa") || Text::ContainsIgnoreCase(name, "Dragon");
    return flies ? clips.FindState(driver->Clips().ClipIdle) : nullptr;
}

// Tries the flier's hover clip, then an "idle" that moves, then any moving clip that is not a
// death. An idle of 0.01 seconds is passed over as a single pose.
ClipState* FindIdle(AnimationPlayer& clips) {
    const auto moves = [](const ClipState& state) { return state.Length() > ShortestIdleSeconds; };
    if (ClipState* hover = FindFliersIdle(clips)) {
        return hover;
    }
    if (ClipState* idle =
            FindFirst(&clips, [&](const ClipState& state) { return Says(state, "idle") && moves(state); })) {
        return idle;
    }
    return FindFirst(&clips, [&](const ClipState& state) { return !Says(state, "death") && moves(state); });
}

// Stops whatever was playing, then samples this clip alone at full weight. The time has to be set
// before the sampling. The speed stays at 0 afterwards so that the pose holds, which is why Loop
// sets it back to 1.
void Hold(AnimationPlayer& clips, ClipState& state, float seconds) {
    clips.Stop();
    state.Enabled = true;
    state.Weight = 1.0f;
    state.Time = seconds;
    clips.Sample();
    state.Speed = 0.0f;
}

// 2.5 seconds into a 2-second clip holds at 0.5. A clip of almost no length is held at its start,
// since a remainder by zero is not a number.
void HoldWrapped(AnimationPlayer& clips, ClipState& state, float seconds) {
    constexpr float ShortestWrappedSeconds = 0.001f;
    Hold(clips, state, state.Length() > ShortestWrappedSeconds ? std::fmod(seconds, state.Length()) : 0.0f);
}

void Loop(AnimationPlayer& clips, ClipState& state) {
    state.Wrap = Engine::ClipWrap::Loop;
    state.Speed = 1.0f;
    clips.Play(state.Name());
}

} // namespace

AnimationPlayer* ClipsOf(const Engine::SceneObject& model) {
    return model.GetComponentInChildren<AnimationPlayer>();
}

void PlayClipDeterministic(const Engine::SceneObject& model, std::string_view clipName, float normalizedTime) {
    AnimationPlayer* clips = ClipsOf(model);
    if (ClipState* state = FindExact(clips, clipName)) {
        Hold(*clips, *state, normalizedTime * state->Length());
    }
}

void PlayClipLoop(const Engine::SceneObject& model, std::string_view clipName) {
    AnimationPlayer* clips = ClipsOf(model);
    if (ClipState* state = FindExact(clips, clipName)) {
        Loop(*clips, *state);
    }
}

// Whole turns drop out, so 1.25 in a 2-second clip holds at 0.5 seconds, and 1.0 is the start
// again.
void SampleIdlePose(AnimationPlayer* clips, float normalizedTime) {
    if (ClipState* state = clips != nullptr ? FindIdle(*clips) : nullptr) {
        Hold(*clips, *state, Frac(normalizedTime) * state->Length());
    }
}

// Falls back to the first "idle" clip, of any length, when no name contains "run".
void PlayRunLoop(AnimationPlayer* clips) {
    ClipState* run = FindSaying(clips, "run");
    if (ClipState* state = run != nullptr ? run : FindSaying(clips, "idle")) {
        Loop(*clips, *state);
    }
}

std::string FindClipByKeyword(AnimationPlayer* clips, std::string_view keyword) {
    const ClipState* state = FindSaying(clips, keyword);
    return state != nullptr ? state->Name() : std::string();
}

// Clamps where SampleIdlePose wraps, so 1.0 or more holds the very end of the clip.
void SampleNamedClipNormalized(AnimationPlayer* clips, std::string_view clipName, float normalizedTime) {
    if (ClipState* state = FindNamed(clips, clipName)) {
        Hold(*clips, *state, Clamp01(normalizedTime) * state->Length());
    }
}

void SampleNamedClipAtTime(AnimationPlayer* clips, std::string_view clipName, float timeSec) {
    if (ClipState* state = FindNamed(clips, clipName)) {
        HoldWrapped(*clips, *state, timeSec);
    }
}

void SampleMatchingClipAtTime(AnimationPlayer* clips, std::string_view keyword, float timeSec) {
    ClipState* state = FindSaying(clips, keyword);
    if (state == nullptr) {
        // Any clip but a death will do here, even a single pose, as HoldWrapped copes with no
        // length. If only death clips are left, the model stays as it is.
        state = FindFirst(clips, [](const ClipState& other) { return !Says(other, "death"); });
    }
    if (state != nullptr) {
        HoldWrapped(*clips, *state, timeSec);
    }
}

} // namespace Tarnwick::Game
