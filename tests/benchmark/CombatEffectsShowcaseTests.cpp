/*
 * Checks showcase runs from outside: what a complete one photographs and reports, and how the
 * passes behave when the arena lacks its map or its camera. The expected file names are built once
 * in the order the run takes them, used as they are against the report's list, and sorted in a
 * copy against the folder listing. The tests that alter the arena put a replacement asset in place
 * before the run starts, so that the run finds it, and they ask the harness for no pictures.
 */
#include "benchmark/TestHarness.h"
#include "core/world/ArenaMapData.h"
#include "core/world/ArenaMapFile.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "phase7b_showcase_meta.json";

constexpr std::string_view Stills[] = {
    "A1_ZarnW_Shield_Close_Day.png",
    "A1_ZarnW_Shield_Close_Night.png",
    "A2_Gildforge_Shield_Close_Day.png",
    "A3_BossVoid_Baron_Shield_Close_Day.png",
    "A4_AllShields_MOBA_Day.png",
    "B1_ZarnAuras_Doom_Close_Day.png",
    "B1_ZarnAuras_Overdrive_Close_Day.png",
    "B2_BossEliteAuras_Day.png",
    "B2_BossEliteAuras_Dusk.png",
    "B2_BossEliteAuras_Night.png",
    "B2_BossEliteAuras_Rain.png",
    "C1_ChainArcs_And_GloomSigil_Day.png",
    "C2_ZarnSpells_E_W_Shockwave_Day.png",
    "C2_ZarnSpells_E_W_Shockwave_Night.png",
    "D1_MidLane_MultiEnemy_Combat_Day.png",
    "D1_MidLane_MultiEnemy_Combat_Night.png",
    "D2_Jungle_Combat_Dusk.png",
    "D3_Baron_Boss_Encounter_Night.png",
    "D4_ZarnShadow_Combat_Close_Day.png",
};

/// Each sequence is taken after the stills of its group.
constexpr std::pair<std::string_view, int> Sequences[] = {
    {"seq_A5_shield_hit_and_shatter", 24},
    {"seq_B3_auras_in_motion", 24},
    {"seq_C3_blast_leap_and_r2_trail", 28},
};
// Running totals, not group sizes: 5 stills come before the first sequence, 6 more before the
// second, 3 more before the third, and the remaining 5 follow it.
constexpr std::size_t StillsBeforeSequence[] = {5, 11, 14};

std::vector<std::string> CaptureOrder() {
    std::vector<std::string> files;
    std::size_t still = 0;
    // One pass more than there are sequences, because the last group has stills but no sequence
    // after it. The still counter is kept between groups, so the passes cover stills 0 to 4, 5 to
    // 10, 11 to 13 and 14 to 18.
    for (std::size_t group = 0; group <= std::size(Sequences); ++group) {
        const std::size_t last = group < std::size(Sequences) ? StillsBeforeSequence[group] : std::size(Stills);
        for (; still < last; ++still) {
            files.push_back(fmt::format("stills/{}", Stills[still]));
        }
        if (group < std::size(Sequences)) {
            const auto& [folder, frames] = Sequences[group];
            for (int frame = 0; frame < frames; ++frame) {
                // Four digits with leading zeros make name order the same as frame order.
                files.push_back(fmt::format("{}/frame_{:04}.png", folder, frame));
            }
        }
    }
    return files;
}

// Names come out in the order the report holds them, so the comparison below also fixes the order
// of the fields.
std::vector<std::string> Keys(const Json& report) {
    std::vector<std::string> keys;
    for (const Json::Member& member : report.Members()) {
        keys.push_back(member.Name);
    }
    return keys;
}

std::vector<std::string> Strings(const Json& list) {
    std::vector<std::string> strings;
    for (const Json& item : list.Items()) {
        // An item that is no string becomes an empty one, so it shows up as a mismatch instead of
        // shortening the list.
        strings.emplace_back(item.String().value_or(""));
    }
    return strings;
}

