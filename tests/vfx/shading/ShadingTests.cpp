/*
 * Checks how unit meshes get their normals and outlines, and how the disc under a unit fades. The
 * normal builder makes copies of a mesh, shares them through a cache and remembers each renderer's
 * base mesh; the inking builds on it and asks for copies whose tangents carry smooth outline
 * normals. The tests therefore apply the two to the same bodies in different orders and look at
 * which mesh is shown. The last fixture renders real frames and counts pixels.
 */
#include "core/world/ArenaMapData.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "support/TestRuntime.h"
#include "vfx/shading/QuarnToonInking.h"
#include "vfx/shading/UnitContactShadowUtility.h"

namespace Tarnwick::VFX {
namespace {

using Engine::MeshRenderer;
using Testing::Near;
using Mode = GlbNormalReconstructionMode;

/// A floor and a wall that meet at a right angle along the x axis, each with its own vertices and sub-mesh, without
/// normals. Vertex 6 belongs to a triangle of no area, and the floor has a second detail level.
std::shared_ptr<const Engine::Mesh> Fold() {
    return std::make_shared<Engine::Mesh>(
        Engine::MeshData{.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}},
                         .Indices = {0, 1, 2, 6, 6, 6, 3, 4, 5},
                         .SubMeshes = {{.Levels = {{0, 6}, {0, 3}}}, {.Levels = {{6, 3}}}}},
        "Body");
}

TEST(NormalReconstruction, TheCreaseAngleAndSubMeshesDecideWhatIsWelded) {
    // The floor faces up and the wall faces -z, so a weld with equal weights gives the direction
    // halfway between them.
    const Vec3 diagonal{0, 0.70711f, -0.70711f};
    struct Case {
        NormalRecipe Recipe;
        Vec3 NormalAtSeam;
        int Welded;
        int HardEdges;
    };
    // The faces meet at 90 degrees. A limit of 60 keeps the edge hard and one of 100 welds it,
    // which affects four vertices, as two corners exist twice. With the flag set, the sub-mesh
    // border prevents the weld and the vertices do not count as a hard edge either. The blind weld
    // ignores both angle and sub-meshes.
    const Case cases[]{
        {{.Weld = {60.0f, false}}, Axis::Up, 0, 4},
        {{.Weld = {100.0f, false}}, diagonal, 4, 0},
        {{.Weld = {100.0f, true}}, Axis::Up, 0, 0},
        {{.Mode = Mode::BlindPositionWeld}, diagonal, 4, 0},
        {{.Mode = Mode::NaiveRecalculateNormals}, Axis::Up, 0, 0},
    };
    for (const auto& [recipe, normalAtSeam, welded, hardEdges] : cases) {
        const auto [mesh, stats] = BuildNormalMesh(*Fold(), recipe);
        EXPECT_THAT(mesh->Data().Normals[0], Near(normalAtSeam));
        EXPECT_EQ(stats.weldedSeamVertices, welded);
        EXPECT_EQ(stats.preservedHardEdgeVertices, hardEdges);
        // Vertex 6 has no face with an area to take a normal from, so it gets the up direction,
        // which still counts as valid. That is why all seven are valid below.
        EXPECT_EQ(stats.fallbackUpVertices, 1);
        EXPECT_EQ(stats.outputValidNormalCount, 7);
    }

    // By default the crease angle is 60, so the shading normals keep the hard edge, while the
    // tangents carry the welded direction for the outline. An outline built from split normals
    // would tear open at the seam.
    const auto [inked, stats] = BuildNormalMesh(*Fold(), {.IncludeOutlineTangents = true});
    EXPECT_EQ(inked->Name(), "Body_5A_CreaseAngleWeighted_60_Ink");
    EXPECT_THAT(inked->Data().Tangents[0], Near(Vec4(diagonal, 1.0f)));
    // Both detail levels of the floor survive the rebuild.
    EXPECT_EQ(inked->Data().SubMeshes[0].Levels.size(), 2U);
    EXPECT_EQ(stats.degenerateTriangles, 1);
}

