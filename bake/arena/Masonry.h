#pragma once

#include "bake/arena/Materials.h"
#include "bake/studio/Mesh.h"
#include "bake/studio/sculpt/Pigment.h"

#include <vector>

// Hard-edged solids, built straight from polygons. There are thousands of them in the arena, and sculpting would give
// softer corners for more triangles.

namespace Tarnwick {
class Random;
}

namespace Tarnwick::Bake {

/// A closed loop of vertices, clockwise from above.
using Loop = std::vector<Vertex>;

/// Skins loops of equal length, from the lowest up, and closes the last. Normals are worked out here.
void Loft(Mesh& mesh, const std::vector<Loop>& loops, std::string_view material = Materials::Stone);

/// A vertex in the pigment, `along` of the way from its root to its tip.
Vertex Painted(Vec3 position, const Pigment& pigment, float along, float faceting = 1.0f);

struct Hoop {
    float Radius;
    float Height;
};

/// An outline turned about the vertical, with a flat face to the front. The pigment's gradient climbs it.
Mesh Turned(const std::vector<Hoop>& outline, int sides, const Pigment& pigment, float faceting = 1.0f);
/// A box with bevelled edges, standing on y = 0.
Mesh Ashlar(Vec3 size, const Pigment& pigment);
/// A crystal, pointed at both ends, standing on its lower point.
Mesh Gem(float radius, float height, const Pigment& pigment);
/// A round limb through points given as (x, y, z, radius): trunks, horns, ribs.
Mesh Bough(const std::vector<Vec4>& knots, const Pigment& pigment);

struct RockStyle {
    /// Its half width, height and half depth.
    Vec3 Size;
    Vec3 Color;
    /// What grows on top, and how much of the top it covers: 0 for bare stone.
    Vec3 Moss{0.0f};
    float MossCover = 0.0f;
    /// How much narrower its shoulders are than its foot.
    float Taper = 0.15f;
};

/// A weathered block standing on y = 0 and reaching a little below it, different each time.
Mesh Rock(const RockStyle& style, Random& random);

/// A matrix that leans a thing `lean` degrees forward, turns it to `yaw` and puts it at `position`.
Mat4 Leaning(Vec3 position, float yaw, float lean, float scale = 1.0f);
/// Appends `count` copies of a part, which is given at the front, evenly about the vertical.
void AppendAround(Mesh& mesh, const Mesh& part, const Mat4& placement, int count, float firstYaw = 0.0f);

/// Gives the mesh a last detail level, which is the one that casts its shadow: the stand-in's triangles alone.
/// The stand-in should lie inside the mesh, or it will shade it.
void SetShadow(Mesh& mesh, const Mesh& standIn);

/// Draws the mesh's stone a second time as its outline.
void AddInk(Mesh& mesh);

} // namespace Tarnwick::Bake
