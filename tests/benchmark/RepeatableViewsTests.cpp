/*
 * Runs the benchmark harness with the repeatable views switched on and judges it by what it leaves
 * behind: the files in the output folder, the JSON report, the log and the state of the scene. The
 * two slow tests take real pictures, one with the clock frozen and two passes to compare, one with
 * the world live and a single pass. The others work without pictures and pass a view filter that
 * matches nothing, so the setup and the report are exercised without a still being shot. Expected
 * file lists are built from the view names, in the order in which the report has to list them.
 */
#include "benchmark/ModelStaging.h"
#include "benchmark/TestHarness.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/Scene.h"
#include "game/arena/ArenaGameDirector.h"
#include "game/arena/ArenaStage.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "qa0_run_meta.json";

// The order counts, not just the names: the frozen run's stills are listed in this order and
// compared with the report's paths item by item.
constexpr std::string_view ViewNames[] = {
    "V01_ZarnShadow",
    "V02_CorvessaDrevik_MetalSkin",
    "V03_GolemBaron_RockChitin",
    "V04_TurretBlue_StoneGold",
    "V05_TurretRed_ClothVsStatue",
    "V06_NexusBlue_Crystal",
    "V07_CliffsGround_SharedAtlas",
    "V08_Vegetation_BrushBlastCone",
    "V09_BaseSouthFoliage",
    "V10_MOBA_Overview",
    "V11_RiverBrushBrazier",
};

// An item that is not a string becomes an empty one instead of being dropped, so the list keeps
// its length and a comparison fails at the item that is wrong.
std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.Items()) {
        strings.emplace_back(item.String().value_or(""));
    }
    return strings;
}

// One weather, eleven views and two passes make the 22 images that the report and the log have to
// state. The two stealth pictures are extra files and are not in that count.
TEST(RepeatableViewsSlow, ShootsEveryViewAlikeInBothPassesWhileTheClockIsFrozen) {
    TestHarness game;
    ASSERT_EQ(
        game.RunHarness({"-quarnQa0Repro", "-quarnQaFreezeTime=12", "-quarnQaWeathers=Night", "-quarnQaVerifyStealth"}),
        0);
    EXPECT_THAT(game.Problems(), IsEmpty());

    std::vector<std::string> stills;
    for (const char* pass : {"pass_01", "pass_02"}) {
        for (const std::string_view view : ViewNames) {
            stills.push_back(fmt::format("{}/Night_{}.png", pass, view));
        }
    }
    // The folder listing is compared in sorted order, while `stills` stays in shooting order for
    // the comparison with the report further down. Sorting `stills` itself would spoil that one.
    std::vector<std::string> expected = stills;
    expected.insert(expected.end(), {std::string(ReportFile), "stealth_verify/stealth_01_inside_brush7.png",
                                     "stealth_verify/stealth_02_restored_v08.png"});
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    for (const std::string_view view : ViewNames) {
        const Engine::Image first = game.Still(fmt::format("pass_01/Night_{}.png", view));
        EXPECT_TRUE(Testing::ShowsAScene(first)) << view;
        EXPECT_EQ(first.Pixels, game.Still(fmt::format("pass_02/Night_{}.png", view)).Pixels) << view;
    }
    // The stealth check has to show in the picture: the shot from inside the brush and the one
    // after the restoring may not be the same.
    EXPECT_NE(game.Still("stealth_verify/stealth_01_inside_brush7.png").Pixels,
              game.Still("stealth_verify/stealth_02_restored_v08.png").Pixels);

    const Json report = game.Report(ReportFile);
    // A field added to the report or taken from it fails here, even if nothing below reads it.
    EXPECT_EQ(report.Members().size(), 45U);
    EXPECT_EQ(Strings(report["capturedRelativePaths"]), stills);
    EXPECT_EQ(report["totalImagesCaptured"].Integer(), 22);
    EXPECT_EQ(report["passes"].Integer(), 2);
    EXPECT_EQ(report["qaLocalLightsMode"].String(), "FrozenPhase");
    // The local lights are held at the phase of the time given with the freeze option, 12 seconds
    // here.
    EXPECT_EQ(report["qaLocalLightsPhaseSec"].Number(), 12.0);
    for (const char* held : {"qaFreezeTimeEnabled", "qaSuspendAmbientRequested", "ambientLifeSuspended",
                             "waterRipplesSuspended", "blastConesSuspended", "atmosphereUpdateSuspended"}) {
        EXPECT_EQ(report[held].Bool(), true) << held;
    }
    // The night lights of the three views that have some, and the brush that the champion hides in.
    for (const char* lights : {"v03NightActiveLocalLights", "v09NightActiveLocalLights", "v11NightActiveLocalLights"}) {
        EXPECT_GT(report[lights].Integer(), 0) << lights;
    }
    EXPECT_GT(report["v11NightLight0IntensitySum"].Number(), 0.0);
    EXPECT_EQ(report["v08LastViewerBrush"].Integer(), 0);
    EXPECT_EQ(report["disableFowClearedBrushState"].Bool(), true);
    EXPECT_EQ(report["stealthVerifyExecuted"].Bool(), true);
    // Inside the brush its id is 7 and the brush carries a property block; after the restoring
    // both have to be gone again, with the id back at 0.
    EXPECT_EQ(report["stealthInsideBrushId"].Integer(), 7);
    EXPECT_EQ(report["stealthInsideBrush7HasMpb"].Bool(), true);
    EXPECT_EQ(report["stealthRestoredBrushId"].Integer(), 0);
    EXPECT_EQ(report["stealthRestoredBrush7HasMpb"].Bool(), false);

    EXPECT_TRUE(game.HasLogged("[QA-0] BlastCone post-run pose check"));
    EXPECT_TRUE(
        game.HasLogged("[QA-0] COMPLETE 'test': freeze=True (t=12.00s) suspendAmbient=True passes=2 images=22"));
    // The run has to hand the clock back at full speed, although it was frozen throughout.
    EXPECT_EQ(game.GetTime().TimeScale(), 1.0f);
}

