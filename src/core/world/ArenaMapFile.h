#pragma once

#include "base/Result.h"
#include "core/world/ArenaMapData.h"

#include <string>
#include <string_view>

namespace Tarnwick::Core {

/// The asset that holds the real arena.
inline constexpr std::string_view DefaultArenaMapName = "DefaultArenaMapData";

/// The stored form of a map: a JSON record with the fields of ArenaMapData, the grid's arrays packed into strings
/// (see GridArrayCodec.h). Nothing is lost: the map reads back bit for bit.
std::string ArenaMapToText(const ArenaMapData& map);

/// Fails when the text is damaged. Fields that it leaves out keep their defaults.
Result<ArenaMapData> ArenaMapFromText(std::string_view text);

} // namespace Tarnwick::Core
