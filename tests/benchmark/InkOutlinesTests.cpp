/*
 * Checks the outline showcase, which photographs its views with the outlines off and on, and the
 * switch that hides the fog of war. The showcase is run whole in the harness, while the switch is
 * tried directly on a loaded arena. Both tests end with the same concern: settings and shader
 * parameters changed along the way must be in force again afterwards.
 */
#include "benchmark/ArenaSet.h"
#include "benchmark/TestHarness.h"
#include "benchmark/passes/SceneryStaging.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaScreens.h"
#include "support/TestGame.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestHarness;
using VFX::EnvironmentGlobals::FowParams;

/// The share of pixels that differ between two pictures of one size.
float ShareChanged(const Engine::Image& a, const Engine::Image& b) {
    std::size_t changed = 0;
    for (std::size_t at = 0; at + 2 < a.Pixels.size() && at + 2 < b.Pixels.size(); at += Engine::Image::BytesPerPixel) {
        // Only the first three channels are compared, and the break counts a pixel once however
        // many of them differ by more than 24.
        for (std::size_t channel = 0; channel < 3; ++channel) {
            if (std::abs(a.Pixels[at + channel] - b.Pixels[at + channel]) > 24) {
                ++changed;
                break;
            }
        }
    }
    // The first picture supplies the divisor, so it must not be empty.
    const std::size_t pixels = a.Pixels.size() / Engine::Image::BytesPerPixel;
    return static_cast<float>(changed) / static_cast<float>(pixels);
}

TEST(InkOutlinesSlow, PhotographsEachGroupWithAndWithoutOutlinesAndTheSettingsLast) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnPhase8b4Showcase"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(game.HasLogged("[Phase8B4] Showcase COMPLETE 'test' -> "));
    EXPECT_THAT(
        game.Files(),
        ElementsAre("stills/C01_Zarn_CloseUp_InkOFF.png", "stills/C01_Zarn_CloseUp_InkON.png",
                    "stills/C03_Zarn_VsTerrainBrush_InkOFF.png", "stills/C03_Zarn_VsTerrainBrush_InkON.png",
                    "stills/C04_Minions_Showcase_InkOFF.png", "stills/C04_Minions_Showcase_InkON.png",
                    "stills/C05_Monsters_Showcase_InkOFF.png", "stills/C05_Monsters_Showcase_InkON.png",
                    "stills/C06_Combat_GameplayCam_Day_InkOFF.png", "stills/C06_Combat_GameplayCam_Day_InkON.png",
                    "stills/C06_Combat_GameplayCam_Night_InkOFF.png", "stills/C06_Combat_GameplayCam_Night_InkON.png",
                    "stills/C07_Zarn_OccludedXRay_Stencil4.png", "stills/C08_SettingsUI_GraphicsTab.png"));
    for (const std::string& file : game.Files()) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(file))) << file;
    }
    // The two of a pair differ in their outlines, and in nothing that moves.
    const float closeUp =
        ShareChanged(game.Still("stills/C01_Zarn_CloseUp_InkON.png"), game.Still("stills/C01_Zarn_CloseUp_InkOFF.png"));
    // The lower bound shows that the outlines did change the picture, the upper one that the rest
    // of the view held still. In a 640 by 480 still, that means more than 307 and fewer than
    // 61,440 of 307,200 pixels.
    EXPECT_GT(closeUp, 0.001f);
    EXPECT_LT(closeUp, 0.2f);

    EXPECT_TRUE(game.Services().Inking.IsEnabled());
    EXPECT_NE(game.GetContext().Render.Globals.GetVector(FowParams), Vec4(0.0f));
    const ArenaGameDirector& director = *game.GetScene().FindComponent<ArenaGameDirector>();
    // The settings screen must be gone from the interface once the run is over.
    EXPECT_EQ(director.Screens().Root.Find("Phase8B4SettingsProof"), nullptr);
}

TEST(FogOfWarSwitch, GivesTheShadersTheirMapBackWhenTheFogShowsAgain) {
    Testing::TestGame game;
    const ArenaSet arena(game.LoadArena());
    const Engine::ShaderGlobals& globals = game.GetContext().Render.Globals;
    // Read before the fog is hidden; were it zero already, the later checks could not tell hidden
    // fog from restored fog.
    const Vec4 params = globals.GetVector(FowParams);
    ASSERT_NE(params, Vec4(0.0f));
    {
        const FogOfWarSwitch fog(arena);
        fog.Hide();
        EXPECT_EQ(globals.GetVector(FowParams), Vec4(0.0f));
        EXPECT_FALSE(arena.Stage.FogOfWar.IsEnabled());
        fog.Show();
        EXPECT_EQ(globals.GetVector(FowParams), params);
        EXPECT_TRUE(arena.Stage.FogOfWar.IsEnabled());
        // Left hidden here, so that the end of the scope, and not a call to Show(), has to bring
        // the parameters back.
        fog.Hide();
    }
    EXPECT_EQ(globals.GetVector(FowParams), params);
}

} // namespace
} // namespace Tarnwick::Game
