/*
 * Drives the manager that pools combat effects and checks its counts, lifetimes, sizes and looks.
 * Tests ask for effects through its play and spawn calls, step frames of 1/60 s, and count active
 * objects or particles by name. Quality changes both the size of bursts and the caps of some
 * pools, and ClearAll empties the scene between cases without destroying pooled objects or
 * restarting the turns of bursts and heavy slashes. Curated effects need a template asset, while
 * the others also work without assets.
 */
#include "vfx/combat/VfxPoolManager.h"

#include "engine/assets/Template.h"
#include "engine/particles/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "skins/SkinVfxProfileSO.h"
#include "support/Matchers.h"
#include "vfx/combat/EffectScene.h"
#include "vfx/combat/SkinVfxThemeRuntime.h"
#include "vfx/combat/ZarnShaderProps.h"

#include <fmt/format.h>

namespace Tarnwick::VFX {
namespace {

using Testing::Near;
using enum CuratedVfxId;

constexpr Vec3 Origin{0.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f};

/// Has no assets but those that a test writes, so it also shows that the fallbacks work.
class EffectPools : public Testing::EffectScene {
protected:
    // The mesh renderer gives Block() something to read and the particle system gives Emitter()
    // its target. The emitter loops, so it stops only when the manager stops it, and its cyan
    // start colour shows whether a theme has recoloured it.
    void WriteTemplate(const std::string& path) const {
        game.WriteAsset(path + ".json", R"({ "Scale": 2, "Components": [{ "Type": "MeshRenderer" },
            { "Type": "ParticleSystem", "Loop": true, "PerSecond": 60, "StartColor": "#00FFFF" }] })");
    }
    void WriteTemplate(CuratedVfxId id) const { WriteTemplate(TemplatePathOf(id)); }

    // The manager is spawned before the test body runs. Templates written there are still found,
    // because they are looked up when an effect is played. Anything that must exist at the spawn
    // needs a test on the plain EffectScene.
    VfxPoolManager& effects = game.Spawn<VfxPoolManager>();
};

TEST_F(EffectPools, QualityScalesEveryLayerOfABurst) {
    struct Case {
        int Quality, Burst, Sparks, Ink;
    };
    int play = 0;
    // Quality 7 gives the full counts and -2 the lowest ones, so values out of range are pulled
    // back to the nearest end. At that end the sparks vanish, but ink keeps one particle and the
    // flash is untouched.
    for (const auto& [quality, burst, sparks, ink] :
         {Case{7, 10, 6, 3}, Case{2, 8, 5, 2}, Case{1, 6, 3, 2}, Case{-2, 4, 0, 1}}) {
        SCOPED_TRACE(quality);
        // The spark, ink and flash systems are shared by the plays, so without this the counts
        // would add up from case to case.
        effects.ClearAll();
        effects.ApplyVfxQuality(quality);
        effects.PlayVfx(VfxKind::HitSpark, Origin);
        // ClearAll does not restart the turns, so each case finds its burst in the next system,
        // from VfxBurst_0 to VfxBurst_3.
        EXPECT_EQ(Emitter(fmt::format("VfxBurst_{}", play++)).ParticleCount(), burst);
        EXPECT_EQ(Emitter("ZarnFx_Sparks").ParticleCount(), sparks);
        EXPECT_EQ(Emitter("ZarnFx_Ink").ParticleCount(), ink);
        EXPECT_EQ(Emitter("ZarnFx_Flash").ParticleCount(), 1);
    }
}

TEST_F(EffectPools, BurstsTakeTurnsInTwentyFourSystems) {
    for (int play = 0; play < 25; ++play) {
        effects.PlayVfx(VfxKind::HitSpark, Origin);
    }
    // The 25th play comes round to the first system and adds its 10 particles to the 10 still
    // there, as no frame has run. The second system has had one play only.
    EXPECT_EQ(Emitter("VfxBurst_0").ParticleCount(), 20);
    EXPECT_EQ(Emitter("VfxBurst_1").ParticleCount(), 10);
}

using EffectLooks = Testing::EffectScene;

