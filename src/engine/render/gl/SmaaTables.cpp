#include "engine/render/gl/SmaaTables.h"

#include "base/Math.h"

#include <algorithm>
#include <optional>

namespace Tarnwick::Engine::SmaaTables {

namespace {

constexpr int BytesPerTexel = 4;

/// What one bilinear fetch says of the two pixels that it covers.
struct PairOfPixels {
    bool HasEdge[2]; ///< nearer, farther
    bool TurnsUp[2]; ///< a crossing edge at the pixel's start on this side of the edge
    bool TurnsDown[2];
};

/// The bits behind a channel's value, or nothing for a value that no fetch can give.
std::optional<std::array<bool, 4>> Unpack(int column) {
    std::array<bool, 4> bits{};
    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        bits[bit] = column >= SearchWeights[bit];
        column -= bits[bit] ? SearchWeights[bit] : 0;
    }
    return column == 0 ? std::optional(bits) : std::nullopt;
}

struct SearchStep {
    int Advance = 2; ///< pixels of the pair that the edge runs past
    int Turn = 0;
    bool HasEnded = false;
};

/// Forwards, a pixel's crossing edge lies at its start and so ends the run before it; backwards it lies at the far
/// side, and a pixel must carry the edge before its crossing counts.
SearchStep Follow(const PairOfPixels& pair, bool isForwards) {
    for (int pixel = 0; pixel < 2; ++pixel) {
        const int turn = (pair.TurnsUp[pixel] ? 1 : 0) - (pair.TurnsDown[pixel] ? 1 : 0);
        const bool crosses = pair.TurnsUp[pixel] || pair.TurnsDown[pixel];
        if (isForwards && (crosses || !pair.HasEdge[pixel])) {
            return {pixel, crosses ? turn : 0, true};
        }
        if (!isForwards && !pair.HasEdge[pixel]) {
            return {pixel - 1, 0, true};
        }
        if (!isForwards && crosses) {
            return {pixel, turn, true};
        }
    }
    return {};
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255.0f));
}

} // namespace

std::vector<std::uint8_t> SearchTable() {
    std::vector<std::uint8_t> table(static_cast<std::size_t>(SearchTableWidth * SearchTableHeight * BytesPerTexel));
    for (int crossing = 0; crossing <= SearchSteps; ++crossing) {
        for (int edge = 0; edge <= SearchSteps; ++edge) {
            const auto crossingBits = Unpack(crossing);
            const auto edgeBits = Unpack(edge);
            if (!crossingBits || !edgeBits) {
                continue;
            }
            // The edge channel's last two bits belong to the row across, where some other edge may lie.
            const PairOfPixels pair{{(*edgeBits)[0], (*edgeBits)[1]},
                                    {(*crossingBits)[0], (*crossingBits)[1]},
                                    {(*crossingBits)[2], (*crossingBits)[3]}};
            for (const bool isForwards : {false, true}) {
                const SearchStep step = Follow(pair, isForwards);
                const int column = edge + (isForwards ? SearchSteps + 1 : 0);
                std::uint8_t* texel =
                    &table[(static_cast<std::size_t>(crossing) * SearchTableWidth + column) * BytesPerTexel];
                texel[0] = Byte(static_cast<float>(step.Advance + 1) / 3.0f);
                texel[1] = Byte(static_cast<float>(step.Turn + 1) / 2.0f);
                texel[2] = step.HasEnded ? UINT8_MAX : 0;
                texel[3] = UINT8_MAX;
            }
        }
    }
    return table;
}

float AreaFromEnd(float end, float middle) {
    // The line rises half a pixel from the edge at the end, and meets the edge at the middle.
    const float to = std::min(end + 1.0f, middle);
    return std::max(to - end, 0.0f) * 0.5f * (1.0f - 0.5f * (end + to) / middle);
}

std::vector<std::uint8_t> AreaTable() {
    std::vector<std::uint8_t> table(static_cast<std::size_t>(AreaTableSize * AreaTableSize * BytesPerTexel));
    for (int ahead = 0; ahead < AreaTableSize; ++ahead) {
        for (int behind = 0; behind < AreaTableSize; ++behind) {
            const float middle = 0.5f * static_cast<float>(behind + ahead + 1);
            std::uint8_t* texel = &table[(static_cast<std::size_t>(ahead) * AreaTableSize + behind) * BytesPerTexel];
            texel[0] = Byte(2.0f * AreaFromEnd(static_cast<float>(behind), middle));
            texel[1] = Byte(2.0f * AreaFromEnd(static_cast<float>(ahead), middle));
            texel[3] = UINT8_MAX;
        }
    }
    return table;
}

} // namespace Tarnwick::Engine::SmaaTables
