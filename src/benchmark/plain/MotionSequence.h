#pragma once

#include "engine/scene/Routine.h"

#include <span>

namespace Tarnwick::Engine {
class SceneObject;
}

namespace Tarnwick::Game {

class ArenaSet;
class BenchmarkRun;

/// Sends the champion and the cast's views along fixed paths, in live time, and takes three stills in a row, which show
/// what shimmers or smears. When the options ask for a video, every frame is saved too.
Engine::Routine CaptureMotionSequence(BenchmarkRun& run, const ArenaSet& arena,
                                      std::span<Engine::SceneObject* const> cast);

} // namespace Tarnwick::Game
