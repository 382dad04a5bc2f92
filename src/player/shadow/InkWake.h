#pragma once

#include "base/Vector.h"
#include "engine/scene/Handle.h"

namespace Tarnwick::Engine {
class ParticleSystem;
class SceneObject;
} // namespace Tarnwick::Engine

namespace Tarnwick::Player {

struct ShadowDress;

/// The blots of ink that the shadow throws back while the champion runs.
class InkWake {
public:
    explicit InkWake(Engine::SceneObject& champion);

    /// Blots start from the model's tail; without one, from the champion's feet.
    void MountOn(Engine::SceneObject& modelRoot);
    void Tick(float dt, bool grounded, const ShadowDress& dress);
    /// Removes the blots, and forgets how far the champion has come.
    void Clear();

private:
    void EmitBlot(Vec3 heading, const ShadowDress& dress);

    Engine::SceneObject& _champion;
    Engine::ParticleSystem& _blots;
    Engine::Handle<Engine::SceneObject> _anchor;
    Vec3 _lastPosition;
    float _blotsOwed = 0.0f;
};

} // namespace Tarnwick::Player
