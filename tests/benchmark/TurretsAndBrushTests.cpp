/*
 * Runs the showcase once with pictures drawn and judges it by what remains afterwards: the exit
 * code, the log, the sorted output folder, the look of each still, and the fog and inking state of
 * the game.
 */
#include "benchmark/TestHarness.h"
#include "engine/render/RenderWorld.h"
#include "vfx/environment/EnvironmentGlobals.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using testing::IsEmpty;
using Testing::TestHarness;

TEST(TurretsAndBrushSlow, PhotographsBothTurretsAndTheBrushInEveryLight) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnPhase8b5Showcase"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_TRUE(game.HasLogged("[Phase8B5] Showcase COMPLETE 'test' -> "));
    const std::vector<std::string> files = game.Files();
    // Fatal, because the lookups below index into the list. Sorted names with padded numbers put
    // still 13 at index 12.
    ASSERT_EQ(files.size(), 19U);
    EXPECT_EQ(files.front(), "stills/B5_01_BlueTurret_GameplayCam_Day.png");
    EXPECT_EQ(files[12], "stills/B5_13_RedTurret_FullCrown_Dusk.png");
    EXPECT_EQ(files.back(), "stills/B5_19_WoodlandBrush_FoW_Gameplay_Day.png");
    for (const std::string& file : files) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(file))) << file;
    }
    // The crowns are shot without fog, and the last still has it back.
    EXPECT_NE(game.GetContext().Render.Globals.GetVector(VFX::EnvironmentGlobals::FowParams), Vec4(0.0f));
    EXPECT_TRUE(game.Services().Inking.IsEnabled());
}

} // namespace
} // namespace Tarnwick::Game