TEST_F(EffectLooks, AFlashIsAHardSpotOfLight) {
    // The shaders must be there before the manager is spawned, which is why this uses the plain
    // scene and spawns its own.
    game.WriteAsset("Shaders/Engine/Include/Surface.glsl", "");
    game.WriteAsset("Shaders/Engine/ParticleUnlit.shader",
                    "@property texture _BaseMap\n@fragment\nvec4 Frag() { return vColor; }\n");
    game.Spawn<VfxPoolManager>();
    const auto& spot = Emitter("ZarnFx_Flash").GetMaterial()->GetTexture(Engine::BaseMapId);
    // An assertion that ends the test, because the next line reads through the pointer.
    ASSERT_NE(spot, nullptr);
    EXPECT_NEAR(spot->Pixel(47, 31).A, 0.2045f, 1e-3f);
}

TEST_F(EffectPools, EnemyEffectsKeepTheirScaleWithinBounds) {
    struct Case {
        float Scale;
        int Sparks, Ink;
        float FlashSize;
    };
    // The asked scales differ by a factor of 100, but the results only by 8: 56 to 7, 32 to 4 and
    // 4.212 to 0.5265. Both scales are therefore held to bounds.
    for (const auto& [scale, sparks, ink, flashSize] : {Case{10.0f, 56, 32, 4.212f}, Case{0.1f, 7, 4, 0.5265f}}) {
        SCOPED_TRACE(scale);
        effects.ClearAll();
        effects.PlayThemedImpact(Origin, scale, Core::EnemyVfxTheme::ToxicAcid);
        EXPECT_EQ(Emitter("ZarnFx_Sparks").ParticleCount(), sparks);
        EXPECT_EQ(Emitter("ZarnFx_Ink").ParticleCount(), ink);
        EXPECT_NEAR(Emitter("ZarnFx_Flash").Particles()[0].Size, flashSize, 1e-4f);
    }
    effects.ClearAll();
    effects.PlayThemedEnemyDeath(Origin, 0.2f, Core::EnemyVfxTheme::ChaosFire, false);
    EXPECT_NEAR(Emitter("ZarnFx_Flash").Particles()[0].Size, 0.546f, 1e-4f);
}

TEST_F(EffectPools, GroundMarksLiveAtLeastTheirShortestLife) {
    WriteTemplate(SpellE_VortexLoop);
    struct Case {
        std::string_view Name;
        std::function<void()> Spawn;
        float Seconds;
    };
    // The void pool outlasts the asked time by 0.18 s, as 0.2 gives 0.38 and 2.0 gives 2.18. For
    // the others, a request of 0.1 s ends at the longer life given here.
    const Case cases[] = {
        {"GroundScorchDecal", [&] { effects.SpawnGroundDecal(Origin, 1.0f, Red, 0.1f); }, 0.4f},
        {"ZarnVoidGround", [&] { effects.SpawnVoidCrater(Origin, 1.0f, Red, 0.1f); }, 0.4f},
        {"ZarnVoidGround", [&] { effects.SpawnVoidPool(Origin, 1.0f, Red, 0.2f); }, 0.38f},
        {"ZarnVoidGround", [&] { effects.SpawnVoidPool(Origin, 1.0f, Red, 2.0f); }, 2.18f},
        {"Curated_SpellE_VortexLoop", [&] { effects.SpawnLoopingZoneVfx(SpellE_VortexLoop, Origin, 1.0f, 0.1f); },
         0.55f},
    };
    for (const auto& [name, spawn, seconds] : cases) {
        SCOPED_TRACE(seconds);
        effects.ClearAll();
        spawn();
        // Stops two frames short of the expected end, where the mark must still show. Three more
        // frames reach one frame past it, so the end is pinned to within a few frames.
        game.RunSeconds(seconds - 2.0f * Testing::TestRuntime::FrameSeconds);
        EXPECT_EQ(Shown(name).size(), 1U);
        game.RunFrames(3);
        EXPECT_TRUE(Shown(name).empty());
    }
}

TEST(CuratedVfxId, OnlyTheFirstNineteenAreTheChampionsOwn) {
    // The ids just outside both ends, -1 and 19, are tested beside the first and last that belong,
    // 0 and 18.
    for (const auto& [id, isChampions] : {std::pair{-1, false}, {0, true}, {18, true}, {19, false}, {24, false}}) {
        EXPECT_EQ(SkinVfxThemeRuntime::IsZarnCuratedEffect(static_cast<CuratedVfxId>(id)), isChampions) << id;
    }
    EXPECT_EQ(TemplatePathOf(MortarBoom), "VFX/Curated/MortarBoom");
}

