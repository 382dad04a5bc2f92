#pragma once

#include "bake/driver/Image.h"

namespace Tarnwick::Bake {

struct CardSky;
struct Mesh;

/// The gallery's card, three by four. The gallery shows the middle square, and its name plate covers the legs.
Image SkinCard(const Mesh& posed, const CardSky& sky);

/// Head and shoulders, cut to a circle.
Image RoundPortrait(const Mesh& posed, const CardSky& sky);

} // namespace Tarnwick::Bake
