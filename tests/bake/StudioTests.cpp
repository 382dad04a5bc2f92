/*
 * Checks the path from sculpted shapes to a skinned model in the engine. One test measures a
 * meshed sculpture's volume, closure, paint border and triangle budgets; another solves a running
 * clip and follows a foot over the ground. The last encodes a model, loads it in a test runtime
 * and compares each vertex the engine would skin with the studio's own posed mesh. MeshOf builds
 * the meshes, and the two tests with a skeleton share one set of joint positions.
 */
#include "bake/driver/Job.h"
#include "bake/driver/Workers.h"
#include "bake/studio/Model.h"
#include "bake/studio/gltf/Gltf.h"
#include "bake/studio/motion/Gait.h"
#include "bake/studio/sculpt/Sculpture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Bake {
namespace {

using Testing::Near;

constexpr BipedJoints Joints{.Hips = {0, 0.9, 0},
                             .Chest = {0, 1.1, 0},
                             .Head = {0, 1.5, 0},
                             .Shoulder = {0.2, 1.4, 0},
                             .Elbow = {0.4, 1.1, -0.1},
                             .Wrist = {0.45, 0.9, 0.1},
                             .Hip = {0.1, 0.9, 0},
                             .Knee = {0.1, 0.5, 0.15},
                             .Ankle = {0.1, 0.1, 0}};

Mesh MeshOf(const Sculpture& sculpture, int threads) {
    const Folders nowhere;
    Workers workers(threads);
    Job job(nowhere, workers);
    // Budgets holds one triangle limit per level of detail, finest first; the tests read levels 0
    // and 2 against 600 and 80.
    return sculpture.ToMesh(job, {.Material = "Materials/Test", .Budgets = {600, 200, 80}, .Resolution = 50});
}

TEST(Sculpture, MeshesAClosedOutwardSurfaceWithCrispPaintWithinEachBudget) {
    Sculpture sculpture;
    sculpture.Add("Saucer", Matte(0x0000FF))
        .Add(Egg({0, 1, 0}, {1, 0.2, 1}))
        .Paint(Glowing(0xFF0000), Ball({1, 1, 0}, 0.6));
    const Mesh mesh = MeshOf(sculpture, 1);

    EXPECT_THAT(mesh.TriangleCount(0), testing::AllOf(testing::Le(600u), testing::Gt(500u)));
    EXPECT_THAT(mesh.TriangleCount(2), testing::AllOf(testing::Le(80u), testing::Gt(40u)));
    const Indices& indices = mesh.Slots.at(0).Level(0);
    float volume = 0.0f;
    Vec3 openings(0.0f);
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vertex& a = mesh.Vertices[indices[first]];
        const Vertex& b = mesh.Vertices[indices[first + 1]];
        const Vertex& c = mesh.Vertices[indices[first + 2]];
        // Each triangle spans a signed tetrahedron with the origin. The sum is the enclosed
        // volume, and it is positive only if the triangles wind outwards. The egg's half axes 1,
        // 0.2 and 1 give 4/3 · π · 0.2, about 0.838.
        volume += Dot(a.Position, Cross(b.Position, c.Position)) / 6.0f;
        // These area vectors cancel over a closed surface, so a hole would leave a remainder.
        openings += Cross(b.Position - a.Position, c.Position - a.Position);
        EXPECT_TRUE(a.Glow == b.Glow && a.Glow == c.Glow);
        // The sign flips with the paint: glowing corners may lie at most 0.62 from the ball's
        // centre, and the others no nearer than 0.58.
        EXPECT_LT((Distance(a.Position, Vec3{1, 1, 0}) - 0.6f) * (a.Glow > 0.0f ? 1.0f : -1.0f), 0.02f);
    }
    EXPECT_NEAR(volume, 0.838f, 0.02f);
    EXPECT_THAT(openings, Near(Vec3(0.0f)));
}

