// The wall that auras climb and the crystal that hangs over an enemy marked with Gloom. Their shaders do the painting.

#include "bake/driver/Job.h"
#include "bake/studio/Mesh.h"
#include "bake/studio/gltf/Gltf.h"

#include <array>

namespace Tarnwick::Bake {
namespace {

/// Flares like a goblet, and is round enough to be seen from close by.
Mesh AuraWall() {
    constexpr std::uint32_t Segments = 32;
    constexpr std::uint32_t Rings = 3;
    // One column more than there are segments: the last stands where the first does but carries u
    // = 1 instead of 0, so the texture does not run backwards across the seam.
    constexpr std::uint32_t Stride = Segments + 1;

    Mesh wall;
    Indices& triangles = wall.Slot("VFX/Mat_AuraVolumetricRibbon").Levels.front();
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        for (std::uint32_t segment = 0; segment <= Segments; ++segment) {
            const Vec2 uv = Vec2(segment, ring) / Vec2(Segments, Rings);
            const Vec2 outwards = UnitFromRadians(TwoPi * uv.x);
            // The square root opens the flare early: the radius goes 0.88, 0.98, 1.03, 1.06 while
            // the height climbs in even steps of 0.45. The normal stays level and ignores that
            // slope.
            wall.Vertices.push_back({.Position = ToWorld(outwards * Lerp(0.88f, 1.06f, std::sqrt(uv.y)), 1.35f * uv.y),
                                     .Normal = ToWorld(outwards),
                                     .Uv = uv});
            // The last ring and the last segment have no neighbour to join. Elsewhere k starts one
            // quad: vertex 0 gives triangles 0, 33, 1 and 1, 33, 34.
            if (const std::uint32_t k = ring * Stride + segment; ring < Rings && segment < Segments) {
                triangles.insert(triangles.end(), {k, k + Stride, k + 1, k + 1, k + Stride, k + Stride + 1});
            }
        }
    }
    return wall;
}

/// Six-sided, with its two girdles turned against each other so that the belt is cut in triangles.
Mesh GloomCrystal() {
    constexpr int Sides = 6;
    // Side may be fractional or pass the last one; u then runs on beyond 1 rather than wrapping
    // within a facet.
    const auto corner = [](float side, float radius, float height, float v) {
        const float u = side / Sides;
        return Vertex{.Position = ToWorld(UnitFromRadians(TwoPi * u) * radius, height), .Uv = {u, v}};
    };
    const auto lower = [&](float side) { return corner(side, 0.38f, -0.07f, 0.35f); };
    const auto upper = [&](float side) { return corner(side + 0.5f, 0.44f, 0.18f, 0.62f); };

    Mesh crystal;
    Indices& triangles = crystal.Slot("VFX/Mat_GloomSigil").Levels.front();
    // Corners are copied for each facet instead of shared, so the facets stay flat. The normal
    // comes from the winding, so the order of the three points decides which way it faces.
    const auto addFacet = [&](std::array<Vertex, 3> facet) {
        const Vec3 normal =
            Normalize(Cross(facet[1].Position - facet[0].Position, facet[2].Position - facet[0].Position));
        for (Vertex& vertex : facet) {
            vertex.Normal = normal;
            triangles.push_back(static_cast<std::uint32_t>(crystal.Vertices.size()));
            crystal.Vertices.push_back(vertex);
        }
    };
    for (int index = 0; index < Sides; ++index) {
        const auto side = static_cast<float>(index);
        // The pole sits at the half side, so its u is midway between the two lower corners; the
        // top pole does the same at side + 1.
        addFacet({corner(side + 0.5f, 0.0f, -0.55f, 0.0f), lower(side), lower(side + 1.0f)});
        addFacet({lower(side), upper(side), lower(side + 1.0f)});
        addFacet({lower(side + 1.0f), upper(side), upper(side + 1.0f)});
        addFacet({upper(side), corner(side + 1.0f, 0.0f, 0.69f, 1.0f), upper(side + 1.0f)});
    }
    return crystal;
}

// Body points at the caller's mesh, which has to last until EncodeGlb returns; the temporaries in
// BakeEffectMeshes do.
void WriteMesh(Job& job, const std::string& name, const Mesh& mesh) {
    job.Write("VFX/" + name + ".glb",
              EncodeGlb(std::vector<SceneryNode>{{.Name = name, .Body = &mesh, .CastShadows = false}}));
}

} // namespace

void BakeEffectMeshes(Job& job) {
    WriteMesh(job, "Mesh_AuraVolumetricRibbon", AuraWall());
    WriteMesh(job, "Mesh_GloomSigil", GloomCrystal());
}

} // namespace Tarnwick::Bake
