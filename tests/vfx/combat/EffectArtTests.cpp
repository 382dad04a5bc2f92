/*
 * Draws the game's combat effects with their real materials and judges them by single pixels,
 * shader names and logged problems. A camera fixed above the origin turns a point on the ground
 * into a pixel, so a test can ask what colour is seen at a distance in metres. Tests spawn an
 * effect at the origin, run frames where they need a picture, and then probe it. The bounds are
 * loose where only brightness or hue matters, and tight at the edge of a warning.
 */
#include "core/horde/EnemySimAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "support/LogCapture.h"
#include "support/TestRuntime.h"
#include "vfx/combat/GroundTelegraphPool.h"
#include "vfx/combat/VfxPoolManager.h"
#include "vfx/combat/ZarnThreatRingVisual.h"
#include "vfx/combat/ZarnVfxFactory.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <gmock/gmock.h>

namespace Tarnwick::VFX {
namespace {

constexpr Vec3 Origin{0.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f};

/// Looks straight down on a black world, at 20 pixels a metre.
class EffectArtSlow : public testing::Test {
protected:
    EffectArtSlow() {
        auto& camera = game.Spawn<Engine::Camera>();
        // Half the view spans 25 × 0.2 = 5 metres at ground level, so 200 pixels cover 10 metres.
        // Moving the camera or changing the picture size breaks the numbers in SeenAt.
        camera.FieldOfView = 2.0f * Degrees(std::atan(0.2f));
        camera.Background = Colors::Black;
        camera.GetTransform().SetPositionAndRotation(25.0f * Axis::Up, Euler(90.0f, 0.0f, 0.0f));
    }

    Color SeenAt(Vec2 ground) const {
        // The origin falls on pixel 100, and both coordinates must lie from -5 up to just below 5.
        // Each call takes a new capture.
        return game.Capture().Pixel(100 + FloorToInt(20.0f * ground.x), 100 + FloorToInt(20.0f * ground.y));
    }

