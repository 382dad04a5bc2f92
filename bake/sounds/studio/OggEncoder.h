#pragma once

#include "bake/sounds/studio/Wave.h"

#include <span>
#include <string>

namespace Tarnwick::Bake::Sounds {

/// The bytes of an Ogg Vorbis file; the same channels always give the same bytes. `quality` runs from 0 to 1.
std::string EncodeOgg(std::span<const Wave> channels, double quality);

} // namespace Tarnwick::Bake::Sounds