TEST(NormalReconstruction, VerticesOfACoarserLevelTakeTheFacesOfThatLevel) {
    // The finest level is a floor; the coarser one is a wall of vertices of its own, and a triangle that points past
    // the end of the vertices.
    const Engine::Mesh mesh(
        Engine::MeshData{.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
                         .Indices = {0, 1, 2, 3, 4, 5, 3, 4, 9},
                         .SubMeshes = {{.Levels = {{0, 3}, {3, 6}}}}});
    const Vec3 wall{0, 0, -1};
    // Corners of the two levels share positions, and even the blind weld must not mix their faces.
    // The triangle that names vertex 9 of 6 is left out instead of being read past the end.
    for (const Mode mode : {Mode::CreaseAngleWeighted, Mode::NaiveRecalculateNormals, Mode::BlindPositionWeld}) {
        const auto [built, stats] = BuildNormalMesh(mesh, {.Mode = mode, .IncludeOutlineTangents = true});
        EXPECT_THAT(built->Data().Normals, testing::ElementsAre(Near(Axis::Up), Near(Axis::Up), Near(Axis::Up),
                                                                Near(wall), Near(wall), Near(wall)));
        EXPECT_THAT(built->Data().Tangents[4], Near(Vec4(wall, 1.0f)));
        EXPECT_EQ(stats.fallbackUpVertices, 0);
        EXPECT_EQ(stats.weldedSeamVertices, 0) << "nothing welds across levels";
    }
}

TEST(NormalReconstruction, IsNeededWhenFewerThanHalfTheNormalsAreUsable) {
    Engine::MeshData data = Fold()->Data();
    data.Normals = {Axis::Up, Axis::Up, Axis::Up, {}, {}, {0.001f, 0, 0}, Vec3(Infinity)};
    EXPECT_FALSE(NeedsNormalReconstruction(Engine::Mesh(data)));
    // Losing one more usable normal tips the balance, so the two checks lie on either side of the
    // limit.
    data.Normals[0] = {};
    EXPECT_TRUE(NeedsNormalReconstruction(Engine::Mesh(data)));
    data.Normals.assign(6, Axis::Up);
    EXPECT_TRUE(NeedsNormalReconstruction(Engine::Mesh(data))) << "one normal short";
}

// The inking refers to the builder and to the runtime's renderer, so the order of the members
// matters: what it uses is created before it and destroyed after it. The constructor writes a
// minimal shader with the two properties that tell scenery from bodies, and AddBody makes its
// materials from that.
struct Shading : testing::Test {
    Testing::TestRuntime Runtime;
    GlbGeometricNormalBuilder Normals;
    QuarnToonInking Ink{Runtime.GetContext().Render, Normals};
    Engine::SceneObject& Root = Runtime.GetScene().CreateObject("Unit");
    std::shared_ptr<const Engine::Mesh> Source = Fold();

    Shading() {
        Runtime.WriteAsset("Shaders/Engine/Include/Surface.glsl", "");
        Runtime.WriteAsset("Shaders/Tarnwick/StylizedLit.shader",
                           "@property float _EnvSurfaceMask = 0\n@property float _WindSway = 0\n");
    }

    // Uses whatever Source holds at the time of the call, so a test that wants another mesh must
    // replace Source first. With the defaults the renderer counts as a body, since neither
    // property is above zero.
    MeshRenderer& AddBody(std::string name, std::string_view property = "_WindSway", float value = 0.0f) {
        const auto material = Engine::Material::Create(Runtime.GetAssets(), QuarnToonInking::StylizedLitShaderName);
        material->SetFloat(Engine::PropertyId(property), value);
        return Root.CreateChild(std::move(name)).AddComponent<MeshRenderer>(Source, material);
    }
};

TEST_F(Shading, RenderersShareOneCopyUntilTheirBaseMeshesArePutBack) {
    const MeshRenderer& first = AddBody("First");
    const MeshRenderer& second = AddBody("Second");
    std::vector<NormalBuildStats> stats;
    // The result is the number of renderers whose mesh changed. The second one finds the copy that
    // was built for the first.
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted, {}, &stats), 2);
    EXPECT_EQ(first.GetMesh(), second.GetMesh());
    EXPECT_TRUE(stats.at(1).cacheHit);
    // Angles are told apart by tenths of a degree: 60.04 rounds to the 60 already shown and
    // changes nothing, while 60.06 becomes 60.1 and needs a new copy.
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted, {60.04f}), 0);
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted, {60.06f}), 2);

    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::Off), 2);
    EXPECT_EQ(first.GetMesh(), Source);
    // Two copies were cached for this source, one for 60 degrees and one for 60.1.
    EXPECT_EQ(Normals.EvictSourceMesh(*Source), 2);
}

