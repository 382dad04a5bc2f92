/*
 * Turns a list of pieces into one mesh with several levels of detail. ToMesh traces each piece
 * into a fine hull, searches for the tolerance that brings the hulls together under a level's
 * triangle budget, dresses the results and appends them, with reflections of the paired ones, to
 * the slot of their material. Each level starts again from the fine hulls, not from the level
 * before. Pieces are worked on in parallel, each task writing only its own entry.
 */
#include "bake/studio/sculpt/Sculpture.h"

#include "bake/driver/Job.h"
#include "bake/studio/sculpt/Finisher.h"
#include "bake/studio/sculpt/Hull.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tarnwick::Bake {

namespace {

/// Even the smallest piece gets this many cells along its longest side.
constexpr float FewestCells = 36.0f;
/// A small piece is held to a finer tolerance than a large one, by its relative size to this power.
constexpr float SizeBias = 0.3f;

/// Finds the finest tolerance at which the hulls together fit the budget.
std::vector<Hull> FitToBudget(Job& job, const std::deque<Piece>& pieces, const std::vector<Hull>& hulls, float size,
                              std::size_t budget) {
    // Halves the range on a logarithmic scale, since its ends lie a thousandfold apart: the first
    // try is 0.0095 of the size, and after ten the ends are within 1% of each other. Each success
    // is finer than the last, so it can simply replace the best.
    constexpr int Attempts = 10;
    float tooFine = size * 0.0003f;
    float coarseEnough = size * 0.3f;
    std::vector<Hull> best;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const float tolerance = std::sqrt(tooFine * coarseEnough);
        std::vector<Hull> tried(hulls.size());
        job.ParallelFor(hulls.size(), [&](std::size_t index) {
            const Piece& piece = pieces[index];
            // A piece a tenth of the sculpture's size gets 0.1 to the power 0.3, about half the
            // tolerance; a Detail of 2 halves it again.
            const float leeway = std::pow(LongestSide(piece.Box()) / size, SizeBias) / piece.Style().Detail;
            tried[index] = Simplified(hulls[index], tolerance * leeway);
        });
        std::size_t count = 0;
        for (std::size_t index = 0; index < tried.size(); ++index) {
            count += tried[index].Triangles.size() / 3 * (pieces[index].IsPaired() ? 2 : 1);
        }
        if (count <= budget) {
            coarseEnough = tolerance;
            best = std::move(tried);
        } else {
            tooFine = tolerance;
        }
    }
    if (best.empty()) {
        throw std::runtime_error(fmt::format("cannot simplify to {} triangles: too much crossing paint", budget));
    }
    return best;
}

Mesh Reflection(Mesh mesh, const Skeleton& rig) {
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Position = FlipX(vertex.Position);
        vertex.Normal = FlipX(vertex.Normal);
        for (int index = 0; index < 4; ++index) {
            vertex.Bones[index] = static_cast<std::uint8_t>(rig[vertex.Bones[index]].Twin);
        }
    }
    // Mirroring turns triangles inside out. Reading the indices backwards makes a, b, c into c, b,
    // a, which sets the winding right.
    std::ranges::reverse(mesh.Slots.front().Levels.front());
    return mesh;
}

void AppendToLevel(const Mesh& part, MeshSlot& slot, std::size_t level, std::vector<Vertex>& vertices) {
    for (const std::uint32_t index : part.Slots.front().Levels.front()) {
        // Indices shift by the vertices already there, so they must be written before the part's
        // own vertices go in: with 100 present, index 3 becomes 103.
        slot.Levels[level].push_back(static_cast<std::uint32_t>(vertices.size()) + index);
    }
    vertices.insert(vertices.end(), part.Vertices.begin(), part.Vertices.end());
}

} // namespace

Piece& Sculpture::Add(std::string name, Pigment pigment, Bone bone) {
    // The deque keeps the returned reference valid while more pieces are added. The piece in turn
    // refers to this sculpture's skeleton.
    return _pieces.emplace_back(std::move(name), _rig, pigment, bone, false);
}

Piece& Sculpture::AddPair(std::string name, Pigment pigment, Bone bone) {
    return _pieces.emplace_back(std::move(name), _rig, pigment, bone, true);
}

Mesh Sculpture::ToMesh(Job& job, const MeshingOptions& options) const {
    Bounds bounds;
    for (const Piece& piece : _pieces) {
        bounds.Encapsulate(piece.Box());
    }
    const float size = LongestSide(bounds);

    std::vector<Hull> fine(_pieces.size());
    job.ParallelFor(_pieces.size(), [&](std::size_t index) {
        const Piece& piece = _pieces[index];
        // At a size of 1.8 and a resolution of 150 the cell is 12 mm, but a piece 0.18 long gets 5
        // mm.
        const float cell =
            std::min(size / static_cast<float>(options.Resolution), LongestSide(piece.Box()) / FewestCells);
        fine[index] = cell > 0.0f ? Simplified(TraceHull(piece, cell), cell * 0.06f) : Hull();
        if (fine[index].Triangles.empty()) {
            throw std::runtime_error(fmt::format("nothing is left of the piece \"{}\"", piece.Name()));
        }
    });

    const Finisher finisher(_pieces, bounds);
    const std::size_t levels = options.Budgets.size();
    Mesh mesh;
    for (std::size_t level = 0; level < levels; ++level) {
        // Welding overwrites the fine hulls, which works only because no level comes after this
        // one.
        if (level >= 2 && level + 1 == levels) {
            std::ranges::transform(fine, fine.begin(), Welded);
        }
        const std::vector<Hull> hulls = FitToBudget(job, _pieces, fine, size, options.Budgets[level]);
        std::vector<Mesh> parts(hulls.size());
        job.ParallelFor(hulls.size(),
                        [&](std::size_t index) { parts[index] = finisher.Dress(_pieces[index], hulls[index]); });

        for (std::size_t index = 0; index < parts.size(); ++index) {
            const std::string& material = _pieces[index].Style().Slot;
            MeshSlot& slot = mesh.Slot(material.empty() ? options.Material : material, levels);
            AppendToLevel(parts[index], slot, level, mesh.Vertices);
            if (_pieces[index].IsPaired()) {
                AppendToLevel(Reflection(parts[index], _rig), slot, level, mesh.Vertices);
            }
        }
    }
    return mesh;
}

} // namespace Tarnwick::Bake
