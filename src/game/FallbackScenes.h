#pragma once

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Game {

/// Replaces each scene whose file is missing or damaged with a camera and a sun, around which the scene's
/// root component builds the rest.
void StandInForMissingScenes(Engine::AssetStore& assets);

} // namespace Tarnwick::Game
