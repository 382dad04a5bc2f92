#pragma once

#include <span>
#include <string_view>

namespace Tarnwick::Audio {

/// A cue takes a busy voice only from a cue of a lower priority.
enum class CuePriority { Crowd, Combat, Important, Milestone };

/// How one cue sits in the mix. The defaults are those of a cue that has no row in the table.
struct CueMixProfile {
    float BaseGain = 0.75f;
    float MinGapSec = 0.06f;
    int MaxPerWindow = 2;
    float WindowSec = 0.15f;
    /// The pitch is 1 give or take this.
    float PitchSpread = 0.06f;
    CuePriority Priority = CuePriority::Combat;
    bool DuckUnderVoice = true;
    /// Plays in quick succession climb in pitch.
    bool ComboPitch = false;
};

struct MixTableRow {
    std::string_view CueId;
    CueMixProfile Profile;
};

std::span<const MixTableRow> MixTable();

/// Ignores case.
const CueMixProfile& MixProfileFor(std::string_view cueId);

} // namespace Tarnwick::Audio