TEST_F(Shading, AnInkedBodyPutBackOnItsBaseMeshKeepsItsOutlineNormals) {
    const MeshRenderer& body = AddBody("Body");
    const MeshRenderer& prop = AddBody("Cliff", "_EnvSurfaceMask", 0.1f);
    // Keeps the inking from rebuilding the shading normals as well. The explicit calls to
    // ApplyToHierarchy below still work.
    Normals.RuntimeEnabled = false;
    Ink.ApplyToCharacterHierarchy(Root);
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted), 2);

    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::Off), 2);
    // The scenery goes back to the source itself. The inked body goes back to a copy with the
    // source's shading and the outline tangents, because its outline would lose its shape without
    // them.
    EXPECT_EQ(prop.GetMesh(), Source);
    ASSERT_EQ(body.GetMesh()->Data().Tangents.size(), 7U);
    EXPECT_THAT(body.GetMesh()->Data().Tangents[0], Near(Vec4(0, 0.70711f, -0.70711f, 1.0f)));
}

TEST_F(Shading, AnInkedBodyIsStillRebuiltFromItsOwnMeshOnceTheCacheIsCleared) {
    const MeshRenderer& body = AddBody("Body");
    const MeshRenderer& prop = AddBody("Cliff", "_EnvSurfaceMask", 0.1f);
    Normals.RuntimeEnabled = false;
    Ink.ApplyToCharacterHierarchy(Root);
    // Drawn once, the copy with outline normals can no longer be read.
    body.GetMesh()->OnUploaded();
    // The mesh on the inked body can no longer be read, so this succeeds only if the builder goes
    // back to the source mesh.
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted), 2);
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::Off), 2);
    Normals.ClearCache();
    EXPECT_EQ(Normals.CachedUniqueMeshCount(), 1) << "the copy that the inked body still shows";
    // Clearing the cache must not lose track of which mesh each renderer came with, or the next
    // rebuild would start from a copy.
    EXPECT_EQ(Normals.BaseMeshOf(body), Source);
    EXPECT_EQ(Normals.BaseMeshOf(prop), Source);

    std::vector<NormalBuildStats> stats;
    EXPECT_EQ(Normals.ApplyToHierarchy(Root, Mode::CreaseAngleWeighted, {}, &stats), 2);
    ASSERT_EQ(stats.size(), 2U);
    // The name is the source's own. A rebuild from the inked copy would report that copy's longer
    // name.
    EXPECT_EQ(stats[0].meshName, "Body");
    EXPECT_EQ(body.GetMesh()->Data().Normals.size(), 7U);
}

TEST_F(Shading, AMeshAlreadyOnTheGraphicsCardIsDrawnAsItCame) {
    auto uploaded = std::make_shared<Engine::Mesh>(Source->Data(), "Uploaded");
    uploaded->SetReleasedAfterUpload(true);
    // Gives up the vertex data, as drawing would. The source has no normals, but nothing can be
    // rebuilt from data that is gone, so the mesh is reported as needing nothing and the inking
    // leaves it in place.
    uploaded->OnUploaded();
    Source = uploaded;
    const MeshRenderer& body = AddBody("Body");
    EXPECT_FALSE(NeedsNormalReconstruction(*uploaded));
    EXPECT_EQ(AuditMesh(*uploaded).vertexCount, 7);
    EXPECT_FALSE(AuditMesh(*uploaded).isReadable);
    Ink.ApplyToCharacterHierarchy(Root);
    EXPECT_EQ(body.GetMesh(), uploaded);

    const auto [copy, stats] = BuildNormalMesh(*Fold(), {.IncludeOutlineTangents = true});
    // Here nobody asked for the data to be released: the builder marks its copies that way itself.
    // The vertex count outlives the data.
    copy->OnUploaded();
    EXPECT_FALSE(copy->IsReadable()) << "nothing reads a rebuilt copy once it is drawn";
    EXPECT_EQ(copy->VertexCount(), 7);
}

