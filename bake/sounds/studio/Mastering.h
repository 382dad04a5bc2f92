#pragma once

#include "bake/sounds/studio/Wave.h"

namespace Tarnwick::Bake::Sounds {

/// In LUFS, over the whole length but for its silences.
double Loudness(const Stereo& sound);

/// Trims and fades a one-shot, and brings its loudest tenth of a second to `loudness` (LUFS) without clipping.
Wave MasterClip(const Wave& raw, double loudness);

/// Applies `gain` and holds the peaks down.
Stereo Limit(Stereo sound, double gain);
/// The same for a loop, whose end stays joined to its start.
Stereo LimitLoop(const Stereo& loop, double gain);

} // namespace Tarnwick::Bake::Sounds
