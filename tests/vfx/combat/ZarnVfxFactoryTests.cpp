/*
 * Checks the materials, meshes and textures that combat effects are made of, and the geometry of a
 * chain arc. Materials are tested against a small asset store for the order in which they fall
 * back. Meshes, textures and arcs are built in memory and checked for counts, finite numbers,
 * winding and sample pixels. Inputs with no length or no rings are included because they could
 * easily lead to a division by zero.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "vfx/combat/ChainArcShape.h"
#include "vfx/combat/EffectScene.h"
#include "vfx/combat/ZarnVfxFactory.h"

namespace Tarnwick::VFX {
namespace {

using namespace ZarnVfxFactory;
using EffectMaterials = Testing::EffectScene;

TEST_F(EffectMaterials, FallBackFromTheAssetToTheShaderToThePlainOnes) {
    for (const char* shader : {"Custom", "Other", "Engine/Unlit"}) {
        WriteShader(shader);
    }
    game.WriteAsset("Authored.json", R"({ "Shader": "Other" })");
    Engine::AssetStore& assets = game.GetAssets();

    struct Case {
        std::string_view Path, Shader, Fallback, Expected;
    };
    // The cases go down the chain: the asset's own shader wins, then the named one, then the
    // fallback, and Engine/Unlit when none of them exists.
    for (const auto& [path, shader, fallback, expected] :
         {Case{"Authored", "Custom", "", "Other"}, Case{"Gone", "Custom", "Other", "Custom"},
          Case{"", "", "Other", "Other"}, Case{"Gone", "Gone", "Gone", "Engine/Unlit"}}) {
        EXPECT_EQ(CreateMaterial(assets, path, shader, fallback)->ShaderName(), expected);
    }
    // The result is a material of its own, so changing it cannot alter the stored asset that
    // others share.
    EXPECT_NE(CreateMaterial(assets, "Authored", ""), assets.Load<Engine::Material>("Authored"));
    // Here the named shader wins over the one in the asset. If it is missing the result is null
    // and not a fallback, so the caller has to check.
    EXPECT_TRUE(IsZarnShader(TryCreateZarnMaterial(assets, "Authored", "Custom").get(), "Custom"));
    EXPECT_EQ(TryCreateZarnMaterial(assets, "Authored", "Gone"), nullptr);

    EXPECT_FALSE(IsZarnShader(CreateMaterial(assets, "", "Custom").get(), "custom"));
    EXPECT_FALSE(IsZarnShader(nullptr, "Custom"));
    EXPECT_EQ(LoadTextureOrFallback(assets, "Gone", {}), nullptr);
}

TEST(EffectMeshes, HaveTheirVertexCountsAndNoBrokenNumbers) {
    struct Case {
        MeshPtr Mesh;
        int Vertices, Triangles;
    };
    // Each subdivision of the icosphere splits a triangle into four, so two give 20 * 4 * 4 = 320.
    // The sigil has 24 * 3 = 72 vertices, so its triangles share none. A ribbon asked for with no
    // rings still gets a usable mesh.
    for (const auto& [mesh, vertices, triangles] :
         {Case{BuildIcosphere(0, 1.0f), 12, 20}, Case{BuildIcosphere(2, 0.5f), 162, 320},
          Case{BuildCrescentBlade(0.05f, 1.0f, 0.3f, 0.1f), 735, 1344},
          Case{BuildTeardrop(0.55f, 1.1f, 0.34f, 0.14f), 1353, 2560},
          Case{BuildAuraRibbonMesh({.Segments = 4, .Rings = 0}), 18, 16}, Case{BuildGloomSigilMesh(), 72, 24},
          Case{BuildSlashMesh(), 30, 56}}) {
        SCOPED_TRACE(mesh->Name());
        EXPECT_EQ(mesh->VertexCount(), vertices);
        EXPECT_EQ(mesh->TriangleCount(), triangles);
        EXPECT_TRUE(std::ranges::all_of(mesh->Data().Positions, IsFinite<3>));
        EXPECT_TRUE(std::ranges::all_of(mesh->Data().Normals, IsFinite<3>));
    }
}

TEST(EffectMeshes, SolidsFaceOutwards) {
    for (const MeshPtr& mesh :
         {BuildIcosphere(1, 1.0f), BuildTeardrop(0.55f, 1.1f, 0.34f, 0.14f), BuildGloomSigilMesh()}) {
        const auto& [points, indices] = std::tie(mesh->Data().Positions, mesh->Data().Indices);
        float signedVolume = 0.0f;
        for (std::size_t first = 0; first < indices.size(); first += 3) {
            // Each term is six times the signed volume of the tetrahedron between a triangle and
            // the origin. Over a closed solid the sum is positive when the triangles are wound to
            // face outwards.
            signedVolume += Dot(points[indices[first]], Cross(points[indices[first + 1]], points[indices[first + 2]]));
        }
        EXPECT_GT(signedVolume, 0.0f) << mesh->Name();
    }
}

TEST(EffectMeshes, TheTeardropsTipsPointAlongItsAxis) {
    const MeshPtr comet = BuildTeardrop(0.55f, 1.1f, 0.34f, 0.14f);
    const std::vector<Vec3>& normals = comet->Data().Normals;
    // The teardrop's 1353 vertices make 41 such rings. The first and last close up at the tips,
    // where a normal taken from the slope would be undefined, so it has to be set along the axis.
    constexpr std::size_t RingSize = 33;
    for (std::size_t around = 0; around < RingSize; ++around) {
        EXPECT_EQ(normals[around], Axis::Forward);
        EXPECT_EQ(normals[normals.size() - RingSize + around], -Axis::Forward);
    }
}

TEST(EffectMeshes, TurnInsideOutOnlyWhenMostNormalsPointInwards) {
    // Every third vertex is sampled: those at 0 and 3 here.
    const auto facet = [](Vec3 secondNormal) {
        return Engine::MeshData{
            .Positions = {Axis::Right, Axis::Up, Axis::Forward, -Axis::Right, Axis::Up, Axis::Forward},
            .Normals = {Axis::Right, Axis::Up, Axis::Up, secondNormal, Axis::Up, Axis::Up},
            .Indices = {0, 1, 2, 3, 4, 5}};
    };
    // Vertex 0 has its normal pointing out and vertex 3 has it pointing in. One against one is no
    // majority, so the order stays.
    Engine::MeshData tie = facet(Axis::Right);
    FixWinding(tie, Vec3(0.0f));
    EXPECT_EQ(tie.Indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));

    Engine::MeshData inwards = facet(Axis::Right);
    inwards.Normals[0] = -Axis::Right;
    FixWinding(inwards, Vec3(0.0f));
    // Now both samples point inwards. Turning a triangle round swaps its last two indices, so 0,
    // 1, 2 becomes 0, 2, 1.
    EXPECT_EQ(inwards.Indices, (std::vector<std::uint32_t>{0, 2, 1, 3, 5, 4}));
}

TEST(EffectTextures, AreClearAtTheirCornersAndSolidWhereTheShapeIs) {
    // An odd size gives the texture an exact middle pixel, 32 of 0 to 64.
    for (const TexturePtr& texture : {BuildGlowTexture(65), BuildInkBlotTexture(65), BuildRadialTexture(65)}) {
        EXPECT_EQ(texture->Pixel(0, 0).A, 0.0f) << texture->Name();
        EXPECT_GT(texture->Pixel(32, 32).A, 0.74f) << texture->Name();
    }
    // Pixel 92 is 42 of 50 steps from the middle, or 0.84 of the way out, where the band is nearly
    // solid.
    EXPECT_NEAR(BuildRingTexture(101)->Pixel(92, 50).A, 0.96f, 1e-4f);

    // Half-way out, a glow is still twice as strong as the harder spot of a flash.
    EXPECT_NEAR(BuildGlowTexture(65)->Pixel(48, 32).A, 0.4039f, 1e-3f);
    EXPECT_NEAR(BuildRadialTexture(65)->Pixel(48, 32).A, 0.1972f, 1e-3f);
}

TEST(ChainArcShape, KeepsItsEndsEvenWhenTheyCoincideOrStandUpright) {
    const Vec3 from{-3.0f, 1.0f, -8.0f};
    // Coinciding ends have no direction, and an upright arc has none along the ground, so either
    // could yield broken numbers. The fork keeps a length of 0.65 on short arcs and reaches 1.7 on
    // one of 10 units.
    for (const auto& [to, forkLength] :
         {std::pair{from, 0.65f}, {from + Axis::Up, 0.65f}, {from + 10.0f * Axis::Right, 1.7f}}) {
        const ChainArcShape shape = ChainArcShape::Between(from, to, ChainArcShape::SeedOf(from, to, 4'000'000));
        EXPECT_EQ(shape.Main.front(), from);
        EXPECT_EQ(shape.Main.back(), to);
        // The fork must begin exactly on the main path, or a gap would show between them.
        EXPECT_EQ(shape.Fork.front(), shape.Main[5]);
        EXPECT_NEAR(Distance(shape.Fork.front(), shape.Fork.back()), forkLength, 0.06f);
        EXPECT_TRUE(std::ranges::all_of(shape.Main, IsFinite<3>));
    }
}

TEST(ChainArcShape, HashesWithUnsignedWrapAround) {
    // The seed is close to the top of 32 bits, so the arithmetic overflows. Unsigned values wrap
    // round in a defined way, whereas overflow of signed ones is undefined in C++ and could differ
    // between builds.
    EXPECT_FLOAT_EQ(ChainArcShape::DetHash01(0xFFFFFFF0U, 2), 33558.0f / 65535.0f);
}

} // namespace
} // namespace Tarnwick::VFX
