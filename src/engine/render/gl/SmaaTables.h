#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Tarnwick::Engine {

/// The look-up tables of the morphological anti-aliasing, made here rather than shipped. Both are RGBA bytes, row by
/// row from the bottom, as a texture takes them.
namespace SmaaTables {

/// The longest run, in pixels, that an edge is followed.
inline constexpr int LongestSearch = 32;

/// One bilinear fetch of the edge picture reads two pixels along an edge and the rows either side of it, each bit of
/// the four texels with its own weight: 21/32 for the pixel nearer the start, 7/32 for the farther, and 3/32 and 1/32
/// for the two across the edge. A channel's value times `SearchSteps` is therefore an exact column of the search table.
inline constexpr int SearchSteps = 32;
inline constexpr std::array<int, 4> SearchWeights{21, 7, 3, 1};

/// `SearchSteps + 1` columns by the edge channel and as many rows by the crossing channel, for following an edge
/// backwards, then as many columns again for forwards. Each entry is r: (the pixels of the pair that the edge still
/// runs past, -1 to 2, plus 1) / 3; g: (1 if it then turns into this pixel's side, -1 across, 0 for neither, plus 1)
/// / 2; b: 1 once the edge has ended, 0 while it goes on.
std::vector<std::uint8_t> SearchTable();
inline constexpr int SearchTableWidth = 2 * (SearchSteps + 1);
inline constexpr int SearchTableHeight = SearchSteps + 1;

/// By the run behind the pixel (column) and ahead of it (row), 0 to `LongestSearch`: r and g are twice the area that
/// the line from each end cuts off the pixel, should that end turn.
std::vector<std::uint8_t> AreaTable();
inline constexpr int AreaTableSize = LongestSearch + 1;

/// The area that the line from an end `end` pixels away cuts off this pixel, when the runs either side meet
/// `middle` pixels from that end.
float AreaFromEnd(float end, float middle);

} // namespace SmaaTables
} // namespace Tarnwick::Engine
