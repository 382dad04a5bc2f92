#pragma once

#include "engine/scene/Transform.h"

#include <functional>

namespace Tarnwick::VFX {

/// The ground that the camera looks at, and how far it is zoomed out.
struct ViewFocus {
    Vec2 Ground{};
    float Zoom = 1.0f;

    /// What areas around the focus grow by. Zooming in does not shrink them.
    float AreaScale() const { return std::max(1.0f, Zoom); }
};

/// Asked every frame, and never empty.
using ViewFocusSource = std::function<ViewFocus()>;

/// For a scene without a camera rig. `target` must last as long as the source is asked.
inline ViewFocusSource FocusOn(const Engine::Transform& target) {
    return [&target] { return ViewFocus{.Ground = ToGround(target.Position())}; };
}

} // namespace Tarnwick::VFX