TEST_F(Shading, NothingIsKeptOfAModelThatHasGone) {
    AddBody("Body");
    Ink.ApplyToCharacterHierarchy(Root);
    // Gives up the test's own share of the mesh, so that nothing here keeps it alive once the
    // model has gone. While the body still exists, there is nothing to prune.
    Source.reset();
    EXPECT_EQ(Normals.PruneDestroyedRenderersAndMeshes(), 0);

    Root.Destroy();
    // Destruction takes effect with the frame, so pruning has to wait for it.
    Runtime.RunFrames();
    EXPECT_EQ(Normals.PruneDestroyedRenderersAndMeshes(), 2);
    EXPECT_EQ(Normals.CachedUniqueMeshCount(), 0);
}

TEST_F(Shading, OnlyBodiesAreInkedAndAnOutgoingModelLosesItsInk) {
    const MeshRenderer& outgoing = AddBody("OldBody");
    AddBody("big_shielddome_2");
    AddBody("Cliff", "_EnvSurfaceMask", 0.1f);
    AddBody("Reed", "_WindSway", 0.5f);
    // One of four: the dome is excluded by a part of its name, the cliff by its surface mask and
    // the reed by its sway.
    EXPECT_EQ(Ink.ApplyToCharacterHierarchy(Root), 1);
    EXPECT_FALSE(outgoing.GetMesh()->Data().Tangents.empty());

    const MeshRenderer& incoming = AddBody("NewBody");
    // The old body still hangs under the same root, so it has to be named to be passed over. It
    // loses its mark, and the new body is the one that gets inked.
    EXPECT_EQ(Ink.RefreshCharacterHierarchy(Root, &outgoing.Object()), 1);
    EXPECT_FALSE(QuarnToonInking::IsCharacterOutlineTagged(outgoing));

    Ink.SetEnabled(false);
    Ink.ConfigureTuning(10.0f, 0.0f);
    const Engine::RenderWorld& world = Runtime.GetContext().Render;
    // The width of 10 is limited to 3 and the zero is raised to 0.005. The values are published
    // even though the ink is switched off.
    EXPECT_EQ(world.Globals.GetVector(Engine::PropertyId("_QuarnToonInkParams")), Vec4(3, 0.005f, 1, 0));
    EXPECT_FALSE(world.Settings.ExtraPasses.at(0).IsEnabled);
    // Switching off stops the drawing pass but leaves the marks on the bodies, so switching on
    // again needs no second walk through the models.
    EXPECT_TRUE(QuarnToonInking::IsCharacterOutlineTagged(incoming));
}

TEST_F(Shading, AContactShadowFadesAndShrinksWithAltitudeWhateverItsParentsScale) {
    const Core::ArenaMapData flat{.NavGrid = Testing::OpenGrid(16)};
    Root.GetTransform().SetLocalScale(4.0f);
    MeshRenderer& disc = AddBody("ContactShadowDisc");

    struct Case {
        float Altitude;
        float Alpha;
        float Diameter;
    };
    for (const auto& [altitude, alpha, diameter] :
         {Case{1.215f, 0.5f, 1.664f}, Case{0.0f, 1.0f, 2.0f}, Case{-0.205f, 0.5f, 2.0f}, Case{3.0f, 0.0f, 1.36f}}) {
        const auto placement =
            UnitContactShadowUtility::Evaluate(flat, {.Position = {1, altitude, 2}, .BaseDiameter = 2.0f});
        EXPECT_NEAR(placement.Alpha, alpha, 1e-4f);
        EXPECT_NEAR(placement.WorldDiameter, diameter, 1e-4f);

        UnitContactShadowUtility::ApplyToDisc(disc.Object(), &disc, placement);
        EXPECT_EQ(disc.Object().IsActive(), alpha > 0.0f);
        // Only a partly faded disc needs properties of its own.
        EXPECT_EQ(disc.HasProperties(), alpha == 0.5f);
    }
    EXPECT_THAT(disc.GetTransform().Position(), Near(Vec3{1, 0.022f, 2}));
    // The last case hid the disc without resizing it, so the diameter of 2 from the case before
    // still holds. Divided by the parent's scale of 4, that makes 0.5.
    EXPECT_FLOAT_EQ(disc.GetTransform().LocalScale().x, 0.5f);

    // Without a map there is no ground to measure from, so the shadow stays full and lies 0.022 m
    // above the unit's own position.
    const auto unmapped = UnitContactShadowUtility::Evaluate({}, {.Position = {1, 3, 2}, .BaseDiameter = 2.0f});
    EXPECT_EQ(unmapped.Alpha, 1.0f);
    EXPECT_EQ(unmapped.WorldDiameter, 2.0f);
    EXPECT_THAT(unmapped.WorldPosition, Near(Vec3{1, 3.022f, 2}));
}

