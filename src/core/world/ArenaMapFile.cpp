/*
 * Writes a map as JSON text and reads it back, with StoredMap as the form in between. Pack copies
 * the map into it and encodes the grid's arrays as strings; ArenaMapFromText parses the record,
 * has UnpackGrid decode and check each array, and only then builds the map. A new field of the map
 * needs a place in the stored struct, its Fields list, Pack and the way back, or it is lost
 * without an error.
 */
#include "core/world/ArenaMapFile.h"

#include "base/Record.h"
#include "core/world/GridArrayCodec.h"

#include <cmath>

namespace Tarnwick::Core {

namespace {

// The stored records mirror the map's own, which keeps JSON out of a header that most of the game includes.

struct StoredObstacle : CircleObstacle {
    void Fields(auto& field) { TARNWICK_FIELDS(field, Label, Center, Radius); }
};

struct StoredBrush : BrushZone {
    void Fields(auto& field) { TARNWICK_FIELDS(field, Id, Label, Center, Radius, Start, End, HalfWidth); }
};

// The grid's dimensions stay plain numbers, while each array becomes one encoded string.
// UnpackGrid turns them back.
struct StoredGrid {
    int Resolution = 0;
    float MinX = 0.0f;
    float MinZ = 0.0f;
    float Span = 0.0f;
    std::string Walkable;
    std::string HeightY;
    std::string WallTopY;
    std::string WallClearance;
    std::string WallNormal;
    std::string BrushId;
    std::string IsWater;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, Resolution, MinX, MinZ, Span, Walkable, HeightY, WallTopY, WallClearance, WallNormal,
                        BrushId, IsWater);
    }
};

struct StoredMap {
    float HalfExtent = 0.0f;
    Vec2 FountainCenter{};
    float FountainRadius = 0.0f;
    std::vector<Vec2> SpawnPortals;
    std::vector<StoredObstacle> Obstacles;
    std::vector<Vec2> BlastConeSpots;
    std::vector<StoredBrush> Brushes;
    StoredGrid NavGrid;

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, HalfExtent, FountainCenter, FountainRadius, SpawnPortals, Obstacles, BlastConeSpots,
                        Brushes, NavGrid);
    }
};

// Works both ways between a map record and its stored twin. The twin derives from the record and
// adds no data, so going back to the base drops nothing.
template <typename To, typename From>
std::vector<To> ConvertAll(const std::vector<From>& items) {
    std::vector<To> converted;
    converted.reserve(items.size());
    for (const From& item : items) {
        converted.push_back(To{item});
    }
    return converted;
}

// Also called on a default map, to supply the values for fields that a text leaves out.
StoredMap Pack(const ArenaMapData& map) {
    using GridArrayCodec::Encode;
    const QuarnNavGridData& grid = map.NavGrid;
    return {
        .HalfExtent = map.HalfExtent,
        .FountainCenter = map.FountainCenter,
        .FountainRadius = map.FountainRadius,
        .SpawnPortals = map.SpawnPortals,
        .Obstacles = ConvertAll<StoredObstacle>(map.Obstacles),
        .BlastConeSpots = map.BlastConeSpots,
        .Brushes = ConvertAll<StoredBrush>(map.Brushes),
        .NavGrid =
            {
                .Resolution = grid.Resolution,
                .MinX = grid.MinX,
                .MinZ = grid.MinZ,
                .Span = grid.Span,
                .Walkable = Encode(grid.Walkable),
                .HeightY = Encode(grid.HeightY),
                .WallTopY = Encode(grid.WallTopY),
                .WallClearance = Encode(grid.WallClearance),
                .WallNormal = Encode(grid.WallNormal),
                .BrushId = Encode(grid.BrushId),
                .IsWater = Encode(grid.IsWater),
            },
    };
}

// Refuses NaN and infinity, in either part of a vector. Whole numbers always pass.
template <typename T>
bool IsSound(T value) {
    if constexpr (std::is_same_v<T, Vec2>) {
        return IsFinite(value);
    } else {
        return std::isfinite(value);
    }
}

/// An array may be left out, but one that is there must be whole.
template <typename T>
bool UnpackArray(std::string_view text, const QuarnNavGridData& grid, std::vector<T>& array) {
    auto decoded = GridArrayCodec::Decode<T>(text);
    // The order matters: the array may be looked at only once decoding has succeeded. The target
    // is written after all three tests, so a failure leaves it untouched.
    if (!decoded || !(decoded->empty() || grid.Covers(*decoded)) || !std::ranges::all_of(*decoded, IsSound<T>)) {
        return false;
    }
    array = std::move(*decoded);
    return true;
}

std::optional<QuarnNavGridData> UnpackGrid(const StoredGrid& stored) {
    QuarnNavGridData grid;
    // The dimensions come first, because UnpackArray asks this grid whether an array covers it.
    grid.Resolution = stored.Resolution;
    grid.MinX = stored.MinX;
    grid.MinZ = stored.MinZ;
    grid.Span = stored.Span;
    const bool whole =
        UnpackArray(stored.Walkable, grid, grid.Walkable) && UnpackArray(stored.HeightY, grid, grid.HeightY) &&
        UnpackArray(stored.WallTopY, grid, grid.WallTopY) &&
        UnpackArray(stored.WallClearance, grid, grid.WallClearance) &&
        UnpackArray(stored.WallNormal, grid, grid.WallNormal) && UnpackArray(stored.BrushId, grid, grid.BrushId) &&
        UnpackArray(stored.IsWater, grid, grid.IsWater);
    // The tests stop at the first damaged array, and the half-filled grid is then dropped as a
    // whole.
    return whole ? std::optional(std::move(grid)) : std::nullopt;
}

} // namespace

std::string ArenaMapToText(const ArenaMapData& map) {
    return ToJson(Pack(map)).ToText();
}

Result<ArenaMapData> ArenaMapFromText(std::string_view text) {
    // The packed default map is the starting point, so a text without HalfExtent gives 65, as in
    // ArenaMapData, and not the 0 of a blank StoredMap.
    const Result<StoredMap> stored = ParseRecord(text, Pack(ArenaMapData{}));
    if (!stored) {
        return Failure{stored.Reason()};
    }
    // Text that parses as a record can still hold a damaged array, so this is a second way to
    // fail.
    auto grid = UnpackGrid(stored->NavGrid);
    if (!grid) {
        return Failure{"an array of NavGrid is damaged"};
    }
    return ArenaMapData{
        .HalfExtent = stored->HalfExtent,
        .FountainCenter = stored->FountainCenter,
        .FountainRadius = stored->FountainRadius,
        .SpawnPortals = stored->SpawnPortals,
        .Obstacles = ConvertAll<CircleObstacle>(stored->Obstacles),
        .BlastConeSpots = stored->BlastConeSpots,
        .Brushes = ConvertAll<BrushZone>(stored->Brushes),
        .NavGrid = std::move(*grid),
    };
}

} // namespace Tarnwick::Core
