#pragma once

#include "benchmark/ArenaSet.h"

#include <cstdint>
#include <string_view>

// What the two showcases of the champion's skins share: the skins they show, the order they switch through, the empty
// and lit plaza they are shown on, and how they read the heap.
namespace Tarnwick::Game {

class BenchmarkRun;

/// In the order they are shown.
inline constexpr std::string_view ShowcaseSkins[] = {
    "zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris", "zarn_jubbleton_party",
};
/// Ends on the baseline, whose theme is the built-in one, so that what the others loaded should all be gone by the
/// last sample.
inline constexpr std::string_view SkinSwitchSequence[] = {
    "zarn_solvarren", "zarn_halcyra", "zarn_noctaris", "zarn_jubbleton_party", "zarn_classic",
};
inline constexpr int SkinSwitchCycles = 2;
/// He faces the cameras, which all look roughly north.
inline constexpr float SkinChampionYaw = 180.0f;

/// The world held still at `phaseSeconds` with its local lights frozen there, the actors held, the HUD, the enemies
/// and the fog of war gone, and the clear day's light.
void PrepareEmptyPlazaForSkins(BenchmarkRun& run, const ArenaSet& arena, float phaseSeconds);

/// The heap is all there is: nothing is collected, and the engine allocates from the same heap.
std::int64_t HeapBytes();

} // namespace Tarnwick::Game