TEST_F(EffectPools, EachPoolStopsAtItsCapAndReusesItsObjects) {
    WriteTemplate(GloomPop);
    const auto flood = [&] {
        // No frame runs between the plays, so nothing expires and the counts show the caps alone.
        // A dual shockwave takes two rings, which makes 120 requests against a cap of 48.
        for (int play = 0; play < 60; ++play) {
            effects.SpawnDualShockwave(Origin, 3.0f, Red);
            effects.PlaySlashArc(Origin, Axis::Up, 1.0f, Red, false);
            effects.PlayChainArc(Origin, Origin, Red);
            effects.SpawnGroundDecal(Origin, 1.0f, Red);
            effects.SpawnVoidPool(Origin, 1.0f, Red, 1.0f);
            effects.PlayCurated(GloomPop, Origin, NoRotation);
        }
    };
    const auto counts = [&] {
        std::vector<int> shown;
        for (const char* name : {"ShockwaveRing", "SlashArcVfx", "GloomChainArc", "GroundScorchDecal", "ZarnVoidGround",
                                 "Curated_GloomPop"}) {
            shown.push_back(static_cast<int>(Shown(name).size()));
        }
        return shown;
    };

    flood();
    EXPECT_EQ(counts(), (std::vector{48, 24, 16, 24, 14, 52}));
    // Taken once the pools are full, so that the second flood can be shown to add no objects.
    const std::size_t objects = effects.Object().Children().size();
    game.RunSeconds(2.3f);
    // The parentheses matter: this is six zeros, where braces would make the two values 6 and 0.
    EXPECT_EQ(counts(), std::vector(6, 0));

    effects.ApplyVfxQuality(1);
    flood();
    // Lower quality cuts only ground decals, void grounds and curated effects. Rings, slash arcs
    // and chain arcs keep their caps.
    EXPECT_EQ(counts(), (std::vector{48, 24, 16, 10, 6, 38}));
    EXPECT_EQ(effects.Object().Children().size(), objects);
    effects.ClearAll();
    EXPECT_EQ(counts(), std::vector(6, 0));
}

TEST_F(EffectPools, ANewMarkReplacesTheOldestAndTheLowestQualityKeepsOnlyPools) {
    for (int index = 0; index < 26; ++index) {
        effects.SpawnGroundDecal({static_cast<float>(index), 0.0f, 0.0f}, 1.0f, Red);
    }
    // With 24 places for 26 decals, the last two take over those at x = 0 and 1, so 2 is the
    // lowest left.
    for (Engine::SceneObject* decal : Shown("GroundScorchDecal")) {
        EXPECT_GE(decal->GetTransform().Position().x, 2.0f);
    }

    // The 24 decals from above were still showing, so the empty list below means that the change
    // removes them as well as refusing new ones.
    effects.ApplyVfxQuality(0);
    effects.SpawnGroundDecal(Origin, 1.0f, Red);
    effects.SpawnVoidCrater(Origin, 1.0f, Red, 1.0f);
    effects.SpawnVoidPool(Origin, 1.0f, Red, 1.0f);
    EXPECT_TRUE(Shown("GroundScorchDecal").empty());
    // Crater and pool share this object name. Both were asked for, and the one left is the pool.
    EXPECT_EQ(Shown("ZarnVoidGround").size(), 1U);
}

