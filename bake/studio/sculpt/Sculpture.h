#pragma once

#include "bake/studio/Mesh.h"
#include "bake/studio/Skeleton.h"
#include "bake/studio/sculpt/Piece.h"

#include <deque>
#include <string>
#include <vector>

namespace Tarnwick::Bake {

class Job;

struct MeshingOptions {
    /// The resource path of the material for pieces that name no slot.
    std::string Material;
    /// The most triangles at each detail level, the closest first. The last of three or more is for shadows, and gives
    /// up the edges of its paint.
    std::vector<std::size_t> Budgets;
    /// Grid cells along the sculpture's longest side. Paint and spikes thinner than a cell or two break up.
    int Resolution = 150;
};

/// A model being sculpted: pieces on a skeleton. Scenery simply leaves the skeleton as it is.
class Sculpture {
public:
    Sculpture() = default;
    Sculpture(const Sculpture&) = delete;
    Sculpture& operator=(const Sculpture&) = delete;

    Skeleton& Rig() { return _rig; }
    const Skeleton& Rig() const { return _rig; }

    Piece& Add(std::string name, Pigment pigment, Bone bone = Skeleton::Root);
    /// Sculpt the right one; the left is its reflection, on the twin bones.
    Piece& AddPair(std::string name, Pigment pigment, Bone bone = Skeleton::Root);

    /// Meshes the pieces, shares each level's budget among them by how much shape they have to lose, and bakes
    /// occlusion and a light from above into the vertex colours. The ground is taken to be at y = 0.
    Mesh ToMesh(Job& job, const MeshingOptions& options) const;

private:
    Skeleton _rig;
    std::deque<Piece> _pieces;
};

} // namespace Tarnwick::Bake