// With a single pass the stills go into `views` instead of a numbered pass folder. No weathers are
// named, so the default three are shot: three weathers times two views make six stills.
TEST(RepeatableViewsSlow, ShootsOnePassIntoViewsWithTheWorldLeftLive) {
    TestHarness game;
    ASSERT_EQ(
        game.RunHarness({"-quarnQa0Repro", "-quarnQaReproPasses=1", "-quarnQaViews=V08,V11", "-quarnQaNoPostProcess"}),
        0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // Dusk only when asked for.
    const std::vector<std::string> stills{
        "views/Day_V08_Vegetation_BrushBlastCone.png",   "views/Day_V11_RiverBrushBrazier.png",
        "views/Night_V08_Vegetation_BrushBlastCone.png", "views/Night_V11_RiverBrushBrazier.png",
        "views/Rain_V08_Vegetation_BrushBlastCone.png",  "views/Rain_V11_RiverBrushBrazier.png",
    };
    std::vector<std::string> expected = stills;
    expected.emplace_back(ReportFile);
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    EXPECT_TRUE(Testing::ShowsAScene(game.Still("views/Rain_V11_RiverBrushBrazier.png")));

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(Strings(report["capturedRelativePaths"]), stills);
    EXPECT_EQ(report["qaLocalLightsMode"].String(), "Live");
    // Without the freeze option the report gives -1, which cannot be mistaken for a freeze at
    // second 0.
    EXPECT_EQ(report["qaFreezeTimeSec"].Number(), -1.0);
    EXPECT_EQ(report["qaSuspendAmbientRequested"].Bool(), false);
    EXPECT_EQ(report["ambientLifeSuspended"].Bool(), false);
    EXPECT_EQ(report["postProcessingEnabled"].Bool(), false);
    // The views V03 and V09 are filtered out, so their light counts stay at 0, while V11 is shot
    // at night and has to find some.
    EXPECT_EQ(report["v03NightActiveLocalLights"].Integer(), 0);
    EXPECT_EQ(report["v09NightActiveLocalLights"].Integer(), 0);
    EXPECT_GT(report["v11NightActiveLocalLights"].Integer(), 0);
    EXPECT_EQ(report["stealthVerifyExecuted"].Bool(), false);
    // Here -1 says that the check did not run; the 0 in the frozen run is the result of a check
    // that did.
    EXPECT_EQ(report["stealthInsideBrushId"].Integer(), -1);
    // The switch for post-processing has to reach the inactive volumes as well, so the search
    // includes them.
    for (const auto* volume :
         game.GetScene().FindComponents<Engine::PostProcessVolume>(Engine::Search::IncludeInactive)) {
        EXPECT_EQ(volume->Weight, 0.0f);
    }
    EXPECT_FALSE(game.HasLogged("BlastCone post-run pose check"));
}

// A filter that matches no view is not an error: the run still succeeds and writes a report with
// an empty list.
TEST(RepeatableViews, ReportsNoStillsWhenTheFiltersSelectNothing) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(game.RunHarness({"-quarnQa0Repro", "-quarnQaReproPasses=1", "-quarnQaViews=V99"}), 0);
    ASSERT_THAT(game.Files(), ElementsAre(ReportFile));
    const Json report = game.Report(ReportFile);
    EXPECT_THAT(report["capturedRelativePaths"].Items(), IsEmpty());
    EXPECT_EQ(report["totalImagesCaptured"].Integer(), 0);
}

