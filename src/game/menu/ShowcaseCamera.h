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
    ShowcaseCamera(Engine::Camera* camera, Vec3 champion, Vec2 framingOffset);

    void Follow(Vec3 champion, float dt);
    /// Metres from the champion to the middle of the picture, in screen directions. The camera eases to it.
    void SetFramingOffset(Vec2 offset) { _screenFocusBias = offset; }
    void SetEnabled(bool enabled) const;

private:
    void ApplyPose() const;
    Vec3 FocusFor(Vec3 champion) const;

    Engine::Camera* _camera;
    Vec2 _screenFocusBias;
    Vec3 _focus;
};

} // namespace Tarnwick::Game
