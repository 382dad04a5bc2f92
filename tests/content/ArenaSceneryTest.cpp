// Holds the baked scenery against the map that the rules play on, and against the names that the game looks up.

#include "base/Files.h"
#include "base/Rotation.h"
#include "core/world/ArenaMapFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "support/TestRuntime.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace Tarnwick {
namespace {

using namespace Engine;
using Testing::AssetSource;

/// Whether a segment crosses a triangle, from either side.
bool Crosses(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    // Solves from + t * (to - from) = a + u * (b - a) + v * (c - a), with the three unknowns as
    // the weights of these columns.
    const Mat3 basis(b - a, c - a, from - to);
    // Near zero the segment runs along the triangle's plane, or the triangle has no area, and the
    // inverse would be useless. Taking the absolute value lets both sides count.
    if (std::abs(glm::determinant(basis)) < 1e-9f) {
        return false;
    }
    // x and y are the place within the triangle, z the share of the way along the segment. For the
    // corners (0, 0, 0), (1, 0, 0), (0, 1, 0) and a segment from (0.25, 0.25, 1) to (0.25, 0.25,
    // -1) this is (0.25, 0.25, 0.5): a hit half way.
    const Vec3 at = glm::inverse(basis) * (from - a);
    return at.x >= 0.0f && at.y >= 0.0f && at.x + at.y <= 1.0f && at.z >= 0.0f && at.z <= 1.0f;
}

std::string Named(Vec2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

// Puts the baked scenery and the rules' map side by side. Visibility is worked out from the mesh
// triangles on the processor, so it needs no drawn picture.
class ArenaScenerySlow : public testing::Test {
protected:
    explicit ArenaScenerySlow(bool draws = false)
        : runtime({.Assets = AssetSource::Game, .Draws = draws, .Size = {320, 180}}) {}

    void SetUp() override {
        const auto text = Files::Read(Testing::GameAssetFolder() / "DefaultArenaMapData.json");
        ASSERT_TRUE(text);
        map = *Core::ArenaMapFromText(*text);
        root = runtime.GetScene().Instantiate("Arena/Quarnmoor");
        ASSERT_NE(root, nullptr);
        // Asked after the instantiation, so that paths missed while building the scenery are
        // included.
        ASSERT_THAT(runtime.GetAssets().MissingPaths(), testing::IsEmpty());
    }

    // Judged at a single point, 0.95 m above the ground; SeenShare looks at the whole body.
    bool IsHidden(Vec2 champion, Vec3 camera) const {
        return IsBlocked(camera, ToWorld(champion, map.SampleHeight(champion) + 0.95f));
    }

    /// How much of a champion the camera sees, judged at points from his feet to the top of his head and across his
    /// width.
    float SeenShare(Vec2 champion, Vec3 camera) const {
        // Sideways as the camera sees him, so the samples spread over the width that faces it. The
        // camera may not be straight above, where this direction would have no length.
        const Vec2 across = Perpendicular(Normalize(ToGround(camera) - champion));
        const float ground = map.SampleHeight(champion);
        int seen = 0;
        int points = 0;
        for (const float height : {0.15f, 0.6f, 1.1f, 1.6f, 2.0f}) {
            for (const float side : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
                seen += IsBlocked(camera, ToWorld(champion + across * side, ground + height)) ? 0 : 1;
                ++points;
            }
        }
        // Out of 25 points, so 20 seen gives 0.8. None and all give exactly 0 and 1, which the
        // tests compare without a tolerance.
        return static_cast<float>(seen) / static_cast<float>(points);
    }

    /// Whether anything drawn lies between the camera and the point.
    bool IsBlocked(Vec3 camera, Vec3 point) const {
        // The box around the line of sight. A renderer whose box lies apart from it on any axis
        // cannot block, and is skipped before its triangles are tried.
        Bounds reach;
        reach.Encapsulate(point);
        reach.Encapsulate(camera);
        for (const MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
            const Bounds box = renderer->WorldBounds();
            if (glm::any(glm::lessThan(box.Max, reach.Min)) || glm::any(glm::greaterThan(box.Min, reach.Max))) {
                continue;
            }
            const Mesh& mesh = *renderer->GetMesh();
            // The segment is moved into the mesh's space once, which saves moving each vertex into
            // the world. Straight lines stay straight under the transform, so the answer is the
            // same.
            const Vec3 from = renderer->GetTransform().InverseTransformPoint(camera);
            const Vec3 to = renderer->GetTransform().InverseTransformPoint(point);
            for (int slot = 0; slot < mesh.SubMeshCount(); ++slot) {
                const auto indices = mesh.SubMeshIndices(slot);
                const auto corner = [&](std::size_t index) { return mesh.Data().Positions[indices[index]]; };
                // Three indices to a triangle.
                for (std::size_t first = 0; first < indices.size(); first += 3) {
                    if (Crosses(from, to, corner(first), corner(first + 1), corner(first + 2))) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    Testing::TestRuntime runtime;
    Core::ArenaMapData map;
    SceneObject* root = nullptr;
};

TEST_F(ArenaScenerySlow, TheGridLiesOnTheGroundOrTheWaterThatIsDrawn) {
    const Core::QuarnNavGridData& grid = map.NavGrid;
    const auto indexOf = [&](Core::GridCell cell) {
        return static_cast<std::size_t>(cell.X) + static_cast<std::size_t>(cell.Z) * grid.Resolution;
    };
    // A cell without a terrain vertex keeps minus infinity and fails the comparison below.
    std::vector<float> surface(grid.CellCount(), -Infinity);
    for (const MeshRenderer* chunk : root->FindDescendant("Terrain")->GetComponentsInChildren<MeshRenderer>()) {
        // The positions are taken as world coordinates, so the terrain chunks have to be baked in
        // place, without a transform.
        for (const Vec3 vertex : chunk->GetMesh()->Data().Positions) {
            if (const auto cell = grid.WorldToCell(ToGround(vertex))) {
                // The highest vertex wins where several fall into one cell.
                surface[indexOf(*cell)] = std::max(surface[indexOf(*cell)], vertex.y);
            }
        }
    }
    for (int z = 0; z < grid.Resolution; ++z) {
        for (int x = 0; x < grid.Resolution; ++x) {
            ASSERT_NEAR(grid.HeightY[indexOf({x, z})], surface[indexOf({x, z})], 0.002f) << x << ", " << z;
        }
    }
}

TEST_F(ArenaScenerySlow, HasTheObjectsThatTheGameLooksUp) {
    for (const char* name :
         {"QuarnmoorMap", "BlueFountain_ShopRing", "Waterfall_MidSE_Spillway", "Waterfall_MidNW_Spillway",
          "Brush_7_Mid_NW_Side", "BrazierFlamesRoot", "Turret_Blue_T1_Mid", "Turret_Red_T1_Mid", "Inhibitor_Blue_Mid",
          "Inhibitor_Red_Mid", "Nexus_Blue", "Nexus_Red"}) {
        SceneObject* object = root->FindDescendant(name);
        ASSERT_NE(object, nullptr) << name;
        // The renderer may sit on a child of the named object.
        EXPECT_NE(object->GetComponentInChildren<Renderer>(), nullptr) << name;
    }
    for (const Core::CircleObstacle& obstacle : map.Obstacles) {
        const SceneObject* object = root->FindDescendant(obstacle.Label);
        ASSERT_NE(object, nullptr) << obstacle.Label;
        const Vec3 foot = ToWorld(obstacle.Center, map.SampleHeight(obstacle.Center));
        EXPECT_LT(Distance(object->GetTransform().Position(), foot), 0.5f) << obstacle.Label;
    }

    const auto patches = root->FindChild("BrushesRoot")->Children();
    ASSERT_EQ(patches.size(), map.Brushes.size());
    for (const SceneObject* patch : patches) {
        // Ties a patch to its zone by place: one whose middle lies in zone 7 must be called
        // "Brush_7_...". The closing underscore keeps 1 from matching 12.
        const int id = map.GetBrushId(ToGround(patch->GetComponent<Renderer>()->WorldBounds().Center()));
        EXPECT_THAT(patch->Name(), testing::StartsWith(fmt::format("Brush_{}_", id)));
    }
}

TEST_F(ArenaScenerySlow, FramesTheBlueBaseFoliageByItsFirstAndLastBed) {
    std::vector<Bounds> beds;
    for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
        if (renderer->GetMaterial()->Name() == "Mat_QM_base_south_foliage") {
            beds.push_back(renderer->WorldBounds());
        }
    }
    // Fatal, as the first and last bed are read below and have to be two different ones.
    ASSERT_GE(beds.size(), 2U);
    for (const Bounds& bed : beds) {
        const Vec2 center = ToGround(bed.Center());
        EXPECT_LT(std::max(bed.Size().x, bed.Size().z), 5.0f) << Named(center);
        EXPECT_LT(Distance(center, map.FountainCenter), 60.0f) << Named(center);
        // The middle of a bed may lie from 0 to 0.6 m above the ground.
        EXPECT_NEAR(bed.Center().y, map.SampleHeight(center) + 0.3f, 0.3f) << Named(center);
    }
    // These depend on the order in which the renderers are listed, so reordering the beds in the
    // scenery breaks them even if none has moved.
    EXPECT_LT(Distance(ToGround(beds.front().Center()), {-56.0f, -72.0f}), 1.0f);
    EXPECT_LT(Distance(ToGround(beds.back().Center()), {-92.0f, -92.0f}), 1.0f);
}

TEST_F(ArenaScenerySlow, HidesTheChampionWhereTheSilhouetteIsCaptured) {
    // Zero asks that all 25 sample points are blocked, and the 1 below that none is. The
    // single-point checks after them cover both outcomes as well, so a test that always blocks
    // would be noticed.
    EXPECT_EQ(SeenShare({-18.2f, 19.6f}, {-24.0f, 10.0f, 6.5f}), 0.0f) << "wading behind the ford stone";
    EXPECT_EQ(SeenShare({-19.5f, 16.5f}, {-22.7f, 18.1f, 4.6f}), 1.0f) << "running on the spit in front of it";
    EXPECT_TRUE(IsHidden({-26.0f, 19.2f}, {-31.3f, 11.3f, 5.1f})) << "behind the tor";
    EXPECT_TRUE(IsHidden({-24.5f, -11.9f}, {-31.5f, 5.5f, -22.6f})) << "behind the blue turret";
    EXPECT_FALSE(IsHidden({-11.4f, 11.6f}, {-16.0f, 6.0f, 5.0f})) << "past the spring rock";
    EXPECT_FALSE(IsHidden({0.0f, 0.0f}, {-3.84f, 22.0f, -14.33f})) << "on the plaza";
}

// The same scenery and SetUp, with drawing switched on for the tests that need a frame.
class ArenaDrawingSlow : public ArenaScenerySlow {
protected:
    ArenaDrawingSlow() : ArenaScenerySlow(true) {}
};

TEST_F(ArenaDrawingSlow, ThePlayCameraSeesNoVoidAndStaysWithinTheTriangleBudget) {
    constexpr int MostTriangles = 160'000;
    // The bedrock would hide a hole.
    root->FindDescendant("QuarnUndergroundBedrock")->SetActive(false);
    runtime.Spawn<Light>().GetTransform().SetRotation(Euler(54.0f, 50.0f, 0.0f));
    Camera& camera = runtime.Spawn<Camera>();
    camera.FieldOfView = 38.0f;
    // A color to recognise: where nothing is drawn, this shows through.
    camera.Background = {1.0f, 0.0f, 1.0f};
    const Quat view = Euler(56.0f, 15.0f, 0.0f);

    for (const Vec2 focus : {Vec2(0, 0), Vec2(-111, -111), Vec2(111, 111), Vec2(-104, 104), Vec2(104, -104),
                             Vec2(12, 105), Vec2(105, -26), Vec2(-66, 18)}) {
        SCOPED_TRACE(fmt::format("({}, {})", focus.x, focus.y));
        const auto lookFrom = [&](float zoom) {
            const Vec3 target = ToWorld(focus, map.SampleHeight(focus));
            // Backs away from the focus along the view direction, so the focus stays in the middle
            // at any zoom: 26.5 m at 1, and 33.125 m at 1.25.
            camera.GetTransform().SetPositionAndRotation(target - view * Axis::Forward * 26.5f * zoom, view);
            runtime.RunFrames();
        };
        lookFrom(1.0f);
        EXPECT_LT(runtime.GetContext().Render.Stats.Triangles, MostTriangles);

        // Further out than for the triangle count, so that more of the surroundings is searched
        // for holes.
        lookFrom(1.25f);
        const Image frame = runtime.Capture();
        for (int y = 0; y < frame.Height; ++y) {
            for (int x = 0; x < frame.Width; ++x) {
                const Color pixel = frame.Pixel(x, y);
                // Fatal, so that a hole is reported once and not for each of its pixels; the
                // remaining places are then not visited.
                ASSERT_FALSE(pixel.R > 0.9f && pixel.G < 0.1f && pixel.B > 0.9f) << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace Tarnwick
