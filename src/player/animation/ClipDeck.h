#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "skins/SkinAnimationClipMap.h"

namespace Tarnwick::Engine {
class AnimationPlayer;
class SceneObject;
struct ClipState;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

/// How one clip is played.
struct ClipCue {
    std::string_view Clip; ///< its canonical name
    float Fade = 0.0f;     ///< seconds
    float Speed = 1.0f;
    float Lock = 0.0f; ///< seconds for which it keeps locomotion out
    Engine::ClipWrap Wrap = Engine::ClipWrap::Once;
};

/// One model's clips under their canonical names. A clip that the model lacks, or a model that has gone, plays nothing.
class ClipDeck {
public:
    ClipDeck() = default;
    /// Takes the first animation player below `root`. The profile supplies aliases, and may be null.
    ClipDeck(const Engine::SceneObject& root, Core::Skins::VisualProfileRef profile);

    bool HasPlayer() const { return static_cast<bool>(_player); }
    bool IsPlaying() const;
    const Core::Skins::SkinAnimationClipMap& Map() const { return _map; }
    /// Null when the model has no such clip.
    Engine::ClipState* Find(std::string_view canonicalName) const;

    /// Fades to the clip, from `startTime` seconds into it.
    bool Restart(const ClipCue& cue, float startTime = 0.0f);
    /// Fades to a looping clip. The loop that is playing already only takes the new speed.
    bool KeepLooping(const ClipCue& cue);
    /// Makes the next `KeepLooping` fade in, whatever it names.
    void ForgetLoop() { _currentLoop = nullptr; }
    /// Poses the bones now, rather than later in the frame.
    void Sample();

private:
    void FadeTo(Engine::ClipState& state, const ClipCue& cue);

    Engine::Handle<Engine::AnimationPlayer> _player;
    Core::Skins::SkinAnimationClipMap _map;
    const Engine::ClipState* _currentLoop = nullptr; ///< only ever compared
};

} // namespace Tarnwick::Player
