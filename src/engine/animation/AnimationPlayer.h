#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>

namespace Tarnwick::Engine {

/// One player's progress through one clip. All of it may be written from outside.
struct ClipState {
    const AnimationClip* Clip = nullptr;
    ClipWrap Wrap = ClipWrap::Once;
    /// Seconds into the clip. It runs on past the end of one that loops or holds.
    float Time = 0.0f;
    /// At 0 the clip holds its pose.
    float Speed = 1.0f;
    /// Its share of the pose, relative to the other enabled clips.
    float Weight = 0.0f;
    bool Enabled = false;

    const std::string& Name() const { return Clip->Name; }
    float Length() const { return Clip->Length; }
};

/// Plays a model's named clips on its bones, on scaled time. The bones are ordinary transforms, posed between
/// `Update` and `LateUpdate`, so a `LateUpdate` can bend the pose. Disabling the player freezes it.
/// Names are exact; asking for a clip that the model lacks does nothing.
class AnimationPlayer final : public Component {
public:
    using Clips = std::shared_ptr<const std::vector<AnimationClip>>;

    /// `bones` are what the clips' tracks index; the poses they have now are their rest poses.
    AnimationPlayer(SceneObject& object, Clips clips, std::span<SceneObject* const> bones);

    /// In the model's order. They stay where they are for the player's life.
    std::span<ClipState> States() { return _states; }
    std::span<const ClipState> States() const { return _states; }
    ClipState* FindState(std::string_view name);
    const ClipState* FindState(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindState(name) != nullptr; }

    bool IsPlaying() const;
    /// True while it fades out too; false once a `Once` clip has ended.
    bool IsPlaying(std::string_view name) const;

    /// Switches to the clip at once, stopping the others.
    void Play(std::string_view name) { CrossFade(name, 0.0f); }
    /// Fades the clip in and all others out. The clip goes on from its state's `Time`: set that to 0 to restart it.
    void CrossFade(std::string_view name, float seconds);
    /// Stops and rewinds every clip. The bones stay as they are.
    void Stop();
    /// Poses the bones from the states as they stand, whether or not the player is enabled.
    void Sample();

private:
    struct Bone {
        Handle<SceneObject> Object;
        BonePose Rest;
        /// Scratch space for `Sample`.
        BonePose Sampled;
        BonePose Blended;
    };

    void Animate() override;
    void AdvanceFade(float seconds);
    void StopEndedClips();
    void BlendIn(const ClipState& state, float share);

    Clips _clips;
    std::vector<ClipState> _states;
    std::vector<Bone> _bones;
    /// The bones that some clip moves.
    std::vector<std::uint32_t> _movedBones;
    ClipState* _fadeTarget = nullptr;
    float _fadeRemaining = 0.0f;
};

} // namespace Tarnwick::Engine
