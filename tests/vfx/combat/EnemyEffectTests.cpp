/*
 * Plays ground warnings, enemy beams, hazard pools, damage numbers and a threat ring in a small
 * test game and checks what would be seen of them. A test spawns one pool or visual, asks it for
 * effects, steps frames of 1/60 s where time matters, and reads poses, shader values and particle
 * counts back by object name. Those lookups see only active children of the scene's roots, so an
 * effect that was put away counts as gone even if its object remains for reuse.
 */
#include "core/horde/EnemySimAgent.h"
#include "core/world/QuarnFogOfWar.h"
#include "engine/canvas/WorldText.h"
#include "engine/render/Mesh.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "vfx/combat/DamageNumberPool.h"
#include "vfx/combat/EffectScene.h"
#include "vfx/combat/EnemyBeamPool.h"
#include "vfx/combat/EnemyHazardZonePool.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/ZarnThreatRingVisual.h"
#include "vfx/shading/GlbGeometricNormalBuilder.h"

namespace Tarnwick::VFX {
namespace {

using Core::EnemyVfxTheme;
using Testing::Near;
using EnemyEffects = Testing::EffectScene;

constexpr Vec3 Origin{0.0f};

TEST_F(EnemyEffects, AWarningsFillGrowsToItsEdgeAndThenBothGo) {
    auto& warnings = game.Spawn<GroundTelegraphPool>();
    warnings.ShowRequest({.Origin = {1.0f, 2.0f}, .Radius = 2.0f, .Duration = 1.0f}, 3.0f);
    warnings.ShowRequest({.Shape = Core::EnemyTelegraphShape::Line, .Length = 8.15f, .Width = 0.1f, .Duration = 1.0f},
                         0.0f);
    // Both warnings last 1 s, so 30 frames bring them half-way. The 60 paused frames that follow
    // would finish them if the fill ran on real time, so the sizes below hold only while it
    // follows game time.
    game.RunFrames(30);
    game.GetTime().SetTimeScale(0.0f);
    game.RunFrames(60);

    // The two ground coordinates of the request become x and z. The height of 3 passed beside it
    // becomes y, with a lift of 0.06.
    EXPECT_THAT(Pose("TelegraphCircleOuter").Position(), Near(Vec3{1.0f, 3.06f, 2.0f}));
    EXPECT_NEAR(Pose("TelegraphCircleInner").LocalScale().x, 2.325f, 1e-3f);
    EXPECT_NEAR(*Block("TelegraphCircleOuter").GetFloat(ZarnShaderProps::EdgeIntensity), 3.55f, 1e-3f);
    EXPECT_THAT(Pose("TelegraphLineInner").LocalScale(), Near(Vec3{0.369f, 1.0f, 4.15f}));
    // The line's request gives no direction, and the line then lies along forward.
    EXPECT_THAT(Pose("TelegraphLineOuter").Forward(), Near(Axis::Forward));
    EXPECT_FALSE(Block("TelegraphLineOuter").GetColor(ZarnShaderProps::SecondaryColor)); // a line has no runes

    // Thirty of these frames use up the remaining half second, and one more lets the pool put both
    // warnings away.
    game.GetTime().SetTimeScale(1.0f);
    game.RunFrames(31);
    EXPECT_TRUE(std::ranges::none_of(warnings.Object().Children(), &Engine::SceneObject::IsActive));
}

TEST_F(EnemyEffects, ARequestOfAnUnknownShapeIsWarnedOfAsACircle) {
    auto& warnings = game.Spawn<GroundTelegraphPool>();
    warnings.ShowRequest({.Shape = static_cast<Core::EnemyTelegraphShape>(7), .Radius = 0.1f, .Duration = 1.0f}, 0.0f);
    // The radius of 0.1 is raised to 0.4 before scaling, which gives 2.15 * 0.4 = 0.86.
    EXPECT_NEAR(Pose("TelegraphCircleOuter").LocalScale().x, 2.15f * 0.4f, 1e-4f);
}

TEST_F(EnemyEffects, AReusedConeTakesItsNewAngleWithinTheLimits) {
    auto& warnings = game.Spawn<GroundTelegraphPool>();
    // The asked angle is the whole opening, while the check measures from the middle line, so 90
    // gives 45. The 5 is raised to 15 and the 360 cut to 340, hence 7.5 and 170.
    for (const auto& [asked, halfAngle] : {std::pair{5.0f, 7.5f}, {90.0f, 45.0f}, {360.0f, 170.0f}}) {
        warnings.ClearAll();
        warnings.ShowCone(Origin, Axis::Right, 4.0f, asked, 1.0f, EnemyVfxTheme::ChaosFire);
        const auto& fan = Shown("TelegraphConeOuter").at(0)->GetComponent<Engine::MeshRenderer>()->GetMesh();
        EXPECT_NEAR(YawOf(ToGround(fan->Data().Positions.back())), halfAngle, 1e-3f);
    }
    // ClearAll hands the cone back, so three cones in turn still need only one pair of objects.
    EXPECT_EQ(warnings.Object().Children().size(), 2U);
}

TEST_F(EnemyEffects, ABeamLastsWhileItIsRefreshed) {
    auto& beams = game.Spawn<EnemyBeamPool>();
    beams.ShowOrUpdateBeam(1, Origin, Origin, 0.2f, EnemyVfxTheme::VoidPurple);
    // This lookup has to come while beam 1 is the only rig, because at(0) takes whichever active
    // one is first.
    const Engine::Transform& ribbon = Shown("EnemyBeamRig").at(0)->FindChild("BeamRibbon")->GetTransform();
    // The beam starts and ends at the same point, yet its ribbon keeps a z scale of 0.4 instead of
    // shrinking to nothing.
    EXPECT_THAT(ribbon.LocalScale(), Near(Vec3{0.87f, 1.0f, 0.4f}));

    // Beam 1 gets no refresh during these 12 frames and is gone by the end. Beam 2 is refreshed
    // before each frame and stays at full alpha.
    for (int frame = 0; frame < 12; ++frame) {
        beams.ShowOrUpdateBeam(2, Origin, Axis::Right, 1.0f, EnemyVfxTheme::VoidPurple);
        game.RunFrames();
    }
    EXPECT_EQ(Shown("EnemyBeamRig").size(), 1U);
    EXPECT_EQ(Block("EnemyBeamRig").GetFloat(ZarnShaderProps::Alpha), 1.0f);
    EXPECT_GT(Emitter("EnemyBeamSparks").ParticleCount(), 0);

    // One frame had already passed since the last refresh, so alpha is read five frames after it,
    // about 0.083 s. The rig must be gone at nine frames, 0.15 s.
    game.RunFrames(4);
    EXPECT_NEAR(*Block("EnemyBeamRig").GetFloat(ZarnShaderProps::Alpha), 0.472f, 1e-3f);
    game.RunFrames(4);
    EXPECT_TRUE(Shown("EnemyBeamRig").empty());
}

TEST_F(EnemyEffects, HazardPoolsFollowTheirZonesAndHideInFog) {
    constexpr std::string_view Quad = "EnemyHazardPoolQuad";
    auto& pools = game.Spawn<EnemyHazardZonePool>();
    std::array zones{Core::ActiveHazardZone{.Id = 1, .Radius = 2.0f, .Duration = 4.0f}};
    // Full alpha is 0.92. With 0.11 s gone the pool is half-way in, and with 0.225 s left it is
    // half-way out.
    for (const auto& [remaining, alpha] : {std::pair{4.0f, 0.0f}, {3.89f, 0.46f}, {2.0f, 0.92f}, {0.225f, 0.46f}}) {
        zones[0].Remaining = remaining;
        // No frame runs in between, so SyncZones itself has to set the alpha from the remaining
        // time.
        pools.SyncZones(zones, nullptr, nullptr);
        EXPECT_NEAR(*Block(Quad).GetFloat(ZarnShaderProps::Alpha), alpha, 1e-3f);
    }

    const Core::QuarnNavGridData grid = Testing::OpenGrid(16);
    Core::QuarnFogOfWar fog(grid, 1, 3.0f);
    // Vision is first placed away from the zone. The zone still has the 0.225 s of the last case
    // left, so only the fog can be what hides it.
    fog.UpdateVision({7.0f, 7.0f}, 0.0f);
    pools.SyncZones(zones, nullptr, &fog);
    EXPECT_TRUE(Shown(Quad).empty());
    fog.UpdateVision(zones[0].Position, 0.0f);
    pools.SyncZones(zones, nullptr, &fog);
    EXPECT_EQ(Shown(Quad).size(), 1U);
    pools.SyncZones({}, nullptr, nullptr);
    EXPECT_TRUE(Shown(Quad).empty());
}

TEST_F(EnemyEffects, DamageNumbersAreCappedAndRunOutEvenWhilePausedAndSwitchedOff) {
    auto& numbers = game.Spawn<DamageNumberPool>();
    for (int hit = 0; hit < 49; ++hit) {
        numbers.Spawn(Origin, "12", DamageNumberStyle::Crit);
    }
    EXPECT_EQ(Shown("DmgNum").size(), 48U);

    // Switching off stops new numbers only. Those already showing play on to their end, and on
    // real time, since game time stands still here.
    numbers.SetNumbersEnabled(false);
    game.GetTime().SetTimeScale(0.0f);
    game.RunFrames(30);
    EXPECT_NEAR(Shown("DmgNum").at(0)->GetComponent<Engine::WorldText>()->GetColor().A, 0.484f, 1e-3f);
    EXPECT_NEAR(Pose("DmgNum").Position().y, 2.839f, 1e-3f);
    // This makes 38 frames, about 0.63 s, by which the old numbers have run out. The one asked for
    // next must not appear either.
    game.RunFrames(8);
    numbers.Spawn(Origin, "12", DamageNumberStyle::Normal);
    EXPECT_TRUE(Shown("DmgNum").empty());
}

TEST_F(EnemyEffects, TheThreatRingShowsAroundAnIdleChampionUntilItIsReset) {
    WriteShader("Tarnwick/ZarnThreatRing");
    auto& ring = game.Spawn<ZarnThreatRingVisual>();
    Core::EnemySimAgent enemyInTheWest;
    enemyInTheWest.Position = {-12.0f, 4.0f};
    enemyInTheWest.Alive = true;
    const std::array<const Core::EnemySimAgent*, 1> enemies{&enemyInTheWest};
    // There is no champion to stand around before Initialize, so even a forced preview shows
    // nothing.
    ring.ForcePreview(enemies);
    EXPECT_FALSE(ring.IsRendererVisible());

    Engine::SceneObject& champion = game.GetScene().CreateObject("Champion");
    ring.Initialize(&champion);
    champion.GetTransform().SetPosition({3.0f, 1.0f, 4.0f});
    ring.ForcePreview(enemies);
    EXPECT_TRUE(ring.IsRendererVisible());
    EXPECT_EQ(ring.GetTransform().Position(), (Vec3{3.0f, 1.0f, 4.0f}));
    const std::vector<Vec3>& points = ring.Object().GetComponent<Engine::MeshRenderer>()->GetMesh()->Data().Positions;
    // Points are relative to the ring. Points 161 and 321 coincide where a row closes after 160
    // steps, so 241 is half-way round. The enemy stands 15 units due west of the champion, so that
    // side bulges beyond 2.7 while the far side stays near 2.42.
    EXPECT_THAT(points.at(161), Near(Vec3{2.42f, 0.36f, 0.0f}, 0.05f));
    EXPECT_LT(points.at(241).x, -2.7f);
    EXPECT_EQ(points.at(161), points.at(321));

    ring.ResetVisuals();
    EXPECT_FALSE(ring.IsRendererVisible());
}

TEST_F(EnemyEffects, TheThreatRingKeepsTheMeshThatItReshapesThroughANormalRebuild) {
    WriteShader("Tarnwick/ZarnThreatRing");
    const auto& ring = game.Spawn<ZarnThreatRingVisual>();
    const auto* renderer = ring.Object().GetComponent<Engine::MeshRenderer>();
    const std::shared_ptr<const Engine::Mesh> reshaped = renderer->GetMesh();
    GlbGeometricNormalBuilder normals;
    // The ring writes its shape into the mesh it holds. A renderer that was given a rebuilt copy
    // would stop following it, so the rebuild has to pass it by and count no change.
    EXPECT_EQ(normals.ApplyToAllSceneRenderers(game.GetScene(), GlbNormalReconstructionMode::CreaseAngleWeighted), 0);
    EXPECT_EQ(renderer->GetMesh(), reshaped);
}

} // namespace
} // namespace Tarnwick::VFX