    // Declared before the game, so it is there while the game starts up and until it has gone.
    Testing::LogCapture log;
    Testing::TestRuntime game{{.Assets = Testing::AssetSource::Game, .Draws = true, .Size = {200, 200}}};
    VfxPoolManager& effects = game.Spawn<VfxPoolManager>();
};

TEST_F(EffectArtSlow, EveryMaterialAndTemplateLoadsAndDraws) {
    Engine::AssetStore& assets = game.GetAssets();
    std::vector<std::string> materials = assets.List<Engine::Material>("VFX");
    std::erase_if(materials, [](const std::string& path) { return path.ends_with(".png"); }); // textures' sidecars
    // This material lies outside the VFX folder, so the listing does not find it.
    materials.emplace_back("UI/Phase7C/Mat_WorldHealthBar");
    for (const std::string& path : materials) {
        ZarnVfxFactory::CreateGroundQuad(effects.Object(), path, assets.Load<Engine::Material>(path));
    }
    // The index serves as both the effect's id and its place in the list of names, so the two must
    // keep the same order.
    for (std::size_t index = 0; index < CuratedVfxNames.size(); ++index) {
        EXPECT_TRUE(effects.PlayCurated(static_cast<CuratedVfxId>(index), Origin, NoRotation))
            << CuratedVfxNames[index];
    }
    // Everything has to be drawn before the checks, since some problems show only then.
    game.RunFrames(15);

    EXPECT_THAT(assets.MissingPaths(), testing::IsEmpty());
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(EffectArtSlow, TheShippedEffectsNeedNoStandIns) {
    effects.SpawnDualShockwave(Origin, 3.0f, Red);
    effects.PlayChainArc(Origin, 3.0f * Axis::Right, Red);
    effects.SpawnVoidCrater(Origin, 2.0f, Red, 1.0f);
    effects.SpawnGroundDecal(Origin, 2.0f, Red);
    effects.PlaySlashArc(Origin, Axis::Forward, 1.0f, Red, false);

    // Gives the shader of the first active child with that name. An inactive child does not count,
    // so a pooled object at rest reads as nothing shown.
    const auto shaderOf = [&](std::string_view name) -> std::string {
        for (const Engine::SceneObject* child : effects.Object().Children()) {
            if (child->Name() == name && child->IsActive()) {
                return std::string(child->GetComponent<Engine::Renderer>()->GetMaterial()->ShaderName());
            }
        }
        return "nothing shown";
    };
    EXPECT_EQ(shaderOf("ShockwaveRing"), "Tarnwick/ZarnShockwaveRing");
    EXPECT_EQ(shaderOf("GloomChainArc"), "Tarnwick/CombatArcRibbon");
    EXPECT_EQ(shaderOf("ZarnVoidGround"), "Tarnwick/ZarnVoidGround");
    EXPECT_EQ(shaderOf("GroundScorchDecal"), "Tarnwick/Scorch");
    EXPECT_EQ(shaderOf("SlashArcVfx"), "nothing shown"); // the template played instead
}

TEST_F(EffectArtSlow, AWarningEndsAtItsSizeAndShowsThroughWhateverCoversIt) {
    auto& warnings = game.Spawn<GroundTelegraphPool>();
    const auto cover = ZarnVfxFactory::CreateMaterial(game.GetAssets(), "", Engine::EngineShaders::Unlit);
    cover->SetColor(Engine::BaseColorId, Colors::Black);
    // A black sheet 20 metres wide, 3 metres above the ground, hides the whole view from the
    // camera. Red seen below can only come from a warning drawn through it.
    ZarnVfxFactory::CreateGroundQuad(warnings.Object(), "Hill", cover)
        .GetTransform()
        .SetLocalPose(3.0f * Axis::Up, Euler(90.0f, 0.0f, 0.0f), Vec3(20.0f));

    // All three shapes reach 4 metres along the same axis, so one pair of probes fits each of
    // them.
    const std::array<std::function<void()>, 3> shapes{
        [&] { warnings.ShowCircle(Origin, 4.0f, 9.0f, Red); },
        [&] { warnings.ShowCone(Origin, Axis::Right, 4.0f, 90.0f, 9.0f, Red); },
        [&] { warnings.ShowLine(Origin, Axis::Right, 4.0f, 2.0f, 9.0f, Red); }};
    for (const auto& show : shapes) {
        // Removes the shape before, whose red would otherwise be measured as well.
        warnings.ClearAll();
        show();
        game.RunFrames();
        // The edge at 4 metres is pixel 180. 3.975 falls on 179, just inside, and 4.075 on 181,
        // just past it.
        EXPECT_GT(SeenAt({3.975f, 0.0f}).R, 0.4f);
        EXPECT_LT(SeenAt({4.075f, 0.0f}).R, 0.1f);
    }
}

TEST_F(EffectArtSlow, AWarningMakesUpForTheDarkOfNight) {
    // With a duration of 900 the warning hardly ages between the two pictures, so the tint is what
    // changes.
    game.Spawn<GroundTelegraphPool>().ShowCircle(Origin, 4.0f, 900.0f, Red);
    game.RunFrames();
    const float byDay = SeenAt({2.0f, 0.0f}).R;

    game.GetContext().Render.Globals.SetVector(EnvironmentGlobals::AtmoShadowTint, {0.3f, 0.39f, 0.66f, 1.0f});
    game.RunFrames();
    // The tint cuts red to 0.3, yet the warning has to come out at least 15% brighter than by day.
    EXPECT_GT(SeenAt({2.0f, 0.0f}).R, 1.15f * byDay);
}

TEST_F(EffectArtSlow, TheThreatRingDrawsItsBandAroundTheChampion) {
    auto& ring = game.Spawn<ZarnThreatRingVisual>();
    Engine::SceneObject& champion = game.GetScene().CreateObject("Champion");
    ring.Initialize(&champion);
    Core::EnemySimAgent enemy;
    // Well outside the 5 metres in view, so the pixels on that side show the ring and not the
    // enemy.
    enemy.Position = {-12.0f, 0.0f};
    enemy.Alive = true;
    const std::array<const Core::EnemySimAgent*, 1> enemies{&enemy};
    ring.ForcePreview(enemies);
    game.RunFrames();

    // At 3.9 metres this also shows that the band grows towards the enemy, as the other side is
    // already black at 3.2.
    const Color towardsTheEnemy = SeenAt({-3.9f, 0.0f});
    const Color calmSide = SeenAt({2.4f, 0.0f});
    EXPECT_GT(towardsTheEnemy.R, 0.5f);
    EXPECT_GT(towardsTheEnemy.R, 2.0f * towardsTheEnemy.B);
    EXPECT_GT(calmSide.B, calmSide.R);
    EXPECT_EQ(SeenAt({0.5f, 0.0f}), Colors::Black); // the champion stands in the clear middle
    EXPECT_EQ(SeenAt({3.2f, 0.0f}), Colors::Black); // and with no enemy that way, the band stays narrow
}

TEST_F(EffectArtSlow, AHeapOfFlashesKeepsItsColour) {
    // Forty flashes on one spot would wash out to white if their light simply added up, so blue
    // must stay strong while green stays below 0.75.
    for (int cast = 0; cast < 40; ++cast) {
        effects.PlayVoidFlash(Origin);
    }
    game.RunFrames();
    const Color heart = SeenAt({0.3f, 0.0f});
    EXPECT_GT(heart.B, 0.8f);
    EXPECT_LT(heart.G, 0.75f);
}

} // namespace
} // namespace Tarnwick::VFX
