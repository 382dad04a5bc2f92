/*
 * Checks cameras, built-in meshes and scene files through the values they give, without looking at
 * a picture. The camera test compares rays and projections with hand-worked points on the ground.
 * The scene test writes small assets, loads a scene that uses them and reads the result from the
 * RenderWorld, then loads an empty scene to see that nothing stays behind.
 */
#include "base/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

TEST(Camera, RaysAndProjectionsAgreeWithThePlayView) {
    Testing::TestRuntime game;
    auto& camera = game.Spawn<Camera>();
    camera.FieldOfView = 38.0f;
    // The camera looks at the origin: 22 / tan 56° = 14.839 back, 22 / sin 56° = 26.54 away.
    camera.GetTransform().SetPositionAndRotation({0.0f, 22.0f, -14.839f}, Euler(56.0f, 0.0f, 0.0f));

    // The top edge lies half of 38° above the middle, so this ray falls at 37° and lands at 22 /
    // tan 37° - 14.839 = 14.36.
    EXPECT_THAT(*camera.ScreenPointToRay({960.0f, 1080.0f}).HitLevelPlane(0.0f), Near(Vec3(0.0f, 0.0f, 14.36f), 0.02f));
    // Half the view's width at the origin is 26.54 * tan 19° * 16 / 9 = 16.24. The next check goes
    // the other way, to the left edge.
    EXPECT_THAT(*camera.ViewportPointToRay({1.0f, 0.5f}).HitLevelPlane(0.0f), Near(Vec3(16.24f, 0.0f, 0.0f), 0.02f));
    EXPECT_THAT(camera.WorldToScreenPoint({-16.244f, 0.0f, 0.0f}), Near(Vec3(0.0f, 540.0f, 26.54f), 0.1f));
    // A negative z tells that the point is behind the camera.
    EXPECT_LT(camera.WorldToViewportPoint({0.0f, 40.0f, -30.0f}).z, 0.0f);
}

TEST(Primitives, HaveTheirSizesAndFaceOutwards) {
    // The index is cast to Primitive below, so this list must keep the order of that enum.
    const std::array<Vec3, 5> sizes{{{1, 1, 0}, {1, 1, 1}, {1, 1, 1}, {1, 2, 1}, {1, 2, 1}}};
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const Mesh mesh(BuildPrimitive(static_cast<Primitive>(index)));
        EXPECT_THAT(mesh.LocalBounds().Size(), Near(sizes[index]));

        MeshData fromWinding = mesh.Data();
        // Normals worked out from the triangles' winding are compared with the stored ones; a
        // triangle wound the wrong way would point against them.
        RecalculateNormals(fromWinding);
        for (std::size_t vertex = 0; vertex < fromWinding.Normals.size(); ++vertex) {
            const Vec3 position = fromWinding.Positions[vertex];
            if (Length(ToGround(position)) > 0.01f) {
                ASSERT_GT(Dot(fromWinding.Normals[vertex], mesh.Data().Normals[vertex]), 0.95f) << index;
                // Zero is allowed because the flat shape passes through the origin, where its
                // normal is at right angles to every position.
                ASSERT_GE(Dot(fromWinding.Normals[vertex], position), 0.0f) << index;
            }
        }
    }
}

TEST(RenderAssets, ASceneFileSetsUpCameraLightAndLookUntilTheNextScene) {
    Testing::TestRuntime game;
    Testing::LogCapture log;
    game.WriteAsset("Shaders/Engine/Include/Surface.glsl", "");
    game.WriteAsset("Shaders/Plain.shader", "@property float _Shine = 1");
    game.WriteAsset("Stone.json",
                    R"({"Shader": "Plain", "Blend": "Additive", "Properties": {"_Shine": 3, "_Typo": 1}})");
    game.WriteAsset("Scenes/Empty.json", "{}");
    // The point light comes before the other light, so taking the first light as the sun would
    // fail. The fog gives just an end, which is enough to turn it on.
    game.WriteAsset("Scenes/Yard.json", R"({"Objects": [{"Components": [
        {"Type": "Camera", "FieldOfView": 38, "DrawsSky": false},
        {"Type": "Light", "Kind": "Point"},
        {"Type": "Light", "Intensity": 1.25, "Shadows": "Hard"},
        {"Type": "PostProcessVolume", "Weight": 0.5, "Exposure": -1},
        {"Type": "SceneLighting", "Ambient": {"Sky": "#FF0000"}, "Fog": {"End": 90}},
        {"Type": "MeshRenderer", "Mesh": "Primitives/Capsule", "Materials": ["Stone"], "CastShadows": false}]}]})");
    game.GetScene().Load("Yard");
    game.RunFrames();

    const RenderWorld& world = game.GetContext().Render;
    EXPECT_EQ(world.MainCamera()->FieldOfView, 38.0f);
    EXPECT_FALSE(world.MainCamera()->DrawsSky);
    EXPECT_EQ(world.Sun()->Intensity, 1.25f);
    EXPECT_EQ(world.Sun()->Shadows, LightShadows::Hard);
    PostProcessProfile look;
    world.Volumes().front()->BlendInto(look);
    // Half the weight moves the exposure halfway from 0 to -1.
    EXPECT_EQ(look.Exposure, -0.5f);
    EXPECT_EQ(world.Environment.Ambient.Sky, (Color{1.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(world.Environment.Fog.IsEnabled);
    EXPECT_EQ(world.Environment.Fog.End, 90.0f);

    const Renderer& renderer = *world.Renderers().front();
    EXPECT_FALSE(renderer.CastsShadows());
    EXPECT_THAT(renderer.WorldBounds().Size(), Near(Vec3(1.0f, 2.0f, 1.0f)));
    EXPECT_EQ(renderer.GetMaterial()->Name(), "Stone");
    // The material names no queue; its additive blend alone puts it among the transparents.
    EXPECT_EQ(renderer.GetMaterial()->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(renderer.GetMaterial()->GetFloat(PropertyId("_Shine")), 3.0f);
    // The unknown property is the one problem logged, and the rest of the material still loads.
    EXPECT_THAT(log.Problems(), ::testing::ElementsAre(::testing::HasSubstr("_Typo")));

    game.GetScene().Load("Empty");
    game.RunFrames();
    EXPECT_EQ(world.MainCamera(), nullptr);
    EXPECT_TRUE(world.Renderers().empty());
    EXPECT_FALSE(world.Environment.Fog.IsEnabled);
}

} // namespace
} // namespace Tarnwick::Engine
