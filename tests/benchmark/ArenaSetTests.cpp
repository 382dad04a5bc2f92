/*
 * Tests the staging tools that set up repeatable pictures of the arena: cameras that frame a box,
 * culling around the view, held actors and effects, and placement of the champion, enemies and fog
 * viewer. Most tests load the full arena through the fixture, hold the actors so that nothing
 * wanders, stage one thing and measure the scene. The others build a small map or an empty scene,
 * or check the shot arithmetic alone. Several compare runs of different lengths, because a staged
 * scene must not depend on what happened before it.
 */
#include "base/Text.h"
#include "benchmark/ArenaSet.h"
#include "benchmark/CameraShots.h"
#include "benchmark/ClipPosing.h"
#include "benchmark/ModelStaging.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "player/animation/ZarnAnimationDriver.h"
#include "support/NavGrids.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

class ArenaSetTest : public testing::Test {
protected:
    Testing::TestGame _game;
    // Built from the arena that _game loads, so it has to stay declared after _game and is
    // destroyed before it.
    ArenaSet _arena{_game.LoadArena()};
};

float CameraDistanceTo(const Engine::Camera& camera, Vec3 point) {
    return Distance(camera.GetTransform().Position(), point);
}

TEST_F(ArenaSetTest, CullsTheSceneryAroundWhatTheCameraLooksAt) {
    _arena.HoldActors();
    const CameraBookmark& riverBank = CanonicalBookmarks[3];
    _arena.ApplyBookmarkCamera(riverBank);
    // The camera has just jumped, so the culler is made to decide again at once, without waiting
    // for a frame to run.
    _arena.Stage.Culler.ForceRefresh();

    int nearby = 0;
    _game.GetScene().Find("Environment_Quarn")->ForEachComponentInChildren<Engine::Renderer>([&](auto& renderer) {
        const Vec2 centre = ToGround(renderer.WorldBounds().Center());
        // Looks at scenery centred within 6 m of the focus point on the ground. The distant
        // horizon is left out by name, wherever its centre happens to fall.
        if (Distance(centre, riverBank.FocusXZ) < 6.0f &&
            !Text::ContainsIgnoreCase(renderer.Object().Name(), "bk_distant_horizon")) {
            ++nearby;
            EXPECT_TRUE(renderer.IsEnabled()) << renderer.Object().Name();
        }
    });
    // Without this the test would pass if the search found no scenery at all.
    EXPECT_GT(nearby, 0);
}

TEST_F(ArenaSetTest, FramesABoxFromNoNearerThanItCanFocusAndNoFurtherThanItSees) {
    const BoundsFraming framing{.PitchDeg = 20.0f, .YawDeg = 0.0f, .FovDeg = 30.0f};
    // A one-centimetre box would draw the camera almost onto it; the distance stops at 1.8.
    const Bounds pebble = Bounds::FromCenterSize({1.0f, 0.0f, 1.0f}, Vec3(0.01f));
    _arena.FrameBoundsCamera(pebble, framing);
    EXPECT_NEAR(CameraDistanceTo(_arena.Camera, pebble.Center()), 1.8f, 1e-3f);
    // A 60 m box asks for more distance than allowed, so the camera stops at 24 and does not show
    // it whole.
    const Bounds hill = Bounds::FromCenterSize({}, Vec3(60.0f));
    _arena.FrameBoundsCamera(hill, framing);
    EXPECT_NEAR(CameraDistanceTo(_arena.Camera, hill.Center()), 24.0f, 1e-3f);
    EXPECT_EQ(_arena.Camera.FieldOfView, 30.0f);
}

/// Whether every corner of the box lands inside the camera's picture, in front of it.
bool ShowsWhole(const Engine::Camera& camera, const Bounds& box) {
    // The three bits of the number choose the far or near side on x, y and z: corner 5, binary
    // 101, takes the maximum x, the minimum y and the maximum z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) != 0 ? box.Max.x : box.Min.x, (corner & 2) != 0 ? box.Max.y : box.Min.y,
                         (corner & 4) != 0 ? box.Max.z : box.Min.z);
        const Vec3 seen = camera.WorldToViewportPoint(point);
        // The depth is checked too, because a point behind the camera can still project into the 0
        // to 1 range.
        if (seen.z <= 0.0f || seen.x < 0.0f || seen.x > 1.0f || seen.y < 0.0f || seen.y > 1.0f) {
            return false;
        }
    }
    return true;
}

