#include "base/Text.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/ModelStaging.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/NavGrids.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

class ArenaSetTest : public testing::Test {
protected:
    Testing::TestGame _game;
    ArenaSet _arena{_game.LoadArena()};
};

float CameraDistanceTo(const Engine::Camera& camera, Vec3 point) {
    return Distance(camera.GetTransform().Position(), point);
}

TEST_F(ArenaSetTest, CullsTheSceneryAroundWhatTheCameraLooksAt) {
    _arena.HoldActors();
    const CameraBookmark& riverBank = CanonicalBookmarks[3];
    _arena.ApplyBookmarkCamera(riverBank);
    _arena.Stage.Culler.ForceRefresh();

    int nearby = 0;
    _game.GetScene().Find("Environment_Quarn")->ForEachComponentInChildren<Engine::Renderer>([&](auto& renderer) {
        const Vec2 centre = ToGround(renderer.WorldBounds().Center());
        if (Distance(centre, riverBank.FocusXZ) < 6.0f &&
            !Text::ContainsIgnoreCase(renderer.Object().Name(), "bk_distant_horizon")) {
            ++nearby;
            EXPECT_TRUE(renderer.IsEnabled()) << renderer.Object().Name();
        }
    });
    EXPECT_GT(nearby, 0);
}

TEST_F(ArenaSetTest, FramesABoxFromNoNearerThanItCanFocusAndNoFurtherThanItSees) {
    const BoundsFraming framing{.PitchDeg = 20.0f, .YawDeg = 0.0f, .FovDeg = 30.0f};
    const Bounds pebble = Bounds::FromCenterSize({1.0f, 0.0f, 1.0f}, Vec3(0.01f));
    _arena.FrameBoundsCamera(pebble, framing);
    EXPECT_NEAR(CameraDistanceTo(_arena.Camera, pebble.Center()), 1.8f, 1e-3f);
    const Bounds hill = Bounds::FromCenterSize({}, Vec3(60.0f));
    _arena.FrameBoundsCamera(hill, framing);
    EXPECT_NEAR(CameraDistanceTo(_arena.Camera, hill.Center()), 24.0f, 1e-3f);
    EXPECT_EQ(_arena.Camera.FieldOfView, 30.0f);
}

TEST_F(ArenaSetTest, KeepsAnEnemysFacingWhenGivenNone) {
    _arena.HoldActors();
    _arena.ClearEnemies();
    const int id = _arena.Spawn(Core::EnemyArchetypeId::MeleeMinion, {2.0f, 2.0f});
    _arena.SetAgentPos(id, {3.0f, 1.0f}, {0.0f, -2.0f});
    _arena.SetAgentPos(id, {4.0f, 1.0f}, {});
    const Core::EnemySimAgent* agent = _arena.FindAgent(id);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->Position, Vec2(4.0f, 1.0f));
    EXPECT_EQ(agent->Facing, Vec2(0.0f, -1.0f));
}

TEST(ModelStaging, BoxesAnEmptyModelAsTwoMetresStandingOnIt) {
    Testing::TestRuntime runtime;
    Engine::SceneObject& root = runtime.GetScene().CreateObject("Empty");
    root.GetTransform().SetPosition({3.0f, 1.0f, -2.0f});
    const Bounds box = ComputeVisualBounds(root);
    EXPECT_EQ(box.Center(), Vec3(3.0f, 2.0f, -2.0f));
    EXPECT_EQ(box.Size(), Vec3(2.0f));
}

TEST(ArenaSet, LooksForAFogViewerOutsideTheBrushFromTheInsideOut) {
    Core::ArenaMapData map;
    map.NavGrid = Testing::OpenGrid(32);
    map.NavGrid.MinX = map.NavGrid.MinZ = -16.0f;
    Testing::PlantBrush(map.NavGrid, {13, 13}, {18, 18}, 4); // from -3 m to 3 m
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {8.0f, 8.0f}), Vec2(8.0f, 8.0f));
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {}), Vec2(3.5f, 0.0f));

    Testing::PlantBrush(map.NavGrid, {0, 0}, {31, 31}, 4);
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {1.0f, 1.0f}), Vec2());
}

} // namespace
} // namespace Tarnwick::Game
