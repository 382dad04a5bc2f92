#pragma once

#include <memory>

namespace Tarnwick::Core {
struct ArenaMapData;
}

namespace Tarnwick::Engine {
class AssetStore;
}

namespace Tarnwick::Game {

void AddArenaMapLoader(Engine::AssetStore& assets);

/// The arena's map; without it, the small built-in layout. A map that has no blast cones counts as unfinished, and
/// gets the built-in layout over it.
std::shared_ptr<const Core::ArenaMapData> LoadArenaMap(Engine::AssetStore& assets);

} // namespace Tarnwick::Game
