/*
 * Builds draw plans from a RenderWorld without drawing and compares the batches with expected
 * lists. Tests place cubes with named materials, change the view or settings, call Build and read
 * the result through Describe, as lines such as "3 rock". The order of those lines matters as much
 * as the counts. Spawned renderers and lights reach the plan through World, which belongs to the
 * runtime.
 */
#include "engine/render/frame/DrawPlan.h"

#include "base/Rotation.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "support/TestRuntime.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tarnwick::Engine {
namespace {

using ::testing::ElementsAre;

/// The view looks north from the origin, 90° wide.
class DrawPlanTest : public ::testing::Test {
protected:
    // One shader with these passes serves every material made by Named, so batches differ by
    // material and pass, not by shader.
    DrawPlanTest() {
        for (const PropertyId pass : {MainPassId, ShadowPassId, PropertyId("Ink")}) {
            _shader->Passes.emplace_back().Id = pass;
        }
    }

    std::shared_ptr<Material> Named(std::string name, int queue, BlendMode blend = BlendMode::Opaque) {
        auto material = std::make_shared<Material>(_shader, std::move(name));
        material->SetBlend(blend);
        // Set after the blend, as a blend can bring a queue of its own.
        material->SetQueue(queue);
        return material;
    }

    MeshRenderer& Place(std::shared_ptr<const Material> material, Vec3 position) {
        auto& renderer =
            Game.Spawn<MeshRenderer>(PrimitiveMesh(Game.GetAssets(), Primitive::Cube), std::move(material));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    // Shadows are fitted anew each time, so a test may change Eye, the settings or the sun between
    // builds.
    void Build() { Plan.Build(World, Eye, SunShadows::Fit(Eye, World.Settings.Shadows, World.Sun())); }

    static std::vector<std::string> Describe(std::span<const DrawBatch> batches) {
        std::vector<std::string> lines;
        for (const DrawBatch& batch : batches) {
            lines.push_back(fmt::format("{} {}", batch.InstanceCount, batch.Key.Surface->Name()));
        }
        return lines;
    }

    Testing::TestRuntime Game;
    RenderWorld& World = Game.GetContext().Render;
    View Eye;
    Material ErrorMaterial{nullptr};
    // Declared after ErrorMaterial and built from it.
    DrawPlan Plan{ErrorMaterial};

private:
    std::shared_ptr<Shader> _shader = std::make_shared<Shader>();
};

TEST_F(DrawPlanTest, OpaquesGroupByMaterialInQueueOrderAndTheUnseenAreLeftOut) {
    const auto ground = Named("ground", 2100);
    const auto rock = Named("rock", 2000);
    // The ground is placed first and nearer, but its queue of 2100 puts it after the rocks at
    // 2000.
    for (const float z : {5.0f, 9.0f}) {
        Place(ground, {0.0f, 0.0f, z});
        Place(rock, {0.0f, 0.0f, z + 1.0f});
    }
    // Its corner at x = 9.9, z = 10.5 is inside the view's edge, where x equals z.
    Place(rock, {10.4f, 0.0f, 10.0f}); // pokes into the view
    // Too far aside, behind, beyond the far end, and not a number. Comparisons with NaN are false,
    // so a cull that merely looks for "outside" would let the last one through.
    for (const Vec3 outside :
         {Vec3(12.0f, 0.0f, 10.0f), Vec3(0.0f, 0.0f, -2.0f), Vec3(0.0f, 0.0f, 282.0f), Vec3(NAN)}) {
        Place(rock, outside);
    }
    Place(rock, {0.0f, 0.0f, 5.0f}).SetEnabled(false);
    Place(rock, {0.0f, 0.0f, 5.0f}).Object().SetActive(false);
    Place(nullptr, {0.0f, 0.0f, 5.0f});
    Build();
    EXPECT_THAT(Describe(Plan.OpaqueBatches()), ElementsAre("3 rock", "2 ground"));
}

TEST_F(DrawPlanTest, TransparentsGoByQueueThenFromBackToFrontAndOnlyAddedLightIsRegrouped) {
    const auto smoke = Named("smoke", 3000, BlendMode::Alpha);
    const auto spark = Named("spark", 3000, BlendMode::Additive);
    const auto flash = Named("flash", 3000, BlendMode::Additive);
    // The loop counts up before placing, so the depths run from 3 for the decal to 10 for the last
    // smoke.
    float z = 2.0f;
    for (const auto& material :
         {Named("decal", 2950, BlendMode::Alpha), spark, smoke, spark, flash, spark, flash, smoke}) {
        Place(material, {0.0f, 0.0f, ++z});
    }
    Build();
    // The decal's lower queue puts it first. From the back then come smoke 10, flash 9, spark 8,
    // flash 7, spark 6, smoke 5 and spark 4. Sums of light do not depend on order, so the four
    // between the smokes merge into two batches; nothing may move across a smoke.
    EXPECT_THAT(Describe(Plan.TransparentBatches()),
                ElementsAre("1 decal", "1 smoke", "2 flash", "2 spark", "1 smoke", "1 spark"));
}

TEST_F(DrawPlanTest, InkAndShadowsSkipTransparentsAndTheProbeSkipsInk) {
    Game.Spawn<Light>();
    World.Settings.ExtraPasses.push_back({PropertyId("Ink"), 256});
    Place(Named("body", 2000), {0.0f, 0.0f, 5.0f}).SetLayerMask(256);
    Place(Named("veil", 3000, BlendMode::Alpha), {0.0f, 0.0f, 5.0f}).SetLayerMask(256);
    Build();
    // The body appears twice, once for the main pass and once for Ink, whose mask of 256 matches
    // its layer.
    EXPECT_THAT(Describe(Plan.OpaqueBatches()), ElementsAre("1 body", "1 body"));
    EXPECT_THAT(Describe(Plan.ShadowBatches(0)), ElementsAre("1 body"));
    EXPECT_EQ(Plan.ShadowCasterCount(), 1);

    Eye.IsProbe = true;
    Build();
    EXPECT_THAT(Describe(Plan.OpaqueBatches()), ElementsAre("1 body"));
}

TEST_F(DrawPlanTest, DetailFollowsSizeOnScreenAndShadowsTakeTheCoarsest) {
    MeshData data = BuildPrimitive(Primitive::Cube);
    // Three levels of detail share one index buffer and differ in how many of the 36 indices they
    // use.
    data.SubMeshes = {{{{0, 36}, {0, 18}, {0, 6}}}};
    MeshRenderer& renderer = Place(Named("body", 2000), {});
    renderer.SetMesh(std::make_shared<Mesh>(data));
    Game.Spawn<Light>();
    World.Settings.Shadows.CascadeCount = 1;

    struct Case {
        float Distance;
        float Bias;
        std::uint32_t Indices;
    };
    // Distance and bias both act on the level: at 8 m a bias of 1 gives 18 indices, while 0.3
    // gives the coarsest, 6.
    for (const auto& [distance, bias, indices] :
         {Case{1.5f, 1.0f, 36}, Case{8.0f, 1.0f, 18}, Case{25.0f, 1.0f, 6}, Case{8.0f, 0.3f, 6}}) {
        renderer.GetTransform().SetPosition({0.0f, 0.0f, distance});
        World.Settings.DetailBias = bias;
        Build();
        EXPECT_EQ(Plan.OpaqueBatches().front().Key.Indices.Count, indices) << distance;
        EXPECT_EQ(Plan.ShadowBatches(0).front().Key.Indices.Count, 6U);
    }
}

TEST_F(DrawPlanTest, ACasterIsDrawnOnlyIntoTheCascadesThatItsShadowReaches) {
    // At 45° a shadow moves one metre forward for each metre it falls, so one from 25 m up at z =
    // 10 lands at z = 35. It crosses the near cascade on its way, which is why "high" is in both
    // lists.
    Game.Spawn<Light>().GetTransform().SetRotation(Euler(45.0f, 0.0f, 0.0f));
    Place(Named("low", 2000), {0.0f, 0.0f, 10.0f});
    Place(Named("high", 2000), {0.0f, 25.0f, 10.0f}); // above the view; its shadow lands 35 m away
    Place(Named("aside", 2000), {30.0f, 0.0f, 10.0f});
    Build();
    EXPECT_THAT(Describe(Plan.ShadowBatches(0)), ElementsAre("1 low", "1 high"));
    EXPECT_THAT(Describe(Plan.ShadowBatches(1)), ElementsAre("1 high"));
}

TEST_F(DrawPlanTest, ShadowTexelsHoldStillInTheWorldWhileTheCameraMovesAndTurns) {
    Game.Spawn<Light>().GetTransform().SetRotation(Euler(50.0f, -28.0f, 0.0f));
    const auto placeInTexel = [this] {
        const SunShadows shadows = SunShadows::Fit(Eye, World.Settings.Shadows, World.Sun());
        // Gives where a fixed world point lies within its shadow texel. Clip space runs from -1 to
        // 1, so the factor makes 2048 steps across the map.
        return glm::fract(Vec2(TransformPoint(shadows.Cascades[1].ViewProjection, {3.0f, 1.0f, 7.0f})) * 1024.0f);
    };
    const Vec2 before = placeInTexel();
    const Quat turn = Euler(30.0f, 77.0f, 5.0f);
    // An uneven move and a turn about three axes. The fraction stays the same if the map shifts by
    // whole texels and keeps its size and direction; otherwise shadow edges would crawl.
    Eye.Pose = {{1.234f, 0.5f, -4.321f}, turn * Axis::Right, turn * Axis::Up, turn * Axis::Forward};
    EXPECT_LT(Distance(placeInTexel(), before), 0.01f);
}

} // namespace
} // namespace Tarnwick::Engine