TEST(Gait, APlantedFootKeepsPaceWithTheGroundWhateverTheBodyDoes) {
    Skeleton rig;
    const Biped body = AddBiped(rig, Joints);
    const Clip run = Running("run", body, {.Speed = 4.0f, .Seconds = 0.5f, .Contact = 0.4f},
                             {.Bounce = 0.08f, .Lean = 20.0f, .Waddle = 10.0f});
    // While planted, the foot moves back at the running speed. A phase of 0.15 lasts 0.075 s in a
    // half-second cycle, which at 4 m/s is 0.3 m, so the foot is that far ahead at 0.85 and that
    // far behind at 0.15.
    for (const auto& [phase, z] : {std::pair{0.85f, 0.3f}, {0.0f, 0.0f}, {0.15f, -0.3f}}) {
        // A skin matrix carries a point from the rest pose to the solved pose, which is why the
        // ankle's rest position goes in below.
        const Mat4 foot = SkinMatrices(rig, Solve(rig, run.PoseAt(phase)))[body.Legs.Right.End];
        EXPECT_THAT(TransformPoint(foot, Joints.Ankle), Near(Vec3{0.1f, 0.1f, z}, 0.002f)) << phase;
        EXPECT_THAT(TransformVector(foot, Axis::Forward), Near(Axis::Forward, 0.002f)) << phase;
    }
}

TEST(Gltf, TheEngineBendsAModelAsTheStudioDoes) {
    Sculpture sculpture;
    const Biped body = AddBiped(sculpture.Rig(), Joints);
    // Turning the chest's own axes makes a mix-up between joint space and model space visible in
    // the bent arm.
    sculpture.Rig().SetAxes(body.Chest, {0, 90, 0});
    sculpture.AddPair("Arm", Matte(0xC08040)).AddLimb(body.Arms.Right, Vec3(0.1f));
    const Pose pose = Pose()
                          .Turn(body.Hips, {10, 20, 30})
                          .Move(body.Hips, {0.1, 0, 0.2})
                          .Scale(body.Chest, {1.3, 1, 0.8})
                          .Bend(body.Arms.Right, {-60, 10, 20}, {-30, 0, 0});
    const std::vector clips{Keyed("wave", {{0, Pose()}, {1, pose}}, ClipWrap::Hold)};
    const Model model("Test", MeshOf(sculpture, 1), sculpture.Rig(), clips);
    const std::string file = EncodeGlb(model);
    // The same model meshed on three threads has to encode to identical bytes, so the result may
    // not depend on how work is divided.
    EXPECT_TRUE(file == EncodeGlb(Model("Test", MeshOf(sculpture, 3), sculpture.Rig(), clips))) << "threads changed it";

    Testing::TestRuntime runtime;
    runtime.WriteAsset("Test.glb", file);
    const Engine::SceneObject* object = runtime.GetScene().Instantiate("Test");
    ASSERT_TRUE(object);
    object->GetComponent<Engine::AnimationPlayer>()->Play("wave");
    // Running past the clip's end at one second lets Hold keep the last key, which is the pose
    // that Posed gives for 1.0.
    runtime.RunSeconds(1.1f);

    const auto& renderer = *object->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    const Engine::MeshData& loaded = renderer.GetMesh()->Data();
    const Mesh expected = model.Posed("wave", 1.0f);
    ASSERT_EQ(loaded.Positions.size(), expected.Vertices.size());
    EXPECT_THAT(renderer.GetMesh()->SubMeshIndices(0, 1), testing::ElementsAreArray(expected.Slots[0].Level(1)));
    for (std::size_t index = 0; index < loaded.Positions.size(); ++index) {
        // Blends the joints' matrices by their four weights, starting from a zero matrix because
        // the weights alone make up the whole.
        Mat4 skin(0.0f);
        for (int joint = 0; joint < 4; ++joint) {
            skin += renderer.SkinMatrix(loaded.Joints[index][static_cast<std::size_t>(joint)]) *
                    loaded.Weights[index][joint];
        }
        ASSERT_THAT(TransformPoint(skin, loaded.Positions[index]), Near(expected.Vertices[index].Position, 0.003f));
        ASSERT_THAT(loaded.Colors[index].Rgb(), Near(expected.Vertices[index].Albedo, 0.005f));
    }
}

} // namespace
} // namespace Tarnwick::Bake
