#pragma once

#include "bake/sounds/music/Score.h"

namespace Tarnwick::Bake::Sounds {

struct Performance {
    /// Its last sample runs into the loop's first. Empty when the score has no intro.
    Stereo Intro;
    /// Its last sample runs into its first.
    Stereo Loop;
};

/// Plays, mixes and masters a score.
Performance Perform(Job& job, const Score& score);

} // namespace Tarnwick::Bake::Sounds