/// A white picture, 4 m wide and 2 m high at the balls' distance: a rock on the left half, a creature on the right.
struct InkSlow : testing::Test {
    static constexpr int Width = 400;
    static constexpr int Height = 200;

    InkSlow() {
        auto& camera = Runtime.Spawn<Engine::Camera>();
        // Half the height at 4 m is 4 × 0.25 = 1 m, so 200 pixels cover 2 m. A ball scaled to 0.8
        // m is then 80 pixels across.
        camera.FieldOfView = 2.0f * Degrees(std::atan(0.25f));
        camera.Background = Colors::White;
        camera.GetTransform().SetPosition({0.0f, 0.0f, -4.0f});

        Engine::AssetStore& assets = Runtime.GetAssets();
        const auto ball = PrimitiveMesh(assets, Engine::Primitive::Sphere);
        const auto painted = [&](std::string_view name, float surfaceMask,
                                 std::shared_ptr<const Engine::Material> ink) {
            Engine::SceneObject& object = Runtime.GetScene().CreateObject(std::string(name));
            object.GetTransform().SetLocalPose({name == "Rock" ? -1.0f : 1.0f, 0.0f, 0.0f}, NoRotation, Vec3(0.8f));
            auto body = Engine::Material::Create(assets, QuarnToonInking::StylizedLitShaderName);
            body->SetFloat(Engine::PropertyId("_EnvSurfaceMask"), surfaceMask);
            object.AddComponent<MeshRenderer>(ball, std::move(body));
            // The rock wears its outline as a second renderer with its own material, independent
            // of the character pass, which is what the test relies on.
            if (ink) {
                object.CreateChild("Ink").AddComponent<MeshRenderer>(ball, std::move(ink));
            }
            return &object;
        };
        painted("Rock", 1.0f, assets.Load<Engine::Material>("Arena/Materials/Mat_QM_ink"));
        // Only the creature goes through the inking.
        Ink.ApplyToCharacterHierarchy(*painted("Creature", 0.0f, nullptr));
    }

    /// How many pixels of each half are not the background, once the outlines are switched on or off.
    std::array<int, 2> Covered(bool inked) {
        Ink.SetEnabled(inked);
        Runtime.RunFrames(2);
        const Engine::Image picture = Runtime.Capture();
        std::array<int, 2> covered{};
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                // The background is white, so a pixel with less green than 0.9 belongs to a ball
                // or its outline.
                covered.at(x < Width / 2 ? 0 : 1) += picture.Pixel(x, y).G < 0.9f ? 1 : 0;
            }
        }
        return covered;
    }

    Testing::TestRuntime Runtime{{.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {Width, Height}}};
    GlbGeometricNormalBuilder Normals;
    QuarnToonInking Ink{Runtime.GetContext().Render, Normals};
};

TEST_F(InkSlow, TheCharacterSwitchLeavesTheSceneryOutlineAlone) {
    const auto [rockInked, creatureInked] = Covered(true);
    const auto [rockPlain, creaturePlain] = Covered(false);
    EXPECT_EQ(rockPlain, rockInked);
    // The rim of such a ball is about 80 × 3.14 = 251 pixels long, so an outline one pixel wide
    // already adds more than 200.
    EXPECT_GT(creatureInked, creaturePlain + 200) << "a ring round a ball 80 pixels across";
}

} // namespace
} // namespace Tarnwick::VFX
