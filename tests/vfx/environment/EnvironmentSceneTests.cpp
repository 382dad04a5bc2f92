/*
 * Runs the environment components in a small scene with a player, sound and simulated time, and
 * checks what they leave behind for others to see: shader globals, enabled renderers, particle
 * counts and played cues. A test usually arranges the map and scene objects first, since
 * components look at them when they spawn, then moves the champion or changes the weather and runs
 * frames before it looks again. The fixture owns the map and the helpers that spawn the ripple
 * system and the atmosphere controller, which brings a ripple system of its own.
 */
#include "audio/AudioRig.h"
#include "core/world/ArenaMapData.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "support/Matchers.h"
#include "support/NavGrids.h"
#include "vfx/environment/EnvironmentGlobals.h"
#include "vfx/environment/QuarnAmbientLifeSystem.h"
#include "vfx/environment/QuarnAtmosphereController.h"
#include "vfx/environment/QuarnChunkCuller.h"
#include "vfx/environment/QuarnFogOfWarRenderer.h"
#include "vfx/environment/QuarnWaterRippleSystem.h"

namespace Tarnwick::VFX {
namespace {

using Engine::SceneObject;
using Testing::Near;
using enum QuarnWeatherKind;

/// A 64 m square with a river east of x = 40 and brush 7 around (10, 50). The champion starts at (10, 10).
struct EnvironmentScene : Audio::AudioRig {
    EnvironmentScene() {
        map.NavGrid = Testing::OpenGrid(64);
        Testing::PlantBrush(map.NavGrid, {7, 47}, {13, 53}, 7);
        // The water array gets one entry per cell, zero for dry ground, before the river's columns
        // 40 to 63 are marked. The 64 given to Index is the width of a row.
        map.NavGrid.IsWater.resize(map.NavGrid.CellCount());
        Core::CellRect{{40, 0}, {63, 63}}.ForEach(
            [&](Core::GridCell cell) { map.NavGrid.IsWater[cell.Index(64)] = 1; });
        for (const std::string cue : {"sfx_water_splash", "sfx_water_step", "sfx_weather_thunder"}) {
            Add("SFX/" + cue, 0.05f);
        }
        Start();
        MoveTo(10.0f, 10.0f);
    }
    // The map belongs to this fixture and is destroyed before the runtime in the base. Clearing
    // the scene here ends the components while the map they were given still exists.
    ~EnvironmentScene() override { scene.Clear(); }

    void MoveTo(float x, float z) { player.SetPosition({x, 0.0f, z}); }

    // Adds a cube under the parent and returns its renderer, because most checks ask whether that
    // renderer is enabled, tinted or casting shadows.
    Engine::Renderer& Block(SceneObject& parent, std::string name, Vec2 ground = {}) {
        SceneObject& object = parent.CreateChild(std::move(name));
        object.GetTransform().SetPosition(ToWorld(ground));
        return object.AddComponent<Engine::MeshRenderer>(PrimitiveMesh(runtime.GetAssets(), Engine::Primitive::Cube));
    }
    // Every call spawns another system, and Atmosphere() calls it too, so a test should use one of
    // the two.
    QuarnWaterRippleSystem& Ripples(QuarnWaterRippleSystem::Surroundings surroundings = {}) {
        return runtime.Spawn<QuarnWaterRippleSystem>(map, player, *audio, std::move(surroundings));
    }
    QuarnAtmosphereController& Atmosphere() {
        return runtime.Spawn<QuarnAtmosphereController>(map, player, FocusOn(player), Ripples(), *audio);
    }
    // Counts the enabled quads, since a quad whose ring has faded stays under the root. The root
    // exists only after a ripple system has spawned, and the lookup is not checked for null.
    auto Rings() const {
        const auto quads = scene.Find("WaterRipplesRoot")->GetComponentsInChildren<Engine::Renderer>();
        return std::ranges::count_if(quads, &Engine::Renderer::IsEnabled);
    }
    // Inactive objects are searched as well, so that an effect which has been switched off can
    // still be found and counted as zero.
    int Particles(std::string_view name) const {
        return scene.Find(name, Engine::Search::IncludeInactive)
            ->GetComponent<Engine::ParticleSystem>()
            ->ParticleCount();
    }

