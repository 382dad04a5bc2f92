#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/sculpt/Pigment.h"

#include <string_view>
#include <vector>

// Trees and smaller growth. A pigment runs from the shaded foot or underside of a plant to its sunlit tips.

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Bake {

/// The whole plants stand on the origin. Trees are about 4.5 m tall.
Mesh Broadleaf(const Pigment& leaves, const Pigment& bark, Random& random);
Mesh Pine(const Pigment& needles, const Pigment& bark, Random& random);
Mesh Willow(const Pigment& leaves, const Pigment& bark, Random& random);
Mesh Snag(const Pigment& tips, const Pigment& bark, Random& random);
Mesh Bush(const Pigment& leaves, const Pigment& blossom, Random& random);
Mesh Toadstools(const Pigment& cap, const Pigment& stalk, Random& random);
Mesh Crystals(const Pigment& crystal, const Pigment& stone, Random& random);

/// Adds a flat, convex or star-shaped polygon as a fan about its first vertex.
void AddFan(Mesh& mesh, std::string_view material, const std::vector<Vertex>& outline);

/// A vertex for the foliage shader, which reads the gloss as freedom to sway.
Vertex Leafy(Vec3 position, Vec3 normal, Vec3 color, float sway);

} // namespace Tarnwick::Bake
