/*
 * Reads, writes and updates the player's saved record; text that does not parse becomes a fresh
 * record instead of an error.
 */
#include "persistence/PlayerStatsData.h"

#include "base/Math.h"

namespace Tarnwick::Persistence {

PlayerStatsData PlayerStatsData::FromJsonOrDefault(std::string_view json) {
    const Result<PlayerStatsData> parsed = ParseRecord<PlayerStatsData>(json);
    return parsed ? *parsed : PlayerStatsData();
}

std::string PlayerStatsData::ToJson() const {
    return Tarnwick::ToJson(*this).ToText();
}

void PlayerStatsData::RecordRun(int waveReached, int kills, float durationSeconds) {
    TotalKills = SaturatingAdd(TotalKills, std::max(kills, 0));
    TotalRuns = SaturatingAdd(TotalRuns, 1);
    // A tie keeps the earlier run's time, and the duration changes only along with the best wave.
    if (waveReached > BestWave) {
        BestWave = waveReached;
        BestRunDurationSeconds = durationSeconds;
    }
}

} // namespace Tarnwick::Persistence
