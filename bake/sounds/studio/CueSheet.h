#pragma once

#include "bake/sounds/studio/Layers.h"
#include "bake/sounds/studio/Throat.h"

#include <span>
#include <string>

namespace Tarnwick::Bake::Sounds {

// Clips of a kind are all equally loud, in LUFS; the game's mix table sets them against each other.
constexpr double CueLoudness = -14.0;
constexpr double VoiceLoudness = -15.0;

struct Cue {
    std::string_view Name;
    Wave (*Record)(Take& take);
    /// The game has only ten voices for cues, so a tail is cut off here.
    double LongestSeconds;
    int Variants = 1;
};

/// What a skin does to a cue after it is recorded.
using Treatment = Wave (*)(Take& take, const Wave& sound);

/// Masters a clip and writes it at a resource path.
void WriteClip(Job& job, std::string_view path, const Wave& sound, double loudness);
void WriteStereo(Job& job, std::string_view path, const Stereo& sound, double quality);

/// The resource path of one variant: "Audio/SFX/sfx_dash_02".
std::string ClipPath(std::string_view folder, std::string_view name, int variant);

void BakeCues(Job& job, std::span<const Cue> cues, std::string_view folder = "Audio/SFX",
              Treatment treatment = nullptr);

} // namespace Tarnwick::Bake::Sounds
