/*
 * Builds a mesh from a hull, asking the sculpted piece itself for what the triangles are too
 * coarse to tell. Dress walks the triangle corners, chooses a normal for each, and shares or
 * splits vertices by point, coat and normal; VertexAt fills in colour, shading and bone weights.
 * Sampling happens at the hull's own points, and only afterwards is a vertex pushed outwards by
 * its swelling. Occlusion looks at the other pieces as well, so the deque passed to the
 * constructor has to outlive the Finisher.
 */
#include "bake/studio/sculpt/Finisher.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Tarnwick::Bake {

namespace {

constexpr Vec3 CreviceTint{0.52f, 0.44f, 0.64f};
constexpr Vec3 FootTint{0.8f, 0.78f, 0.9f};
constexpr Vec3 CrownTint{1.06f, 1.04f, 1.0f};
/// Weights below this share are dropped.
constexpr float FaintestWeight = 0.04f;

std::array<Vec3, 3> CornersOf(const Hull& hull, std::size_t first) {
    return {hull.Points[hull.Triangles[first]], hull.Points[hull.Triangles[first + 1]],
            hull.Points[hull.Triangles[first + 2]]};
}

/// Only on a welded hull can a triangle's corners disagree. It then takes the coat beneath, or a small bright mark
/// would stain all around it.
Piece::Coat CoatOf(const Hull& hull, std::size_t first) {
    return std::min({hull.Coats[hull.Triangles[first]], hull.Coats[hull.Triangles[first + 1]],
                     hull.Coats[hull.Triangles[first + 2]]});
}

void SetWeights(Vertex& vertex, std::vector<float> weights) {
    float total = 0.0f;
    vertex.Weights = Vec4(0.0f);
    for (int index = 0; index < 4; ++index) {
        const auto strongest = std::ranges::max_element(weights);
        if (*strongest <= total * FaintestWeight) {
            break;
        }
        vertex.Bones[index] = static_cast<std::uint8_t>(strongest - weights.begin());
        vertex.Weights[index] = *strongest;
        // Clearing the weight just taken lets the next search find the runner-up.
        total += std::exchange(*strongest, 0.0f);
    }
    vertex.Weights /= total;
}

/// How far to push each point out. Flat triangles cut the corners of a round shape, and a coarse level would look
/// starved without this.
std::vector<float> Swellings(const Piece& piece, const Hull& hull) {
    const auto placeOf = [](Vec3 point) { return std::array{point.x, point.y, point.z}; };
    // Holds depth times area, and area, for each place. Points doubled along a coat seam share an
    // entry and so move by the same amount.
    std::map<std::array<float, 3>, Vec2> sums;
    for (std::size_t first = 0; first < hull.Triangles.size(); first += 3) {
        const auto [a, b, c] = CornersOf(hull, first);
        // This is twice the triangle's area, which cancels out in the mean. The tiny addition
        // prevents 0 / 0 where triangles have no area.
        const float area = glm::length(glm::cross(b - a, c - a)) + 1e-9f;
        const float sunk = -piece.Distance((a + b + c) / 3.0f);
        for (const Vec3 corner : {a, b, c}) {
            sums.try_emplace(placeOf(corner), 0.0f).first->second += Vec2(sunk * area, area);
        }
    }
    std::vector<float> swellings;
    for (const Vec3 point : hull.Points) {
        // Every point must belong to a triangle, or this lookup throws.
        const Vec2 sum = sums.at(placeOf(point));
        // Triangles sunk by 0.01 and 0.04 with areas 2 and 1 have a mean of 0.02, which pushes the
        // point out by 0.012. Points are never pulled in.
        swellings.push_back(std::max(0.0f, sum.x / sum.y) * 0.6f);
    }
    return swellings;
}

} // namespace

Finisher::Finisher(const std::deque<Piece>& pieces, const Bounds& bounds)
    : _pieces(pieces), _top(bounds.Max.y), _occlusionReach(glm::length(bounds.Size()) * 0.055f),
      _normalReach(glm::length(bounds.Size()) * 0.004f) {}

