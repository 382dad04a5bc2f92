#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/sculpt/Hull.h"

#include <deque>

namespace Tarnwick::Bake {

/// Turns a simplified hull into drawable vertices, taking normals, colours and weights from the exact sculpture so that
/// few triangles still shade like many.
class Finisher {
public:
    Finisher(const std::deque<Piece>& pieces, const Bounds& bounds);

    /// A mesh of one nameless slot and one level.
    Mesh Dress(const Piece& piece, const Hull& hull) const;

private:
    Vertex VertexAt(const Piece& piece, Vec3 point, Vec3 normal, Piece::Coat coat) const;
    /// 0 in the open, 1 in a closed crevice.
    float Occlusion(const Piece& piece, Vec3 point, Vec3 normal) const;

    const std::deque<Piece>& _pieces;
    float _top;
    float _occlusionReach;
    float _normalReach;
};

} // namespace Tarnwick::Bake
