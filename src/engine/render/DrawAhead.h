#pragma once

#include <memory>
#include <span>

namespace Tarnwick::Engine {

class Scene;
struct Template;

/// Uploads what the plans draw, and has the driver finish every shader that they use with the frame's own target and
/// state, by drawing two copies of each once in front of the main camera. That frame is drawn over before it is shown,
/// and the copies are gone by the end of this one. Does nothing when nothing is drawn or there is no main camera.
void DrawAhead(Scene& scene, std::span<const std::shared_ptr<const Template>> plans);

} // namespace Tarnwick::Engine