Mesh Finisher::Dress(const Piece& piece, const Hull& hull) const {
    const std::vector<float> swellings = Swellings(piece, hull);
    std::vector<Vec3> normals;
    for (const Vec3 point : hull.Points) {
        normals.push_back(piece.Normal(point, _normalReach));
    }

    Mesh mesh;
    Indices& indices = mesh.Slot("").Levels.front();
    std::map<std::pair<std::uint32_t, Piece::Coat>, Indices> verticesOf;
    for (std::size_t corner = 0; corner < hull.Triangles.size(); ++corner) {
        const std::uint32_t index = hull.Triangles[corner];
        const Vec3 point = hull.Points[index];
        const auto [a, b, c] = CornersOf(hull, corner - corner % 3);
        // The small upward addition gives a triangle without area a valid direction.
        const Vec3 facing = glm::normalize(glm::cross(b - a, c - a) + Vec3(0.0f, 1e-12f, 0.0f));

        // On a crease, each side takes the normal found a little way into its own triangle.
        const Vec3 inward = (a + b + c) / 3.0f - point;
        // Goes 3.5 times the normal reach towards the middle of the triangle, but never past it.
        const float step = std::min(1.0f, _normalReach * 3.5f / (glm::length(inward) + 1e-9f));
        const Vec3 sideNormal = piece.Normal(point + inward * step, _normalReach * 0.5f);
        // The side's normal is used only if it fits the flat face clearly better than the normal
        // at the point. Faceted pieces skip this.
        const bool isCrease =
            piece.Style().Faceting == 0.0f && glm::dot(sideNormal, facing) > glm::dot(normals[index], facing) + 0.12f;
        const Vec3 normal = isCrease ? sideNormal : normals[index];

        const Piece::Coat coat = CoatOf(hull, corner - corner % 3);
        Indices& known = verticesOf[{index, coat}];
        // Normals within about 18 degrees share a vertex; a sharper difference splits it.
        auto shared = std::ranges::find_if(
            known, [&](std::uint32_t vertex) { return glm::dot(mesh.Vertices[vertex].Normal, normal) > 0.95f; });
        if (shared == known.end()) {
            shared = known.insert(shared, static_cast<std::uint32_t>(mesh.Vertices.size()));
            Vertex& vertex = mesh.Vertices.emplace_back(VertexAt(piece, point, normal, coat));
            // Moves along the normal of the point, not the one chosen for this corner, so that
            // vertices split at a crease stay together and leave no gap.
            vertex.Position += normals[index] * swellings[index];
        }
        indices.push_back(*shared);
    }
    return mesh;
}

Vertex Finisher::VertexAt(const Piece& piece, Vec3 point, Vec3 normal, Piece::Coat coat) const {
    const Pigment pigment = piece.PigmentAt(point, coat);
    // Crevices take a cool tint, colours rise from the foot tint to the crown tint over the lower
    // 80% of the height, and faces turned up or down gain or lose 6%.
    const Vec3 light = glm::mix(Vec3(1.0f), CreviceTint, glm::smoothstep(0.1f, 1.0f, Occlusion(piece, point, normal))) *
                       glm::mix(FootTint, CrownTint, glm::smoothstep(0.0f, _top * 0.8f, point.y)) *
                       (1.0f + 0.06f * normal.y);
    Vertex vertex{
        .Position = point,
        .Normal = normal,
        .Albedo = glm::min(pigment.Root * glm::mix(light, Vec3(1.0f), std::min(pigment.Glow * 2.0f, 1.0f)), 1.0f),
        .Glow = pigment.Glow,
        .Gloss = pigment.Gloss,
        .Ink = piece.Style().Ink,
        .Faceting = piece.Style().Faceting,
    };
    SetWeights(vertex, piece.BoneWeights(point));
    return vertex;
}

float Finisher::Occlusion(const Piece& piece, Vec3 point, Vec3 normal) const {
    constexpr int Samples = 4;
    float occlusion = 0.0f;
    for (int sample = 1; sample <= Samples; ++sample) {
        const float reach = _occlusionReach * static_cast<float>(sample) / Samples;
        const Vec3 probe = point + normal * reach;
        // The ground counts as an occluder, but a softened one. A probe at full reach that lands
        // on it has 0.4 of its reach as room, adding 0.6 / 4 = 0.15.
        float room = std::min(reach, std::abs(probe.y) + _occlusionReach * 0.4f);
        for (const Piece& other : _pieces) {
            // Other slots may be hidden, and a light should not darken what it sits on.
            if (other.Style().Slot != piece.Style().Slot || other.IsLight()) {
                continue;
            }
            // A paired piece is measured on the positive x side only, so a probe from the other
            // side is mirrored onto it.
            const Vec3 sided = other.IsPaired() ? Vec3(std::abs(probe.x), probe.y, probe.z) : probe;
            // The box test spares the costlier distance whenever the piece cannot reduce the room
            // any further.
            if (!IsBeyond(other.Box(), sided, room)) {
                room = std::min(room, other.Distance(sided));
            }
        }
        occlusion += glm::clamp(1.0f - room / reach, 0.0f, 1.0f) / Samples;
    }
    return occlusion;
}

} // namespace Tarnwick::Bake