TEST_F(ArenaSetTest, DrawsAShotBackUntilTheWholeModelShows) {
    const Engine::SceneObject* turret = _game.GetScene().Find("Turret_Blue_T1_Mid");
    ASSERT_NE(turret, nullptr);
    _arena.HoldActors();
    // With the culler off, the renderers switched on next stay on wherever the camera moves.
    _arena.Stage.Culler.SetEnabled(false);
    SetHierarchyRenderersEnabled(*turret, true);
    const Bounds tower = ComputeVisualBounds(*turret);
    ASSERT_GT(tower.Size().y, 6.0f);
    const Vec3 base = turret->GetTransform().Position();
    const FocusPointShot nearShot{base + Vec3(0.0f, 2.8f, 0.0f), 28.0f, 36.0f, 11.8f, 35.0f};
    _arena.ApplyFocusPointCamera(nearShot);
    // Proves that the shot needs fitting; otherwise the first case below would show nothing.
    ASSERT_FALSE(ShowsWhole(_arena.Camera, tower)) << "the crown is cut off at the distance asked for";

    struct Case {
        const char* Name;
        Bounds Box;
        FocusPointShot Shot;
    };
    // Each shot starts too near or aims away from the middle of its box: the second stands 2 m
    // from the turret's foot, the third 1 m from a box 12 m wide.
    const Case cases[] = {
        {"a turret from the side", tower, nearShot},
        {"a turret from above", tower, {base, 70.0f, 200.0f, 2.0f, 30.0f}},
        {"a wide, flat box", Bounds::FromCenterSize({}, {12.0f, 0.5f, 3.0f}), {{}, 10.0f, 90.0f, 1.0f, 34.0f}},
    };
    for (const Case& each : cases) {
        const FocusPointShot fitted = _arena.FitToPicture(each.Shot, each.Box);
        _arena.ApplyFocusPointCamera(fitted);
        EXPECT_TRUE(ShowsWhole(_arena.Camera, each.Box)) << each.Name;
        // Fitting aims at the middle of the box, whatever point was asked for, and may move the
        // camera back but not forward.
        EXPECT_EQ(fitted.FocusPoint, each.Box.Center()) << each.Name;
        EXPECT_GE(fitted.Distance, each.Shot.Distance) << each.Name;
    }

    // Framing a box by its sphere, a fill below one would cut the crown off too.
    _arena.FrameBoundsCamera(tower, {.PitchDeg = 24.0f, .YawDeg = 36.0f, .FovDeg = 32.0f, .FillFactor = 0.92f});
    EXPECT_TRUE(ShowsWhole(_arena.Camera, tower));

    // Far enough already, it stays where it is asked to stand.
    const FocusPointShot farShot{tower.Center(), 28.0f, 36.0f, 60.0f, 35.0f};
    EXPECT_EQ(_arena.FitToPicture(farShot, tower).Distance, 60.0f);
}

TEST(CameraShots, AShotFramedWideSeesAsMuchAcrossInANarrowerPicture) {
    const FocusPointShot wide{{1.0f, 2.0f, 3.0f}, 28.0f, 18.0f, 12.6f, 36.0f};
    // Half the width seen at a distance of one: the tangent of half the vertical angle, times the
    // aspect. Keeping it in a picture half as wide needs twice the tangent, which would open 36
    // degrees to about 66.
    const auto halfAcross = [](const FocusPointShot& shot, float aspect) {
        return std::tan(Radians(shot.FovDeg) * 0.5f) * aspect;
    };
    for (const float aspect : {4.0f / 3.0f, 5.0f / 4.0f, 9.0f / 16.0f}) {
        const FocusPointShot kept = KeepFieldAcross(wide, WideAspect, aspect);
        EXPECT_NEAR(halfAcross(kept, aspect), halfAcross(wide, WideAspect), 1e-5f) << aspect;
        EXPECT_GT(kept.FovDeg, wide.FovDeg) << aspect;
        EXPECT_EQ(kept.FocusPoint, wide.FocusPoint);
        // Only the angle may change; moving the camera instead would alter the perspective.
        EXPECT_EQ(std::tuple(kept.PitchDeg, kept.YawDeg, kept.Distance),
                  std::tuple(wide.PitchDeg, wide.YawDeg, wide.Distance));
    }
    // The picture it was framed for, and a wider one, see it as it was framed.
    for (const float aspect : {WideAspect, 21.0f / 9.0f}) {
        EXPECT_EQ(KeepFieldAcross(wide, WideAspect, aspect).FovDeg, wide.FovDeg) << aspect;
    }
}

