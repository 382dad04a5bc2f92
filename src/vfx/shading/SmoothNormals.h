#pragma once

#include "base/Vector.h"

#include <vector>

namespace Tarnwick::Engine {
class Mesh;
}

namespace Tarnwick::VFX {

/// Which of the vertices at one position share their normal.
struct WeldRule {
    float CreaseAngleDeg = 60.0f; ///< faces that meet at more than this keep a hard edge
    bool RespectSubmeshBoundaries = true;
};

struct WeldCounts {
    int WeldedSeamVertices = 0;        ///< took in another vertex's corner
    int PreservedHardEdgeVertices = 0; ///< refused one
    int BackToBackRejectedPairs = 0;   ///< refused corners that face more than 120° away
    int DegenerateTriangles = 0;
    int FallbackUpVertices = 0;
};

struct SmoothNormals {
    std::vector<Vec3> Normals;
    WeldCounts Counts;
};

/// One normal for each vertex, from its faces weighted by their corner angles. A vertex takes the faces of the finest
/// detail level that uses it; one that no triangle uses points up.
SmoothNormals ComputeCreaseAngleWeightedNormals(const Engine::Mesh& mesh, WeldRule rule);

/// One normal for each vertex, from the area-weighted faces that use its own index, so that no seam is welded. The
/// detail levels count as above.
SmoothNormals ComputePerIndexNormals(const Engine::Mesh& mesh);

/// Normals that are smooth across hard edges and seams, so that an outline pushed out along them stays closed.
std::vector<Vec4> ComputeSmoothOutlineTangents(const Engine::Mesh& mesh);

} // namespace Tarnwick::VFX
