/*
 * Runs the -quarnStage5aAll28Qa pass over a roster of 27 models and checks its pictures and its
 * report. The -quarnStage5aModels option narrows down which models are photographed, while the
 * report goes on covering the whole roster. Two slow tests check the set of stills with and
 * without motion, and a third measures the game's own meshes with the rebuild off. The quick test
 * places a five-vertex model without normals under a wolf's name, so that the rebuild and the
 * cache have figures known in advance.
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

constexpr std::string_view ReportFile = "all28_standalone_stats.json";

// The order is the one the report must follow, and the number in each id is its place counted from
// one. The entry at position 7, for example, is 08_SkelvarWolf and must report index 8.
constexpr std::string_view ModelIds[] = {
    "01_Zarn",
    "02_MeleeMinion",
    "03_CasterMinion",
    "04_VoidSkitterer",
    "05_SiegeCannon",
    "06_QuarnGolem",
    "07_QuarnQuellionBoss",
    "08_SkelvarWolf",
    "09_BrokkaSplitter",
    "10_MiniBrokka",
    "11_ToxicWobbrel",
    "12_SuperMinionMecha",
    "13_RedKelmorrow",
    "14_MiniBossOrmivaneYshTarra",
    "15_MiniBossCorvessa",
    "16_MiniBossOthMarrek",
    "17_MiniBossHaldrune",
    "18_MiniBossDrevik",
    "19_BossElementalDragon",
    "20_BossBaronGrummoth",
    "21_Turret_Blue",
    "22_Turret_Red",
    "23_Inhibitor_Blue",
    "24_Inhibitor_Red",
    "25_Nexus_Blue",
    "26_Nexus_Red",
    "27_BlastCone",
};

// The folder is the model's id, and the three names are already in alphabetical order.
std::vector<std::string> ThreeViews(std::string_view model) {
    return {fmt::format("{}/altlight.png", model), fmt::format("{}/close.png", model),
            fmt::format("{}/moba.png", model)};
}

// Gives 52 names in alphabetical order: two poses, 48 frames, two poses. The frames stand in the
// middle because "anim_frames" sorts between "anim_death" and "anim_idle", and the four-digit
// padding keeps frame 10 behind frame 9.
std::vector<std::string> PosesAndMotion(std::string_view model) {
    std::vector<std::string> stills;
    for (const char* pose : {"anim_attack", "anim_death"}) {
        stills.push_back(fmt::format("{}/{}.png", model, pose));
    }
    for (int frame = 0; frame < 48; ++frame) {
        stills.push_back(fmt::format("{}/anim_frames/frame_{:04}.png", model, frame));
    }
    for (const char* pose : {"anim_idle", "anim_run"}) {
        stills.push_back(fmt::format("{}/{}.png", model, pose));
    }
    return stills;
}

// Returns a reference into the report, so the report must outlive it. An unknown id is recorded as
// a failure and answered with the first model, which lets the caller's other checks go on but
// needs a list that is not empty.
const Json& Model(const Json& report, std::string_view id) {
    const std::span<const Json> models = report["models"].Items();
    const auto found =
        std::ranges::find_if(models, [id](const Json& model) { return model["modelId"].String() == id; });
    EXPECT_NE(found, models.end()) << id;
    return found != models.end() ? *found : models.front();
}

TEST(Stage5aAll28QaSlow, PhotographsOnlyTheModelsAskedForAndMeasuresThemAll) {
    TestHarness game;
    // The filter ignores case and matches inside an id, as "meleeminion" finds 02_MeleeMinion. The
    // blank entry between the commas must match nothing, or every model would be photographed.
    // "25_nexus" leaves out the red Nexus, whose number is 26.
    ASSERT_EQ(game.RunHarness({"-quarnStage5aAll28Qa", "-quarnStage5aNormals=crease60",
                               "-quarnStage5aModels=meleeminion, ,25_nexus"}),
              0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    // Filming sets a fixed capture rate, which must be back at 0 once the pass is over.
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);

    // The minion brings 3 views and 52 stills of poses and motion, the Nexus 3 views alone. With
    // the report that makes 59 files.
    std::vector<std::string> expected = ThreeViews("02_MeleeMinion");
    std::ranges::copy(PosesAndMotion("02_MeleeMinion"), std::back_inserter(expected));
    std::ranges::copy(ThreeViews("25_Nexus_Blue"), std::back_inserter(expected));
    expected.emplace_back(ReportFile);
    // The groups interleave once they are joined, since "altlight" comes before "anim_" and
    // "close" after it. The comparison with Files() depends on order, so the whole list is sorted.
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    for (const std::string_view still :
         {"02_MeleeMinion/close.png", "02_MeleeMinion/moba.png", "02_MeleeMinion/altlight.png",
          "02_MeleeMinion/anim_attack.png", "02_MeleeMinion/anim_frames/frame_0040.png", "25_Nexus_Blue/close.png"}) {
        EXPECT_TRUE(Testing::ShowsAScene(game.Still(still))) << still;
    }

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report["mode"].String(), "crease60");
    EXPECT_EQ(report["screenWidth"].Integer(), 640);
    // All 27 are measured although two were photographed.
    EXPECT_EQ(report["totalRuntimeModels"].Integer(), 27);
    EXPECT_EQ(report["models"].Items().size(), 27U);
    EXPECT_EQ(report["allModelsValidUnitNormals"].Bool(), true);
    EXPECT_TRUE(game.HasLogged("[QuarnBenchmark] Stage 5A All-28 Standalone QA COMPLETE -> "));
}

// The word "turret" matches both colours, so three views of two models and the report make seven
// files. Anything filmed in spite of -quarnSkipMotion would break the exact comparison.
TEST(Stage5aAll28QaSlow, WithoutMotionTakesOnlyTheThreeViewsOfTheTurrets) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnStage5aAll28Qa", "-quarnStage5aModels=turret", "-quarnSkipMotion"}), 0);
    std::vector<std::string> expected = ThreeViews("21_Turret_Blue");
    std::ranges::copy(ThreeViews("22_Turret_Red"), std::back_inserter(expected));
    expected.emplace_back(ReportFile);
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    EXPECT_TRUE(Testing::ShowsAScene(game.Still("22_Turret_Red/moba.png")));
}

TEST(Stage5aAll28Qa, ReportsEachModelBuiltOnceAndServedFromTheCacheTheSecondTime) {
    TestHarness game(TestHarness::Pictures::None);
    // Found by its name before the wolves of the horde.
    const Engine::MeshRenderer& wolf = PlaceUnmendedModel(game, "Enemy_SkelvarWolf_Unmended");
    ASSERT_EQ(game.RunHarness({"-quarnStage5aAll28Qa", "-quarnStage5aNormals=crease45", "-quarnSkipMotion"}), 0);
    // No models were named, which leaves the whole roster to photograph, but a harness without
    // pictures writes no stills.
    EXPECT_THAT(game.Files(), ElementsAre(ReportFile));
    EXPECT_EQ(wolf.GetMesh()->Data().Normals.size(), 5U);

    const Json report = game.Report(ReportFile);
    EXPECT_EQ(report.Members().size(), 21U);
    EXPECT_EQ(report["mode"].String(), "crease45");
    EXPECT_EQ(report["creaseAngleDeg"].Number(), 45.0);
    EXPECT_GE(report["cachedUniqueMeshCount"].Integer(), 1);
    EXPECT_GT(report["totalColdBuildTimeMs"].Number(), 0.0);
    // The placed model is the one mesh that needs a build, so the longest single build and the
    // total are the same figure.
    EXPECT_EQ(report["maxSingleMeshBuildTimeMs"].Number(), report["totalColdBuildTimeMs"].Number());
    // Five vertices with twelve bytes of normal each.
    EXPECT_EQ(report["totalNormalStreamExactBytes"].Integer(), 60);
    EXPECT_EQ(report["allModelsValidUnitNormals"].Bool(), true);
    // Where the heap cannot tell, under a sanitizer say, all six are 0.
    const bool isHeapTold = report["baselineProfilerTotalAllocBytes"].Integer() > 0;
    // Each counter is compared with the flag and not simply with zero, so a mixture of told and
    // untold figures fails in either direction.
    for (const char* counter : {"afterBuildProfilerTotalAllocBytes", "postGcProfilerTotalAllocBytes",
                                "baselineGcHeapBytes", "afterBuildGcHeapBytes", "postGcHeapBytes"}) {
        EXPECT_EQ(report[counter].Integer() > 0, isHeapTold) << counter;
    }

    const std::span<const Json> models = report["models"].Items();
    // Fatal, because the loop below indexes ModelIds by the report's own length and Model() needs
    // a list that is not empty.
    ASSERT_EQ(models.size(), std::size(ModelIds));
    for (std::size_t index = 0; index < models.size(); ++index) {
        EXPECT_EQ(models[index]["index"].Integer(), static_cast<int>(index) + 1);
        EXPECT_EQ(models[index]["modelId"].String(), ModelIds[index]);
    }
    const Json& rebuilt = Model(report, "08_SkelvarWolf");
    EXPECT_EQ(rebuilt["category"].String(), "Enemy");
    EXPECT_EQ(rebuilt["meshName"].String(), "Unmended");
    EXPECT_EQ(rebuilt["vertexCount"].Integer(), 5);
    EXPECT_EQ(rebuilt["outputValidNormalCount"].Integer(), 5);
    EXPECT_EQ(rebuilt["outputZeroOrNanCount"].Integer(), 0);
    // The model is asked for a second time after its build, and that request has to be answered
    // from the cache. The time reported for it is exactly zero.
    EXPECT_EQ(rebuilt["cacheHitVerified"].Bool(), true);
    EXPECT_EQ(rebuilt["cacheHitMs"].Number(), 0.0);
    // The fixture has no clips, and the champion's are named in full.
    EXPECT_EQ(rebuilt["animClipsUsed"].String(), "");
    EXPECT_EQ(Model(report, "01_Zarn")["animClipsUsed"].String(), "Idle_Loop / Run_Base / Spell1_Base / Death");
    EXPECT_EQ(Model(report, "21_Turret_Blue")["category"].String(), "Landmark");
    EXPECT_EQ(Model(report, "27_BlastCone")["category"].String(), "BlastCone");
}

TEST(Stage5aAll28QaSlow, OffRecordsEveryModelFromItsOwnMeshAndFindsTheirNormalsSound) {
    // Drawn, so that the inked bodies' copies are on the graphics card and no longer readable, as in play; but with
    // nothing to photograph.
    TestHarness game;
    // The word "none" occurs in no model's id, so the filter leaves nothing to photograph while
    // the measuring still covers the roster.
    ASSERT_EQ(game.RunHarness({"-quarnStage5aAll28Qa", "-quarnSkipMotion", "-quarnStage5aModels=none"}), 0);
    EXPECT_THAT(game.Files(), ElementsAre(ReportFile));

    const Json report = game.Report(ReportFile);
    // No normals option was given, and the report calls that "off".
    EXPECT_EQ(report["mode"].String(), "off");
    EXPECT_EQ(report["totalColdBuildTimeMs"].Number(), 0.0);
    EXPECT_EQ(report["allModelsValidUnitNormals"].Bool(), true);
    for (const Json& model : report["models"].Items()) {
        const std::string id(model["modelId"].String().value_or(""));
        // Rigid models are mended only when their normals are broken, and none of the game's are.
        if (model["category"].String() == "Landmark") {
            // With no mesh recorded for a landmark, the counts below have nothing to describe, so
            // the loop moves on to the next model.
            EXPECT_EQ(model["meshName"].String(), "") << id;
            continue;
        }
        EXPECT_NE(model["meshName"].String(), "") << id;
        EXPECT_GT(model["vertexCount"].Integer(), 0) << id;
        EXPECT_GT(model["triangleCount"].Integer(), 0) << id;
        // Equality with the vertex count means that no vertex has a missing, zero or broken
        // normal.
        EXPECT_EQ(model["outputValidNormalCount"].Integer(), model["vertexCount"].Integer()) << id;
        // Three four-byte floats for each vertex. A mesh of 1000 vertices, for example, must
        // report 12000 bytes.
        EXPECT_EQ(model["normalStreamExactBytes"].Integer(), 12 * model["vertexCount"].Integer().value_or(0)) << id;
        // Nothing is built in this mode, so there is no clone to take up memory and no cached mesh
        // to verify.
        EXPECT_EQ(model["clonedMeshRuntimeBytes"].Integer(), 0) << id;
        EXPECT_EQ(model["cacheHitVerified"].Bool(), false) << id;
    }
}

} // namespace
} // namespace Tarnwick::Game
