/*
 * Blends a model's clips into one pose and writes it to the bones. Each frame, `Animate` advances
 * the enabled clips, moves the fade along, samples, and stops the clips that have ended.
 * `CrossFade` merely picks a target, and `AdvanceFade` shifts the weights towards it, so `Play` is
 * a fade of no length. `_fadeTarget` and the states' clip pointers point into vectors that must
 * not change after construction.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Tarnwick::Engine {
namespace {

void Rewind(ClipState& state) {
    state.Enabled = false;
    state.Weight = 0.0f;
    state.Time = 0.0f;
}

// An enabled clip of weight 0 still advances in time, but is not sampled.
bool Contributes(const ClipState& state) {
    return state.Enabled && state.Weight > 0.0f;
}

// Played backwards, a clip ends at 0. At speed 0 it does not end, even when its time is already at
// the end.
bool HasEnded(const ClipState& state) {
    const bool pastAnEnd = state.Speed > 0.0f ? state.Time >= state.Length() : state.Speed < 0.0f && state.Time <= 0.0f;
    return state.Enabled && state.Wrap == ClipWrap::Once && pastAnEnd;
}

// A loop of 2 seconds at `Time` 5 is sampled at 1. Other clips pass their time on as it is, and
// the tracks hold their outermost keys.
float TimeInClip(const ClipState& state) {
    const float length = state.Length();
    const bool wraps = state.Wrap == ClipWrap::Loop && length > 0.0f;
    return wraps ? Repeat(state.Time, length) : state.Time;
}

} // namespace

AnimationPlayer::AnimationPlayer(SceneObject& object, Clips clips, std::span<SceneObject* const> bones)
    : Component(object), _clips(std::move(clips)), _bones(bones.size()) {
    for (const AnimationClip& clip : *_clips) {
        _states.push_back({.Clip = &clip, .Wrap = clip.Wrap});
        for (const AnimationTrack& track : clip.Tracks) {
            // `at` throws when a track names a bone that was not given, which also guards the
            // plain indexing of `bones` below.
            Bone& bone = _bones.at(track.Bone);
            // Several tracks can move one bone. Only the first records it, so `_movedBones` has no
            // duplicates.
            if (!bone.Object) {
                const Transform& transform = bones[track.Bone]->GetTransform();
                bone.Object = bones[track.Bone];
                bone.Rest = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
                _movedBones.push_back(track.Bone);
            }
        }
    }
}

ClipState* AnimationPlayer::FindState(std::string_view name) {
    const auto state = std::ranges::find(_states, name, &ClipState::Name);
    return state != _states.end() ? &*state : nullptr;
}

const ClipState* AnimationPlayer::FindState(std::string_view name) const {
    const auto state = std::ranges::find(_states, name, &ClipState::Name);
    return state != _states.end() ? &*state : nullptr;
}

bool AnimationPlayer::IsPlaying() const {
    return std::ranges::any_of(_states, &ClipState::Enabled);
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = FindState(name);
    return state != nullptr && state->Enabled;
}

void AnimationPlayer::CrossFade(std::string_view name, float seconds) {
    ClipState* target = FindState(name);
    if (target == nullptr) {
        return;
    }
    // A clip that is still fading out keeps its weight and rises again from there, so the pose
    // does not jump.
    if (!target->Enabled) {
        target->Weight = 0.0f;
    }
    // Asked before the target is enabled. With nothing to fade from, the clip takes full weight at
    // once.
    const bool hasPoseToLeave = std::ranges::any_of(_states, Contributes);
    target->Enabled = true;
    _fadeTarget = target;
    _fadeRemaining = hasPoseToLeave ? seconds : 0.0f;
    // Zero seconds finish a fade of no length here and now, so `Play` has stopped the other clips
    // when it returns. A longer fade is left unchanged by this.
    AdvanceFade(0.0f);
}

void AnimationPlayer::Stop() {
    std::ranges::for_each(_states, Rewind);
    _fadeTarget = nullptr;
}

void AnimationPlayer::Sample() {
    float totalWeight = 0.0f;
    for (const ClipState& state : _states) {
        if (Contributes(state)) {
            totalWeight += state.Weight;
            // Dividing by the running total makes the weights relative whatever their sum. Weights
            // 1, 1 and 2 give shares 1, 0.5 and 0.5, which leave the clips with 1/4, 1/4 and 1/2
            // of the pose.
            BlendIn(state, state.Weight / totalWeight);
        }
    }
    // Without a contributing clip, `Blended` is left over from an earlier call, so the bones are
    // not touched.
    if (totalWeight <= 0.0f) {
        return;
    }
    for (const std::uint32_t index : _movedBones) {
        const Bone& bone = _bones[index];
        if (SceneObject* object = bone.Object.Get()) {
            object->GetTransform().SetLocalPose(bone.Blended.Position, bone.Blended.Rotation, bone.Blended.Scale);
        }
    }
}

void AnimationPlayer::Animate() {
    const float seconds = GetTime().DeltaTime();
    for (ClipState& state : _states) {
        if (state.Enabled) {
            state.Time += seconds * state.Speed;
        }
    }
    AdvanceFade(seconds);
    // Sample before stopping, so that a clip that has just ended leaves its very last frame.
    Sample();
    StopEndedClips();
}

void AnimationPlayer::AdvanceFade(float seconds) {
    if (_fadeTarget == nullptr) {
        return;
    }
    // Tested first, so that a fade with nothing remaining does not divide by zero.
    const bool finished = seconds >= _fadeRemaining;
    // The step is a share of what remains, which makes the fade linear. Over 1 second in frames of
    // 0.25, the steps are 1/4, 1/3, 1/2 and 1, and the target's weight goes 0.25, 0.5, 0.75, 1.
    const float step = finished ? 1.0f : seconds / _fadeRemaining;
    for (ClipState& state : _states) {
        if (&state == _fadeTarget) {
            state.Weight += (1.0f - state.Weight) * step;
        } else if (finished && state.Enabled) {
            Rewind(state);
        } else {
            state.Weight *= 1.0f - step;
        }
    }
    _fadeRemaining -= seconds;
    if (finished) {
        _fadeTarget = nullptr;
    }
}

void AnimationPlayer::StopEndedClips() {
    for (ClipState& state : _states) {
        // One that is fading out holds its last frame until the fade is over, or the pose would jump.
        const bool fadingOut = _fadeTarget != nullptr && &state != _fadeTarget;
        if (HasEnded(state) && !fadingOut) {
            Rewind(state);
        }
    }
}

// The first contributing clip has a share of 1 and goes straight into `Blended`; later ones are
// sampled aside and mixed in.
void AnimationPlayer::BlendIn(const ClipState& state, float share) {
    const bool replaces = share >= 1.0f;
    const auto destination = replaces ? &Bone::Blended : &Bone::Sampled;
    for (const std::uint32_t index : _movedBones) {
        // Starting from the rest pose gives a value to properties that this clip has no track for,
        // instead of one left by another clip.
        _bones[index].*destination = _bones[index].Rest;
    }
    const float time = TimeInClip(state);
    for (const AnimationTrack& track : state.Clip->Tracks) {
        track.Sample(time, _bones[track.Bone].*destination);
    }
    if (replaces) {
        return;
    }
    for (const std::uint32_t index : _movedBones) {
        BonePose& blended = _bones[index].Blended;
        const BonePose& sampled = _bones[index].Sampled;
        // Opposite signs can stand for nearly the same rotation and would cancel out in the sum,
        // so one side is flipped.
        const float side = glm::dot(blended.Rotation, sampled.Rotation) < 0.0f ? -1.0f : 1.0f;
        blended.Position = glm::mix(blended.Position, sampled.Position, share);
        blended.Rotation = glm::normalize(blended.Rotation * (1.0f - share) + sampled.Rotation * (share * side));
        blended.Scale = glm::mix(blended.Scale, sampled.Scale, share);
    }
}

} // namespace Tarnwick::Engine
