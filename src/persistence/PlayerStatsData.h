#pragma once

#include "base/Record.h"

#include <string_view>

namespace Tarnwick::Persistence {

/// The player's lifetime record, as it is saved.
struct PlayerStatsData {
    int BestWave = 0;
    int TotalKills = 0;
    int TotalRuns = 0;
    float BestRunDurationSeconds = 0.0f; ///< of the first run that reached `BestWave`

    void Fields(auto& field) { TARNWICK_FIELDS(field, BestWave, TotalKills, TotalRuns, BestRunDurationSeconds); }
    bool operator==(const PlayerStatsData&) const = default;

    /// Any text that is no JSON object gives a new record.
    static PlayerStatsData FromJsonOrDefault(std::string_view json);
    std::string ToJson() const;

    /// The totals saturate.
    void RecordRun(int waveReached, int kills, float durationSeconds);
};

} // namespace Tarnwick::Persistence
