#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/sculpt/Pigment.h"

// What stands at the layout's fixtures. Each faces +z with its foot at the origin, and fills the circle that it blocks.

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Bake {

class Job;

/// A side's colours.
struct Livery {
    Pigment Stone;
    Pigment DarkStone;
    Pigment Cloth;
    Pigment Crystal;
};

inline constexpr Livery BlueLivery{Matte(0x8C98B4).To(0xB0BCD0), Matte(0x4C5880).To(0x64749C),
                                   Matte(0x24489C).To(0x3C70D0), Glowing(0x1C54D8).To(0x88E8FF)};
inline constexpr Livery RedLivery{Matte(0xA8908C).To(0xC8B0A0), Matte(0x684450).To(0x885C60),
                                  Matte(0x8C1C28).To(0xCC3834), Glowing(0xC01430).To(0xFF8C68)};

Mesh Turret(const Livery& livery);
Mesh Inhibitor(const Livery& livery);
Mesh Nexus(const Livery& livery);
Mesh Obelisk(const Livery& livery);
Mesh Brazier(const Livery& livery);
Mesh OwlStatue(Job& job, const Livery& livery);

Mesh Waylamp(Random& random);
Mesh Shrine(Random& random);
Mesh Menhir(Random& random);
/// A broad slab where the river is waded, wide enough to hide a champion behind it.
Mesh FordStone(Random& random);
Mesh Bonfire(Random& random);
Mesh DragonPyre(Random& random);
Mesh VoidShards(Random& random);
Mesh GlowStones(Random& random);

/// About a metre tall.
Mesh Flame();

} // namespace Tarnwick::Bake
