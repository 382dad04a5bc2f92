#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/sculpt/Piece.h"

#include <vector>

namespace Tarnwick::Bake {

/// A piece's surface as bare triangles. Where two coats of paint meet, each has its own points at the same places:
/// the simplifier takes that for a seam, and keeps the line.
struct Hull {
    std::vector<Vec3> Points;
    std::vector<Piece::Coat> Coats;
    Indices Triangles;
};

/// Meshes the piece with surface nets on a grid of `cell` metres, and cuts the mesh along the edges of its paint.
Hull TraceHull(const Piece& piece, float cell);

/// Drops triangles for as long as the surface moves by less than `tolerance` metres.
Hull Simplified(const Hull& hull, float tolerance);

/// Gives up the seams, so that the hull can be simplified to almost nothing.
Hull Welded(const Hull& hull);

} // namespace Tarnwick::Bake
