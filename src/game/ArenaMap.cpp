/*
 * Registers how a JSON file becomes map data, and hands out either the stored map or a copy filled
 * with the built-in layout.
 */
#include "game/ArenaMap.h"

#include "core/world/ArenaMapData.h"
#include "core/world/ArenaMapFile.h"
#include "engine/assets/AssetStore.h"

namespace Tarnwick::Game {

void AddArenaMapLoader(Engine::AssetStore& assets) {
    assets.AddLoader<Core::ArenaMapData>(".json", [](const Engine::AssetFile& file) {
        Result<Core::ArenaMapData> map = Core::ArenaMapFromText(file.Bytes);
        // A parse failure leaves the loader as an AssetError that carries the parser's reason.
        if (!map) {
            throw Engine::AssetError(map.Reason());
        }
        return std::make_shared<Core::ArenaMapData>(std::move(*map));
    });
}

std::shared_ptr<const Core::ArenaMapData> LoadArenaMap(Engine::AssetStore& assets) {
    const auto stored = assets.Load<Core::ArenaMapData>(Core::DefaultArenaMapName);
    if (stored && !stored->BlastConeSpots.empty()) {
        return stored;
    }
    // The layout goes into a copy, so the map held by the store stays as it was loaded.
    const auto map = std::make_shared<Core::ArenaMapData>(stored ? *stored : Core::ArenaMapData());
    map->InitializeDefaultQuarnLayout();
    return map;
}

} // namespace Tarnwick::Game