TEST_F(ArenaSetTest, AScenesChanceFollowsItsSeedOnceTheAmbientParticlesStartAfresh) {
    // The ambient particles draw on the scene's one generator as what they owe comes due, and that depends on how
    // long the arena ran before. A scene staged after a reseed repeats only when they start again with it.
    _arena.HoldActors();
    // A reference to the game's own generator, so that the reseed and the final draw act on the
    // one the scene uses.
    Random& chance = _game.GetContext().Random;
    const auto stageAfter = [&](int framesBefore) {
        _game.RunFrames(framesBefore);
        chance.Reseed(7101);
        _arena.RestartAmbientParticles();
        _game.RunFrames(20);
        // The next number shows where the generator stands. One draw more or less during the 20
        // frames would change it.
        return chance.NextDouble();
    };
    const double first = stageAfter(3);
    EXPECT_EQ(stageAfter(17), first);
    EXPECT_EQ(stageAfter(1), first);
}

TEST_F(ArenaSetTest, HeldBlastConesStandAlikeHoweverLongTheArenaRanBefore) {
    // Their step sways and swells them by the clock, so stopping it alone leaves each as that moment had it.
    _arena.HoldActors();
    const auto holdAfter = [&](int framesBefore) {
        // Switched on again for each run, so that the second does not begin with cones the first
        // has already held.
        _arena.Stage.BlastCones.SetEnabled(true);
        _game.RunFrames(framesBefore);
        _arena.HoldBlastCones();
        // Gives anything still moving five frames in which to change the poses.
        _game.RunFrames(5);
        std::vector<std::pair<float, Vec3>> poses;
        for (const Engine::SceneObject* cone : FindObjectsStartingWith(_game.GetScene(), "BlastCone_")) {
            const Engine::AnimationPlayer* clips = ClipsOf(*cone);
            const Engine::ClipState* idle = clips != nullptr ? clips->FindState("Idle1") : nullptr;
            // A cone without the idle clip is recorded as -1. The check on the first pose below
            // makes sure that real clip times are being compared.
            poses.emplace_back(idle != nullptr ? idle->Time : -1.0f, cone->GetTransform().LocalScale());
        }
        return poses;
    };
    const auto first = holdAfter(7);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first.front().first, -1.0f);
    // Compares for exact equality: a held pose is set outright and may not carry over a trace of
    // the 7 or 23 frames before.
    EXPECT_EQ(holdAfter(23), first);
}

TEST_F(ArenaSetTest, HoldingTheBlastConesResetsTheConesAndLeavesTheirModelsAlone) {
    // The parts of a cone's model are named like it, and may be scaled in the model.
    const std::vector<Engine::SceneObject*> models = FindObjectsStartingWith(_game.GetScene(), "BlastCone_Mesh");
    ASSERT_FALSE(models.empty());
    for (Engine::SceneObject* model : models) {
        // Any size other than 1 will do here; it shows whether the reset reaches into the models
        // by mistake.
        model->GetTransform().SetLocalScale(0.5f);
    }
    const std::vector<Engine::SceneObject*> cones = FindBlastCones(_game.GetScene());
    // Checks the search by name against the cones the game logic knows, so that no model part is
    // counted as a cone and none is missed.
    ASSERT_EQ(cones.size(), _arena.Stage.BlastCones.Logic().Cones().size());
    cones.front()->GetTransform().SetLocalScale(1.4f);

    _arena.HoldBlastCones();
    for (const Engine::SceneObject* cone : cones) {
        EXPECT_EQ(cone->GetTransform().LocalScale(), Vec3(1.0f)) << cone->Name();
    }
    for (const Engine::SceneObject* model : models) {
        EXPECT_EQ(model->GetTransform().LocalScale(), Vec3(0.5f)) << model->Name();
    }
}

