/*
 * Runs the -quarnStage5aQa pass, which films three sequences and rebuilds normals on the models in
 * them, and checks its frames and its report. The slow test draws the sequences with the game's
 * own models and pins the full list of files and the report's keys. The quick tests place models
 * without normals to show that the rebuild picks them by name, and that without a known mode it
 * changes nothing. Two helpers pull key names and audited mesh names out of the report for these
 * comparisons.
 */
#include "benchmark/UnmendedModel.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PlaceUnmendedModel;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "stage5a_qa_report.json";
// These are the folder names under the output folder, and their numbers keep them in sorted order.
constexpr std::string_view Sequences[] = {"seq1_zarn_animated", "seq2_minion_animated", "seq3_turret_orbit"};
// Frames count from zero, so the last one is frame_0119. Three sequences make 360 stills.
constexpr int FramesPerSequence = 120;

// Keeps the order in which the report holds its members, so a caller can check the order as well
// as the names.
std::vector<std::string> Keys(const Json& report) {
    std::vector<std::string> keys;
    for (const Json::Member& member : report.Members()) {
        keys.push_back(member.Name);
    }
    return keys;
}

// An audit without a name becomes an empty string and is not skipped, so the result has as many
// entries as the report has audits.
std::vector<std::string> AuditedMeshes(const Json& report) {
    std::vector<std::string> meshes;
    for (const Json& audit : report["beforeAudits"].Items()) {
        meshes.emplace_back(audit["meshName"].String().value_or(""));
    }
    return meshes;
}

TEST(Stage5aPrototypeQaSlow, FilmsTheChampionTheMinionAndTheTurretAndReportsTheRebuild) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnStage5aQa", "-quarnStage5aNormals=crease60"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // The pass films at a fixed capture rate and must set it back to 0 at the end.
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);

    std::vector<std::string> expected{std::string(ReportFile)};
    for (const std::string_view folder : Sequences) {
        for (int frame = 0; frame < FramesPerSequence; ++frame) {
            expected.push_back(fmt::format("{}/frame_{:04}.png", folder, frame));
        }
    }
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    // Samples both ends of the first sequence and the middle of the other two, which shows that
    // the picture holds through a sequence without loading all 360 stills.
    for (const std::string_view still : {"seq1_zarn_animated/frame_0000.png", "seq1_zarn_animated/frame_0119.png",
                                         "seq2_minion_animated/frame_0060.png", "seq3_turret_orbit/frame_0060.png"}) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }

    const Json report = game.Report(ReportFile);
    // ElementsAre pins all thirteen keys in this order, so a key that is added, dropped or moved
    // has to be changed here too.
    EXPECT_THAT(Keys(report), ElementsAre("mode", "creaseAngleDeg", "meshesUpdated", "uniqueMeshesBuilt", "cacheHits",
                                          "totalBuildTimeMs", "totalSourceRuntimeBytes", "totalClonedRuntimeBytes",
                                          "totalNormalStreamExactBytes", "vantrelBatcherEnabled",
                                          "allOutputNormalsUnitLength", "beforeAudits", "buildStats"));
    EXPECT_EQ(report["mode"].String(), "crease60");
    EXPECT_EQ(report["creaseAngleDeg"].Number(), 60.0);
    // This report carries the keys but leaves them at zero, even with a rebuild mode asked for.
    // The figures to read in it are meshesUpdated, totalBuildTimeMs and buildStats.
    for (const char* unused : {"uniqueMeshesBuilt", "cacheHits", "totalSourceRuntimeBytes", "totalClonedRuntimeBytes",
                               "totalNormalStreamExactBytes"}) {
        EXPECT_EQ(report[unused].Integer(), 0) << unused;
    }
    EXPECT_EQ(report["allOutputNormalsUnitLength"].Bool(), true);
    // The skinned bodies are audited whatever their normals; the game's own all ship with good ones.
    const std::vector<std::string> audited = AuditedMeshes(report);
    // The audits may hold further meshes, so the test looks for one name with the right beginning
    // and does not compare the whole list.
    EXPECT_TRUE(std::ranges::any_of(audited, [](const std::string& mesh) { return mesh.starts_with("Zarn"); }));
    EXPECT_TRUE(std::ranges::any_of(audited, [](const std::string& mesh) { return mesh.starts_with("MeleeMinion"); }));
    EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] Stage 5A Prototype QA COMPLETE -> "));
}

