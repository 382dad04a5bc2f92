#pragma once

#include "base/Vector.h"

namespace Tarnwick::Engine {
class Camera;
}

namespace Tarnwick::Game {

/// Trails the champion from a fixed angle, with him right of the middle: in the window of the menu's arch.
class ShowcaseCamera {
public:
    /// Starts on the champion's ground point. Without a camera it does nothing.
    ShowcaseCamera(Engine::Camera* camera, Vec3 champion);

    void Follow(Vec3 champion, float dt);
    void SetEnabled(bool enabled) const;

private:
    void ApplyPose() const;

    Engine::Camera* _camera;
    Vec3 _focus;
};

} // namespace Tarnwick::Game