TEST(Phase7bShowcaseSlow, PhotographsEveryEffectSceneAndReportsTheFightsCounters) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnPhase7bShowcase"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The run must not leave a capture rate set on the clock.
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);

    const std::vector<std::string> captured = CaptureOrder();
    // 19 stills and 24 + 24 + 28 sequence frames.
    ASSERT_EQ(captured.size(), 95u);
    std::vector<std::string> expected = captured;
    expected.emplace_back(ReportFile);
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);

    const Json report = game.Report(ReportFile);
    EXPECT_THAT(Keys(report),
                ElementsAre("stageTag", "screenWidth", "screenHeight", "vantrelBatcherEnabled", "totalStillsCaptured",
                            "totalSequenceFramesCaptured", "combatSceneDrawCalls", "combatSceneSetPassCalls",
                            "combatSceneBatches", "combatSceneTriangles", "capturedFiles"));
    EXPECT_EQ(report["stageTag"].String(), "test");
    EXPECT_EQ(report["screenWidth"].Integer(), 640);
    EXPECT_EQ(report["screenHeight"].Integer(), 480);
    EXPECT_EQ(report["totalStillsCaptured"].Integer(), 19);
    EXPECT_EQ(report["totalSequenceFramesCaptured"].Integer(), 76);
    EXPECT_THAT(Strings(report["capturedFiles"]), ElementsAreArray(captured));
    // The mid-lane fight is drawn: the shields, auras, pools and arcs of five enemies and the champion.
    for (const char* counter :
         {"combatSceneDrawCalls", "combatSceneSetPassCalls", "combatSceneBatches", "combatSceneTriangles"}) {
        EXPECT_GT(report[counter].Number(), 0.0) << counter;
    }
    EXPECT_GT(report["combatSceneTriangles"].Number(), 10'000.0);

    for (const std::string_view still : Stills) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(fmt::format("stills/{}", still)))) << still;
    }
    EXPECT_TRUE(Testing::ShowsAScene(game.Still("seq_C3_blast_leap_and_r2_trail/frame_0020.png")));
    EXPECT_TRUE(
        game.HasLogged("[Phase7B] Showcase COMPLETE 'test': 19 stills + 76 sequence frames | D1_Combat(Draws="));
}

TEST(Phase7bShowcase, StagesThePitScenesOnAMapWithoutAGrid) {
    TestHarness game(TestHarness::Pictures::None);
    // Without blast cones the map is taken for unfinished, and the small built-in layout, which has no nav grid,
    // replaces it: the jungle and the baron's pit are then staged at their points as given.
    game.GetAssets().Put(std::string(Core::DefaultArenaMapName), std::make_shared<Core::ArenaMapData>());
    ASSERT_EQ(game.RunHarness({"-quarnPhase7bShowcase"}), 0);
    EXPECT_TRUE(game.HasLogged("[Phase7B] Showcase COMPLETE 'test': 0 stills + 0 sequence frames"));
    // With pictures off no still or frame is counted, yet the report is still written.
    EXPECT_THAT(game.Files(), ElementsAre(ReportFile));
}

TEST(CombatAndBalancePasses, EndWithAFailureWhenTheArenaHasNoCamera) {
    for (const char* flag : {"-quarnPhase7bShowcase", "-quarnPhase7VisualQa"}) {
        // A new harness for each flag, so that one run's log and files cannot satisfy the checks
        // of the next.
        TestHarness game(TestHarness::Pictures::None);
        const std::string sceneName = std::string("Scenes/") + ArenaScene;
        // The scene is copied first, so the camera is removed from a replacement and not from the
        // loaded asset.
        auto scene = std::make_shared<Engine::SceneFile>(*game.GetAssets().Load<Engine::SceneFile>(sceneName));
        std::erase_if(scene->Objects, [](const Engine::Template& object) { return object.Name == "MainCamera"; });
        game.GetAssets().Put(sceneName, scene);

        EXPECT_EQ(game.RunHarness({flag}), 1) << flag;
        EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] Main camera not found — aborting.")) << flag;
        // The run gives up without leaving any file, not even its report.
        EXPECT_THAT(game.Files(), IsEmpty()) << flag;
    }
}

} // namespace
} // namespace Tarnwick::Game