// Both placed models have the same mesh without normals and differ in name alone. That the turret
// is rebuilt and the bystander is not therefore shows that the name decides.
TEST(Stage5aPrototypeQa, RebuildsABlueTurretWithoutNormalsAndLeavesTheRestAlone) {
    TestHarness game(TestHarness::Pictures::None);
    const Engine::MeshRenderer& turret = PlaceUnmendedModel(game, "Turret_Blue_Unmended");
    const Engine::MeshRenderer& bystander = PlaceUnmendedModel(game, "Bystander");
    // Kept so that the pointers can be compared after the run: the bystander must still hold this
    // very mesh, not an equal copy.
    const std::shared_ptr<const Engine::Mesh> bystanderMesh = bystander.GetMesh();
    // The short word in capitals is accepted too. The report gives it in lower case, and its mode,
    // BlindPositionWeld, comes with an angle of 180 degrees.
    ASSERT_EQ(game.RunHarness({"-quarnStage5aQa", "-quarnStage5aNormals=BLIND"}), 0);

    EXPECT_EQ(turret.GetMesh()->Data().Normals.size(), 5U);
    EXPECT_EQ(bystander.GetMesh(), bystanderMesh);
    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report["mode"].String(), "blind");
    EXPECT_EQ(report["creaseAngleDeg"].Number(), 180.0);
    // One, although two models lack normals, because the bystander does not count.
    EXPECT_EQ(report["meshesUpdated"].Integer(), 1);
    EXPECT_GT(report["totalBuildTimeMs"].Number(), 0.0);
    EXPECT_EQ(report["allOutputNormalsUnitLength"].Bool(), true);
    EXPECT_THAT(AuditedMeshes(report), testing::Contains("Unmended"));
    ASSERT_EQ(report["buildStats"].Items().size(), 1U);
    EXPECT_EQ(report["buildStats"].Items()[0]["mode"].String(), "BlindPositionWeld");
}

// Covers two ways to end up without a mode: no normals option at all, and a word that is not
// known. The report says "off" for the first and repeats "crease30" for the second, which keeps
// the two apart for a reader.
TEST(Stage5aPrototypeQa, WithoutAKnownModeRebuildsNothingAndSaysWhatWasAskedFor) {
    for (const auto& [option, mode] : {std::pair<std::string, std::string>{"-quarnStage5aQa", "off"},
                                       {"-quarnStage5aNormals=crease30", "crease30"}}) {
        TestHarness game(TestHarness::Pictures::None);
        const Engine::MeshRenderer& turret = PlaceUnmendedModel(game, "Turret_Blue_Unmended");
        // In the first case the option merely repeats -quarnStage5aQa, so that both cases can
        // share this call without adding anything to the run.
        ASSERT_EQ(game.RunHarness({"-quarnStage5aQa", option}), 0);

        EXPECT_THAT(turret.GetMesh()->Data().Normals, IsEmpty());
        const Json report = game.Report(ReportFile);
        EXPECT_EQ(report["mode"].String(), mode);
        // An unknown word does not lend its number to the report: for "crease30" the angle is
        // still the default of 60 degrees.
        EXPECT_EQ(report["creaseAngleDeg"].Number(), 60.0);
        EXPECT_EQ(report["meshesUpdated"].Integer(), 0);
        EXPECT_THAT(report["buildStats"].Items(), IsEmpty());
    }
}

} // namespace
} // namespace Tarnwick::Game
