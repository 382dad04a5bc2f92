#pragma once

#include "bake/sounds/studio/Wave.h"

namespace Tarnwick::Bake::Sounds {

/// The reverberation alone, at no particular level, of a space where sound takes `seconds` to fall by 60 dB.
Stereo Reverberate(const Wave& dry, double seconds);

} // namespace Tarnwick::Bake::Sounds