TEST(EffectPoolMaterials, OnTheirOwnShadersAreNamedAsTheGamesOwn) {
    for (const bool authored : {false, true}) {
        SCOPED_TRACE(authored);
        // Each pass has its own game, so assets written for the authored case cannot reach the
        // other, and both are written before the manager is spawned.
        Testing::TestRuntime game;
        game.WriteAsset("Shaders/Engine/Include/Surface.glsl", "");
        for (const std::string_view shader : {"ZarnShockwaveRing", "CombatArcRibbon"}) {
            game.WriteAsset(fmt::format("Shaders/Tarnwick/{}.shader", shader),
                            "@fragment\nvec4 Frag() { return vColor; }\n");
            if (authored) {
                // The doubled braces are how fmt writes a single one, so the asset reads as a
                // plain JSON object.
                game.WriteAsset(fmt::format("VFX/Mat_{}.json", shader),
                                fmt::format(R"({{ "Shader": "Tarnwick/{}" }})", shader));
            }
        }
        VfxPoolManager& effects = game.Spawn<VfxPoolManager>();
        effects.SpawnDualShockwave(Origin, 3.0f, Red);
        effects.PlayChainArc(Origin, {4.0f, 0.0f, 0.0f}, Red);
        const auto materialOf = [&](std::string_view object) {
            return effects.Object().FindDescendant(object)->GetComponent<Engine::Renderer>()->GetMaterial()->Name();
        };
        EXPECT_EQ(materialOf("ShockwaveRing"), "Mat_ZarnShockwaveRing_Runtime");
        EXPECT_EQ(materialOf("GloomChainArc"), "Mat_CombatArcRibbon_Runtime");
    }
}

TEST_F(EffectPools, ARingSpreadsAndFadesOnGameTime) {
    effects.PlayVfx(VfxKind::GloomPop, Origin);
    game.GetTime().SetTimeScale(0.0f);
    game.RunFrames(30);
    // Still at its starting scale after 30 paused frames, which are longer than the ring's whole
    // life.
    EXPECT_NEAR(Pose("ShockwaveRing").LocalScale().x, 0.9f, 1e-4f);

    // A slowed clock instead of a full one shows that the ring follows the scale: 10 frames * 1/60
    // s * 0.72 = 0.12 s.
    game.GetTime().SetTimeScale(0.72f);
    game.RunFrames(10); // half of its 0.24 s
    EXPECT_NEAR(Pose("ShockwaveRing").LocalScale().x, 3.9625f, 1e-3f);
    EXPECT_NEAR(Block("ShockwaveRing").GetColor(Engine::BaseColorId)->A, 0.7125f, 1e-3f);
}

TEST_F(EffectPools, CuratedEffectsKeepTheirIntervalAndTheirLeastSizeAndLife) {
    WriteTemplate(HitImpact);
    const auto play = [&] { return effects.PlayCurated(HitImpact, Origin, NoRotation, 0.01f, 0.1f, 0.045f); };
    // No template was written for LevelUp, so the play is refused and reported with false.
    EXPECT_FALSE(effects.PlayCurated(LevelUp, Origin, NoRotation));
    EXPECT_TRUE(play());
    // The asked scale of 0.01 would hardly be visible, and the effect is held at 0.2.
    EXPECT_THAT(Pose("Curated_HitImpact").LocalScale(), Near(Vec3(0.2f)));
    // Two frames are 0.033 s, short of the 0.045 s interval, and three are 0.05 s. The refused
    // play must not restart the interval, or the one a frame later would be refused as well.
    game.RunFrames(2);
    EXPECT_FALSE(play());
    game.RunFrames(1);
    EXPECT_TRUE(play());

    // The first effect is now 14 frames old, about 0.23 s, and still shows although it asked for
    // 0.1 s. Two frames later it is gone, while the second, three frames younger, remains.
    game.RunFrames(11);
    EXPECT_EQ(Shown("Curated_HitImpact").size(), 2U);
    game.RunFrames(2);
    EXPECT_EQ(Shown("Curated_HitImpact").size(), 1U);
}

TEST_F(EffectPools, AZoneFadesInStopsEmittingAndLingers) {
    WriteTemplate(SpellE_VortexLoop);
    constexpr std::string_view Zone = "Curated_SpellE_VortexLoop";
    const auto alpha = [&] { return *Block(Zone).GetFloat(ZarnShaderProps::Alpha); };
    ASSERT_TRUE(effects.SpawnLoopingZoneVfx(SpellE_VortexLoop, Origin, 1.0f, 0.48f));
    // Read before any frame has run, so the zone must start out clear and not flash at full
    // strength.
    EXPECT_EQ(alpha(), 0.0f);
    game.RunFrames(12);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(Emitter(Zone).IsEmitting());
    // At 40 frames, about 0.67 s, the asked 0.48 s are over. The zone has stopped emitting but
    // stays half visible, so that particles already out can finish, and it is gone by frame 56.
    game.RunFrames(28);
    EXPECT_NEAR(alpha(), 0.497f, 1e-3f);
    EXPECT_FALSE(Emitter(Zone).IsEmitting());
    game.RunFrames(16);
    EXPECT_TRUE(Shown(Zone).empty());
}