TEST_F(ArenaSetTest, BoxesTheChampionByWhatIsDrawnOfHim) {
    Player::ZarnCombatController& champion = _arena.Stage.Champion;
    _arena.HoldActors();
    _arena.PlaceChampion({}, 180.0f);
    champion.AnimDriver().SetUltVisualActive(false);
    // Both boxes are taken from this one pose, so the difference in width comes from the other
    // form and not from the animation.
    PlayClipDeterministic(champion.Object(), "Idle_Loop", 0.35f);
    const Bounds resting = ChampionModelBounds(champion.Object());
    // His other form is part of the mesh, drawn see-through until he calls it up.
    champion.AnimDriver().SetUltVisualActive(true);
    const Bounds transformed = ChampionModelBounds(champion.Object());
    EXPECT_LT(resting.Size().x, transformed.Size().x);
    EXPECT_GT(resting.Size().y, 1.2f);
    EXPECT_LT(resting.Size().y, 3.0f);
    // The bottom of the box should lie near the ground below him, which shows that the box was
    // measured in the world and in the posed state.
    EXPECT_NEAR(resting.Min.y, _arena.SampleY({}), 0.3f);
}

TEST_F(ArenaSetTest, KeepsAnEnemysFacingWhenGivenNone) {
    _arena.HoldActors();
    _arena.ClearEnemies();
    const int id = _arena.Spawn(Core::EnemyArchetypeId::MeleeMinion, {2.0f, 2.0f});
    _arena.SetAgentPos(id, {3.0f, 1.0f}, {0.0f, -2.0f});
    // A zero facing gives no direction, so the earlier one stays. That one was passed with length
    // 2 and is stored with length 1.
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
    // With nothing drawn there is nothing to measure, so a 2 m cube takes its place. It stands on
    // the root's position, which puts its centre one metre higher, at y = 2.
    const Bounds box = ComputeVisualBounds(root);
    EXPECT_EQ(box.Center(), Vec3(3.0f, 2.0f, -2.0f));
    EXPECT_EQ(box.Size(), Vec3(2.0f));
}

TEST(ArenaSet, LooksForAFogViewerOutsideTheBrushFromTheInsideOut) {
    Core::ArenaMapData map;
    map.NavGrid = Testing::OpenGrid(32);
    // Moves the grid's corner so that its 32 cells of one metre run from -16 to 16, with the
    // origin in the middle.
    map.NavGrid.MinX = map.NavGrid.MinZ = -16.0f;
    Testing::PlantBrush(map.NavGrid, {13, 13}, {18, 18}, 4); // from -3 m to 3 m
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {8.0f, 8.0f}), Vec2(8.0f, 8.0f));
    // From the middle of the brush, the first open cell along x begins at 3 m, and its centre is
    // at 3.5.
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {}), Vec2(3.5f, 0.0f));

    // With brush in every cell there is no open spot to find, and the answer is the origin, not
    // the point asked for.
    Testing::PlantBrush(map.NavGrid, {0, 0}, {31, 31}, 4);
    EXPECT_EQ(ResolveNonBrushFowViewerXZ(map, {1.0f, 1.0f}), Vec2());
}

TEST(ArenaSet, StandsASmallEnemyAtTheNearestRoomClearOfTheBrushGrass) {
    Core::ArenaMapData map;
    map.NavGrid = Testing::OpenGrid(32);
    map.NavGrid.MinX = map.NavGrid.MinZ = -16.0f;
    map.Brushes.push_back(Core::BrushZone::Circle(7, "Reeds", {}, 2.6f));
    constexpr float Wolf = 0.7f;
    const float clear = 2.6f + 0.5f + Wolf; // the zone, the splay of its blades and the body

    EXPECT_EQ(ResolveRoomClearOfBrush(map, {6.0f, 1.0f}, Wolf), Vec2(6.0f, 1.0f));
    // From inside the patch and from its fringe, where the rules see an open spot but the blades still cover it.
    for (const Vec2 start : {Vec2(-0.6f, 1.3f), Vec2(0.0f, 2.9f)}) {
        const Vec2 stood = ResolveRoomClearOfBrush(map, start, Wolf);
        EXPECT_GE(Length(stood), clear) << start.x << ", " << start.y;
        // The shortest way out is the clearance less the starting distance, and the search may
        // overshoot it by half a metre. From (0, 2.9) that allows 3.8 - 2.9 + 0.5 = 1.4 m.
        EXPECT_LE(Distance(stood, start), clear - Length(start) + 0.5f) << start.x << ", " << start.y;
    }
    // With no room clear of it within reach, the point is kept.
    map.Brushes.front().Radius = map.Brushes.front().HalfWidth = 30.0f;
    EXPECT_EQ(ResolveRoomClearOfBrush(map, {1.0f, 1.0f}, Wolf), Vec2(1.0f, 1.0f));
}

} // namespace
} // namespace Tarnwick::Game