    Core::ArenaMapData map;
    Engine::Scene& scene = runtime.GetScene();
    Engine::RenderWorld& render = runtime.GetContext().Render;
    // The initializers run in the order of declaration, so the scene must stay above the player.
    // Both are ready before the constructor's body moves the champion.
    Engine::Transform& player = scene.CreateObject("Player").GetTransform();
};

TEST_F(EnvironmentScene, TheFogFollowsTheChampionUntilItIsDestroyed) {
    auto& fog = runtime.Spawn<QuarnFogOfWarRenderer>(map, player);
    // Reads one cell of the fog texture as a byte: 255 is in sight, 118 was seen earlier and 76
    // has not been seen.
    const auto shown = [&](int x, int z) {
        return ToByte(render.Globals.GetTexture(EnvironmentGlobals::FowTex)->Pixel(x, z).R);
    };
    // The grid starts at the origin and is 64 m wide, hence the 1/64. The last component drops to
    // zero once the fog is destroyed.
    EXPECT_EQ(render.Globals.GetVector(EnvironmentGlobals::FowParams), Vec4(0.0f, 0.0f, 1.0f / 64.0f, 1.0f));
    EXPECT_EQ(shown(10, 10), 255);
    EXPECT_EQ(shown(55, 10), 76);

    MoveTo(55.0f, 10.0f);
    // With time stopped the fog must not open, although the champion already stands in a new
    // place. Once time runs again, 1.2 s are enough to reveal it fully.
    runtime.GetTime().SetTimeScale(0.0f);
    runtime.RunSeconds(0.2f);
    EXPECT_EQ(shown(55, 10), 76);
    runtime.GetTime().SetTimeScale(1.0f);
    runtime.RunSeconds(1.2f);
    EXPECT_EQ(shown(55, 10), 255);
    EXPECT_EQ(shown(10, 10), 118);
    fog.ResetForNewRun();
    EXPECT_EQ(shown(10, 10), 76);

    fog.Destroy();
    runtime.RunFrames();
    EXPECT_EQ(render.Globals.GetVector(EnvironmentGlobals::FowParams), Vec4(0.0f));
    EXPECT_EQ(render.Globals.GetVector(EnvironmentGlobals::EnvMapParams), Vec4(0.0f));
}

TEST_F(EnvironmentScene, OnlyTheBrushThatTheChampionStandsInIsTinted) {
    SceneObject& brushes = scene.CreateObject("BrushesRoot");
    const Engine::Renderer& his = Block(brushes.CreateChild("Brush_7_Reeds"), "Tuft");
    // 263 is 256 + 7, so an id cut down to one byte would match brush 7 and tint this block by
    // mistake.
    const Engine::Renderer& wrapped = Block(brushes, "Brush_263");
    SceneObject& doomed = Block(brushes, "Brush_7").Object();
    MoveTo(10.0f, 50.0f);
    auto& fog = runtime.Spawn<QuarnFogOfWarRenderer>(map, player, &brushes);
    // The fog has already seen this block when it goes, so the next frame checks that a renderer
    // which disappears does no harm.
    doomed.Destroy();
    runtime.RunFrames();
    EXPECT_EQ(fog.PlayerBrushId(), 7);
    EXPECT_EQ(his.Properties().GetColor(Engine::BaseColorId), (Color{0.54f, 0.7f, 0.72f}));
    EXPECT_FALSE(wrapped.HasProperties());

    // The position passed in counts, not the champion's, who still stands in the brush. Leaving
    // removes the property block altogether instead of setting a neutral colour.
    fog.ForceUpdateNow({30.0f, 30.0f});
    EXPECT_FALSE(his.HasProperties());
}

TEST_F(EnvironmentScene, WithoutAGridThereIsNoFog) {
    // The grid is emptied before the fog spawns. Every call after that has to do nothing, and no
    // fog object is created.
    map.NavGrid = {};
    auto& fog = runtime.Spawn<QuarnFogOfWarRenderer>(map, player);
    fog.ResetForNewRun();
    fog.ForceUpdateNow({});
    runtime.RunSeconds(0.1f);
    EXPECT_EQ(fog.Fog(), nullptr);
    EXPECT_FALSE(fog.IsPlayerInBrush());
}

TEST_F(EnvironmentScene, TheCullerKeepsWhatLiesAroundTheFocus) {
    SceneObject& root = scene.CreateObject("Environment_Quarn");
    const auto& ahead = Block(root, "Ahead", {0.0f, 45.0f});
    const auto& behind = Block(root, "Behind", {0.0f, -37.0f});
    const auto& onTheEdge = Block(root, "OnTheEdge", {140.0f, 0.0f});
    const auto& beyond = Block(root, "Beyond", {141.0f, 0.0f});
    const auto& vista = Block(root, "QuarnVista_Peaks", {300.0f, 0.0f});
    ViewFocus focus;
    // The culler asks this function for the focus, so changing the local variable is enough to
    // move the view.
    auto& culler = runtime.Spawn<QuarnChunkCuller>(&root, [&focus] { return focus; });
    EXPECT_TRUE(ahead.IsEnabled() && vista.IsEnabled());
    EXPECT_FALSE(behind.IsEnabled());
    // Ahead, Behind and OnTheEdge are the three chunks. Beyond lies more than 140 m out and is
    // dropped for good, while the vista is exempt from distance and is not counted.
    EXPECT_EQ(culler.TotalChunks(), 3);
    EXPECT_EQ(culler.PermanentlyCulledDistant(), 1);

    focus.Ground.y = -1.0f;
    runtime.RunFrames();
    EXPECT_FALSE(behind.IsEnabled()) << "too small a move to look again";
    // A change of zoom makes the culler look again at once, and this time the earlier small move
    // counts too.
    focus.Zoom = 1.1f;
    runtime.RunFrames();
    EXPECT_EQ(culler.VisibleChunks(), 2);
    // Mobile culling takes effect within the call, without waiting for a frame.
    culler.ApplyMobileCulling(true);
    EXPECT_EQ(culler.VisibleChunks(), 0);

    focus.Ground.x = 120.0f;
    runtime.RunFrames();
    EXPECT_TRUE(onTheEdge.IsEnabled());
    // Beyond is now just 21 m from the focus, nearer than Ahead was at the start, but a chunk
    // culled for good does not come back.
    EXPECT_FALSE(beyond.IsEnabled());
}

TEST_F(EnvironmentScene, TheBedrockIsDrawnOnlyWhileACameraSeesPastTheKeptGround) {
    SceneObject& root = scene.CreateObject("Environment_Quarn");
    const auto& bedrock = Block(root, "QuarnUndergroundBedrock");
    ViewFocus focus;
    runtime.Spawn<QuarnChunkCuller>(&root, [&focus] { return focus; });
    Engine::Camera& camera = runtime.Spawn<Engine::Camera>();
    camera.FieldOfView = 38.0f;
    const auto lookAt = [&](Vec2 ground, float pitch) {
        const Quat view = Euler(pitch, 15.0f, 0.0f);
        // Puts the camera 26.5 m back along its own line of sight, so that it looks straight at
        // the given point on the ground whatever the pitch.
        camera.GetTransform().SetPositionAndRotation(ToWorld(ground) - view * Axis::Forward * 26.5f, view);
        focus.Ground = ground;
        runtime.RunFrames();
        return bedrock.IsEnabled();
    };

    EXPECT_FALSE(lookAt({0.0f, 0.0f}, 56.0f)) << "the play camera";
    // The view is 38 degrees high, so its upper edge points 20 - 19 = 1 degree below the horizon.
    // From about 9 m up, that edge meets the ground some 500 m away, whereas at a pitch of 56 it
    // does so about 29 m ahead.
    EXPECT_TRUE(lookAt({0.0f, 0.0f}, 20.0f)) << "towards the horizon";
    EXPECT_TRUE(lookAt({130.0f, 0.0f}, 56.0f)) << "over the edge of the world";
    EXPECT_FALSE(lookAt({0.0f, 0.0f}, 56.0f));
    camera.SetEnabled(false);
    runtime.RunFrames();
    EXPECT_FALSE(bedrock.IsEnabled()) << "no camera";
}

TEST_F(EnvironmentScene, TheShadowSettingReachesOnlyTheMapsOwnCasters) {
    SceneObject& root = scene.CreateObject("Environment_Quarn");
    SceneObject& terrain = root.CreateChild("QuarnmoorMap");
    const auto& cliff = Block(terrain, "Cliff");
    auto& grass = Block(terrain, "Grass");
    // Must come before the culler spawns. The grass never cast a shadow, so switching the setting
    // back on must not give it one.
    grass.SetCastsShadows(false);
    // The tower stands beside the map object and not under it, so the setting leaves it alone.
    const auto& tower = Block(root, "Tower");
    auto& culler = runtime.Spawn<QuarnChunkCuller>(&root, FocusOn(player));
    culler.SetEnvironmentShadowsEnabled(false);
    EXPECT_FALSE(cliff.CastsShadows());
    EXPECT_TRUE(tower.CastsShadows());
    culler.SetEnvironmentShadowsEnabled(true);
    EXPECT_TRUE(cliff.CastsShadows());
    EXPECT_FALSE(grass.CastsShadows());
}

TEST_F(EnvironmentScene, APreviewHoldsTheScenesLightUntilANewRun) {
    // The sun, the volume and the sky are in place before the controller spawns, which swaps the
    // sky for its own and has to put this one back when it is destroyed.
    const auto& sun = runtime.Spawn<Engine::Light>();
    const auto& volume = runtime.Spawn<Engine::PostProcessVolume>();
    const auto sky = std::make_shared<Engine::Material>(nullptr);
    render.Environment.Sky = sky;
    auto& atmosphere = Atmosphere();
    EXPECT_NE(render.Environment.Sky, sky);

    atmosphere.ForcePreview({.TimeOfDay01 = 0.0f});
    atmosphere.NotifyWaveStarted(10, true);
    runtime.RunSeconds(0.5f);
    // The held preview ignores the wave that was just announced, so the count stays at 1 and the
    // light stays at midnight.
    EXPECT_EQ(atmosphere.State().CurrentWave(), 1);
    EXPECT_FLOAT_EQ(sun.Intensity, 0.8f);
    EXPECT_FLOAT_EQ(volume.Profile.Exposure, -0.88f);
    EXPECT_THAT(render.Globals.GetVector(EnvironmentGlobals::AtmoShadowTint), Near(Vec4(0.3f, 0.39f, 0.66f, 1.0f)));

    atmosphere.ResetForNewRun();
    // The reset applies the day's light itself; no frame runs before this check.
    EXPECT_FLOAT_EQ(sun.Intensity, 1.22f);
    atmosphere.Object().Destroy();
    runtime.RunFrames();
    EXPECT_EQ(render.Environment.Sky, sky);
    EXPECT_EQ(render.Globals.GetVector(EnvironmentGlobals::AtmoLightTint).w, 0.0f);
}

TEST_F(EnvironmentScene, ThunderFollowsTheFlash) {
    auto& atmosphere = Atmosphere();
    atmosphere.ApplyQualityPreset(0);
    atmosphere.ForcePreview({.Weather = ArcaneStorm}, false);
    // Lightning comes at random, so the test waits up to 23 s for a flash. Without one the checks
    // below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(runtime.RunUntil([&] { return atmosphere.LastSample().LightningFlash > 0.0f; }, 23.0f));
    runtime.RunSeconds(0.4f);
    // Thunder lags behind the light: nothing is heard 0.4 s after the flash, and exactly one clap
    // by 2.4 s.
    EXPECT_EQ(CuesPlayed(), 0);
    runtime.RunSeconds(2.0f);
    EXPECT_EQ(CuesPlayed(), 1);
    EXPECT_EQ(audio->History().LastPlayedSfxCue, "sfx_weather_thunder");
}

TEST_F(EnvironmentScene, TheRiverGrowsLouderInSteps) {
    // The river begins at x = 40, so the samples lie in the water and 5, 12 and 20 m from it. The
    // values are fixed steps, which is why they compare exactly.
    for (const auto& [x, proximity] : {std::pair{45.0f, 1.0f}, {35.0f, 0.68f}, {28.0f, 0.3f}, {20.0f, 0.0f}}) {
        EXPECT_EQ(EstimateRiverProximity(map, {x, 30.0f}), proximity);
    }
}

TEST_F(EnvironmentScene, AmbientLifeFollowsTheHourTheWeatherAndTheQuality) {
    auto& atmosphere = Atmosphere();
    runtime.RunSeconds(2.0f);
    EXPECT_EQ(Particles("PS_DayInsects"), 8);
    EXPECT_EQ(Particles("PS_NightFireflies") + Particles("PS_RainStreaks") + Particles("PS_RiverMist"), 0);

    // Insects still alive from the daytime would blur the count at midnight, so they are removed
    // first.
    atmosphere.AmbientLife().ClearAll();
    MoveTo(45.0f, 30.0f);
    atmosphere.ForcePreview({.TimeOfDay01 = 0.0f, .Weather = ArcaneStorm});
    runtime.RunSeconds(2.0f);
    EXPECT_EQ(Particles("PS_DayInsects"), 0);
    EXPECT_EQ(Particles("PS_NightFireflies"), 2);
    // The number of streaks varies a little from run to run, hence the wide tolerance.
    EXPECT_NEAR(Particles("PS_RainStreaks"), 236, 15);
    EXPECT_GT(Particles("PS_RiverMist"), 0);

    atmosphere.ApplyQualityPreset(0);
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(Particles("PS_RainStreaks") + Particles("PS_LandmarkEmbers"), 0);
    EXPECT_EQ(atmosphere.AmbientLife().LastUploadedLocalLights().Count, 0);
}

TEST_F(EnvironmentScene, ACaptureCanStillTheAirAndTheLightsAndLetThemGo) {
    // Stands 1 m from the champion and exists before the atmosphere spawns, so it is the nearest
    // landmark when the budget is a single light. Its light hangs 0.85 m above the object, at 1.85
    // m.
    scene.CreateObject("BrazierFlamesRoot").CreateChild("Brazier").GetTransform().SetPosition({10.0f, 1.0f, 11.0f});
    auto& atmosphere = Atmosphere();
    QuarnAmbientLifeSystem& life = atmosphere.AmbientLife();
    atmosphere.ForcePreview({.Weather = LightRain});
    runtime.RunSeconds(0.2f);
    EXPECT_EQ(life.SetAmbientParticlesSuspended(true), 7);
    life.SetLocalLightEvaluationMode(QuarnLocalLightEvalMode::FrozenPhase, 12.0f, 1);
    runtime.RunFrames();
    // Kept by value, so that it can be compared with what the shader holds after the spell has
    // been cast. While the lights are frozen, the new spell must not change them.
    const ShaderLights frozen = life.LastUploadedLocalLights();
    atmosphere.TriggerSpellLight({}, Colors::White, 2.0f, 10.0f, 5.0f);
    runtime.RunSeconds(0.3f);
    EXPECT_EQ(frozen.Count, 1);
    EXPECT_THAT(Vec3(frozen.Positions[0]), Near(Vec3(10.0f, 1.85f, 11.0f)));
    EXPECT_THAT(render.Globals.GetVectorArray(EnvironmentGlobals::LocalLightColor)[0], frozen.Colors[0]);
    EXPECT_EQ(Particles("PS_RainStreaks"), 0);

    life.RestoreDefaultQaOverrides();
    runtime.RunSeconds(0.2f);
    EXPECT_GT(Particles("PS_RainStreaks"), 0);
    // Restoring lifts the limit of one light as well as the freeze.
    EXPECT_EQ(life.LastUploadedLocalLights().Count, 4);
}

TEST_F(EnvironmentScene, ASpellLightWaitsOutACaptureButBurnsOutUnseenAtTheLowestQuality) {
    auto& atmosphere = Atmosphere();
    QuarnAmbientLifeSystem& life = atmosphere.AmbientLife();
    // Recognizes the spell by its place, 1.15 m above the origin, and by its range of 10 m, stored
    // as 1 / 10² = 0.01.
    const auto isSpellLit = [&] { return life.LastUploadedLocalLights().Positions[0] == Vec4(0, 1.15f, 0, 0.01f); };

    life.SetLocalLightEvaluationMode(QuarnLocalLightEvalMode::FrozenPhase);
    atmosphere.TriggerSpellLight({}, Colors::White, 2.0f, 10.0f, 0.5f);
    runtime.RunSeconds(1.0f);
    EXPECT_FALSE(isSpellLit());
    life.RestoreDefaultQaOverrides();
    runtime.RunFrames();
    // The spell lasts 0.5 s and a whole second has passed, so it can be lit now only because it
    // did not age during the freeze.
    EXPECT_TRUE(isSpellLit());

    atmosphere.ApplyQualityPreset(0);
    atmosphere.TriggerSpellLight({}, Colors::White, 2.0f, 10.0f, 0.5f);
    runtime.RunSeconds(1.0f);
    atmosphere.ApplyQualityPreset(3);
    runtime.RunFrames();
    // At the lowest quality the spell aged unseen and burnt out within the second. The count below
    // proves that lights are being uploaded again, so its absence means something.
    EXPECT_FALSE(isSpellLit());
    EXPECT_GT(life.LastUploadedLocalLights().Count, 0);
}

TEST_F(EnvironmentScene, WadingSplashesOnceAndThenRingsWithEachStride) {
    Ripples();
    MoveTo(45.0f, 10.0f);
    runtime.RunFrames();
    EXPECT_EQ(Rings(), 1);
    EXPECT_EQ(audio->History().LastPlayedSfxCue, "sfx_water_splash");

    // Thirty steps of 0.1 m make a walk of 3 m, which raises the count from one ring to three.
    for (int frame = 1; frame <= 30; ++frame) {
        MoveTo(45.0f, 10.0f + 0.1f * static_cast<float>(frame));
        runtime.RunFrames();
    }
    EXPECT_EQ(Rings(), 3);
    EXPECT_EQ(audio->History().LastPlayedSfxCue, "sfx_water_step");

    // A jump of 27 m in one frame is too long for a stride and leaves no ring.
    MoveTo(45.0f, 40.0f);
    runtime.RunFrames();
    EXPECT_EQ(Rings(), 3) << "a recall is not a step";
    runtime.RunSeconds(1.0f);
    EXPECT_EQ(Rings(), 1) << "the ring of standing still";
}

TEST_F(EnvironmentScene, OnlyEnemiesInSightRingTheWaterAndOnlyTwoAtATime) {
    // The champion stands on dry ground 15 m from the enemies, so none of the rings can be his.
    MoveTo(30.0f, 10.0f);
    std::array<Core::EnemySimAgent, 5> agents;
    std::vector<const Core::EnemySimAgent*> enemies;
    for (Core::EnemySimAgent& agent : agents) {
        agent.Alive = true;
        agent.Position = {45.0f, 10.0f};
        enemies.push_back(&agent);
    }
    Core::QuarnFogOfWar fog(map.NavGrid);
    auto& ripples = Ripples({.Enemies = [&] { return Core::EnemyList(enemies); }, .Fog = &fog});
    runtime.RunFrames(14);
    // The fog has had no vision update yet, so the enemies in the water are out of sight and leave
    // no trace.
    EXPECT_EQ(Rings(), 0);

    fog.UpdateVision({30.0f, 10.0f}, 1.0f);
    for (const auto& [quality, rings] : {std::pair{3, 2}, {1, 1}, {0, 0}}) {
        // Rings left from the previous quality would be counted again without this.
        ripples.ClearAll();
        ripples.ApplyVfxQuality(quality);
        runtime.RunFrames(14);
        EXPECT_EQ(Rings(), rings) << quality;
    }
}

TEST_F(EnvironmentScene, RainRingsTheRiverOnceItIsMoreThanADrizzle) {
    // One metre short of the water: close enough for rain rings around the champion, but his own
    // feet stay dry.
    MoveTo(39.0f, 30.0f);
    auto& ripples = Ripples();
    ripples.SetRainIntensity(0.15f);
    runtime.RunSeconds(0.5f);
    EXPECT_EQ(Rings(), 0);
    ripples.SetRainIntensity(1.0f);
    runtime.RunSeconds(0.5f);
    EXPECT_GE(Rings(), 3);
}

} // namespace
} // namespace Tarnwick::VFX