TEST_F(EffectPools, ASkinRecoloursLiveEffectsAndReplacesPooledOnes) {
    WriteTemplate(HitImpact);
    WriteTemplate("Replacement");
    effects.PlayCurated(HitImpact, Origin, NoRotation);
    // Kept as a handle because the object is expected to be destroyed. The handle then tests
    // false, where a raw pointer would dangle.
    const Engine::Handle<Engine::SceneObject> stock = Shown("Curated_HitImpact").at(0);

    auto profile = std::make_shared<Core::Skins::SkinVfxProfileSO>();
    profile->TemplateOverrides.push_back({"HitImpact", game.GetAssets().Load<Engine::Template>("Replacement")});
    effects.ApplySkinVfxTheme(
        {.IsVanilla = false, .Revision = 2, .ActiveProfile = profile, .Palette = {.DoomHighlight = Red}});
    // The live effect keeps its object and only changes colour, from the template's cyan to the
    // theme's red.
    EXPECT_THAT(std::get<Color>(Emitter("Curated_HitImpact").Settings().StartColor), Near(Red));

    effects.ClearAll();
    EXPECT_TRUE(effects.PlayCurated(HitImpact, Origin, NoRotation));
    game.RunFrames();
    // The replacement appears under the same object name, so only the handle can tell that the
    // stock object is gone.
    EXPECT_FALSE(stock);
    EXPECT_EQ(Shown("Curated_HitImpact").size(), 1U);
}

TEST_F(EffectPools, HeavySlashesAlternateAndAnEmpoweredOneIsMirrored) {
    // With these templates present a slash shows its curated effect. The pool test above writes
    // none of them and gets the plain SlashArcVfx.
    for (const CuratedVfxId id : {Slash_Basic1, Slash_Basic3, Slash_HeavyAlt, Slash_Empowered}) {
        WriteTemplate(id);
    }
    // The turn passes with each heavy slash and outlives ClearAll, so the third is back at the
    // first shape.
    for (const char* expected : {"Curated_Slash_Basic3", "Curated_Slash_HeavyAlt", "Curated_Slash_Basic3"}) {
        effects.ClearAll();
        effects.PlaySlashArc(Origin, Axis::Right, 1.0f, Red, false, SlashStyle::Heavy);
        EXPECT_THAT(Pose(expected).Forward(), Near(Axis::Right));
    }
    // One empowered slash shows two effects, its own upright and Slash_Basic1 upside down as its
    // mirror image.
    effects.PlaySlashArc(Origin, Axis::Right, 1.0f, Red, false, SlashStyle::Empowered);
    EXPECT_THAT(Pose("Curated_Slash_Empowered").Up(), Near(Axis::Up));
    EXPECT_THAT(Pose("Curated_Slash_Basic1").Up(), Near(-Axis::Up));
}

TEST_F(EffectPools, AChainArcStrikesPaleChangesShapeOnceAndRepeatsInANewRun) {
    // The arc is looked up anew at each call, since the one played after ClearAll may be another
    // object.
    const auto core = [&] { return Shown("GloomChainArc").at(0)->GetComponent<Engine::LineRenderer>(); };
    const auto path = [&] { return core()->Points(); };
    effects.PlayChainArc(Origin, {4.0f, 0.0f, 1.0f}, Red);
    EXPECT_THAT(core()->Style().Tint.At(0.0f), Near(Color{0.8416f, 0.6047f, 0.623f}, 1e-3f));
    // Copied into a vector of its own, so that it keeps the old points when the arc changes shape.
    const std::vector<Vec3> first = path();
    game.RunFrames(5);
    EXPECT_EQ(path(), first);
    // The change comes with the sixth frame, at 0.1 s, and not yet at the fifth.
    game.RunFrames(1);
    EXPECT_NE(path(), first);

    effects.ClearAll();
    effects.PlayChainArc(Origin, {4.0f, 0.0f, 1.0f}, Red);
    // Six frames have passed since the first arc, yet the same ends give the same path after
    // ClearAll, so the shape does not hang on the running clock.
    EXPECT_EQ(path(), first);
}

} // namespace
} // namespace Tarnwick::VFX
