#pragma once

#include "engine/animation/AnimationPlayer.h"

// Posing models for a picture. A pose is taken at once and then held. Each of these does nothing for a model without
// clips (a null player) or without a clip that fits. Words match anywhere in a clip's name, in any case.
namespace Tarnwick::Game {

/// The first clip player at or below the object, active or not. A change of skin replaces the champion's.
Engine::AnimationPlayer* ClipsOf(const Engine::SceneObject& model);

/// These two take a clip's exact name.
void PlayClipDeterministic(const Engine::SceneObject& model, std::string_view clipName, float normalizedTime);
void PlayClipLoop(const Engine::SceneObject& model, std::string_view clipName);

/// An enemy's idle clip, or failing that any but its death. The time wraps around.
void SampleIdlePose(Engine::AnimationPlayer* clips, float normalizedTime);
/// An enemy's run clip, or failing that its idle.
void PlayRunLoop(Engine::AnimationPlayer* clips);

/// Empty when there is none.
std::string FindClipByKeyword(Engine::AnimationPlayer* clips, std::string_view keyword);
/// These two take the clip of that name, or else the first that contains it. Seconds wrap around; a share is clamped.
void SampleNamedClipNormalized(Engine::AnimationPlayer* clips, std::string_view clipName, float normalizedTime);
void SampleNamedClipAtTime(Engine::AnimationPlayer* clips, std::string_view clipName, float timeSec);
/// Without a match, the first clip that is not a death.
void SampleMatchingClipAtTime(Engine::AnimationPlayer* clips, std::string_view keyword, float timeSec);

} // namespace Tarnwick::Game