TEST(RepeatableViews, HoldsEachBlastConeOnceAndLeavesTheirModelsAlone) {
    TestHarness game(TestHarness::Pictures::None);
    // The parts of a cone's model are named like it, and may be scaled in the model.
    const auto models = [&game] { return FindObjectsStartingWith(game.GetScene(), "BlastCone_Mesh"); };
    bool shrunk = false;
    // Handed to the harness as its callback. It finds no models until the arena has them, and then
    // shrinks them all in one go: the list is made once, before the loop starts, so setting the
    // flag at the first model does not cut the loop short.
    const auto shrinkModelsOnce = [&] {
        for (Engine::SceneObject* model : shrunk ? std::vector<Engine::SceneObject*>() : models()) {
            model->GetTransform().SetLocalScale(0.5f);
            shrunk = true;
        }
    };
    ASSERT_EQ(game.RunHarness({"-quarnQa0Repro", "-quarnQaReproPasses=1", "-quarnQaViews=V99", "-quarnQaFreezeTime=12"},
                              shrinkModelsOnce),
              0);
    const ArenaStage& stage = game.GetScene().FindComponent<ArenaGameDirector>()->Stage();
    const std::size_t cones = stage.BlastCones.Logic().Cones().size();
    ASSERT_GT(cones, 1U);
    // The count must equal the number of cones. Had the run matched objects by the start of their
    // name, the model parts would have been counted and rescaled too.
    EXPECT_EQ(game.Report(ReportFile)["blastConesScaleNormalized"].Integer(), static_cast<int>(cones));
    EXPECT_TRUE(game.HasLogged(fmt::format("totalCones={0}, scaleUnit={0}/{0}, legacyIdle1={0}/{0}", cones)));
    const auto keptItsScale = [](const Engine::SceneObject* model) {
        return model->GetTransform().LocalScale() == Vec3(0.5f);
    };
    // Counting the models that still have the scale of 0.5 also proves that the callback found one
    // for each cone; with no models found the count would be 0 and the test would fail.
    EXPECT_EQ(std::ranges::count_if(models(), keptItsScale), cones);
}

// The view filter keeps the run short, as the scale is read from the scene after the run and not
// from a picture.
TEST(RepeatableViews, ScalesTheChampionsModelWhenAsked) {
    TestHarness game(TestHarness::Pictures::None);
    ASSERT_EQ(
        game.RunHarness({"-quarnQa0Repro", "-quarnQaReproPasses=1", "-quarnQaViews=V99", "-quarnZarnVisualScale=1.3"}),
        0);
    const Engine::SceneObject* visual = game.GetScene().Find("ZarnPlayer")->FindChild("ZarnVisual");
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetTransform().LocalScale(), Vec3(1.3f));
}

} // namespace
} // namespace Tarnwick::Game
