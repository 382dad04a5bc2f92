#pragma once

#include <functional>
#include <memory>
#include <span>

namespace Tarnwick::Engine {

class Scene;
class SceneObject;
struct Template;

/// Uploads what the plans draw, and has the driver finish every shader that they use with the frame's own target and
/// state, by drawing two copies of each once in front of the main camera, which in that frame draws the rest of the
/// scene too, in view or not. That frame is drawn over before it is shown, and the copies are gone by the end of this
/// one. Does nothing when nothing is drawn or there is no main camera.
void DrawAhead(Scene& scene, std::span<const std::shared_ptr<const Template>> plans);
/// The same for what `build` puts under the stage, which stands in view on the camera's line of sight, and for what it
/// shows on the canvas or elsewhere in the scene: the caller hides that again before the frame is drawn. False, and
/// `build` is not called, when nothing is drawn.
bool DrawAhead(Scene& scene, const std::function<void(SceneObject& stage)>& build);

} // namespace Tarnwick::Engine
