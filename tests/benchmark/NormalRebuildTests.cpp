/*
 * Checks how the words of the -quarnStage5aNormals option become a rebuild mode and a crease
 * angle, and what the plain benchmark then does with them. The parser is tested on its own first.
 * The harness tests then place a model whose mesh has five vertices and no normals, skip the
 * performance and motion parts, and compare the renderer's mesh with the reports. Between them
 * they cover a real rebuild, a reference run that audits without building, and an unknown word
 * that is passed over.
 */
#include "benchmark/UnmendedModel.h"
#include "benchmark/passes/NormalRebuild.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

using Mode = VFX::GlbNormalReconstructionMode;
using Testing::PlaceUnmendedModel;
using Testing::TestHarness;

// Upper and lower case make no difference, as "Crease45" and "CREASE75" show, but otherwise the
// whole word has to match: "naive " with a trailing space is refused. The crease angles are a
// fixed set as well, so "crease30" is unknown although 45, 60 and 75 are accepted.
TEST(Stage5aModes, EachWordNamesAModeAndAnAngle) {
    struct Case {
        std::string_view Word;
        Mode Expected;
        float CreaseAngleDeg;
    };
    for (const auto& [word, expected, crease] : {
             Case{"off", Mode::Off, 60.0f},
             Case{"ref", Mode::Off, 60.0f},
             Case{"on", Mode::CreaseAngleWeighted, 60.0f},
             Case{"Crease45", Mode::CreaseAngleWeighted, 45.0f},
             Case{"CREASE75", Mode::CreaseAngleWeighted, 75.0f},
             Case{"naive", Mode::NaiveRecalculateNormals, 0.0f},
             Case{"naive_recalc", Mode::NaiveRecalculateNormals, 0.0f},
             Case{"blind_weld", Mode::BlindPositionWeld, 180.0f},
         }) {
        const std::optional<Stage5aMode> resolved = TryResolveStage5aMode(word);
        // Has to be fatal, because the next lines dereference the optional.
        ASSERT_TRUE(resolved) << word;
        EXPECT_EQ(resolved->Mode, expected) << word;
        // Exact comparison of floats is fine here, since whole numbers of this size have an exact
        // representation.
        EXPECT_EQ(resolved->CreaseAngleDeg, crease) << word;
    }
    for (const std::string_view unknown : {"", "crease30", "naive "}) {
        EXPECT_FALSE(TryResolveStage5aMode(unknown)) << unknown;
    }
}

TEST(PlainBenchmarkNormals, RebuildsTheSceneInTheModeAskedForAndReportsIt) {
    TestHarness game(TestHarness::Pictures::None);
    // The reference is taken before the run and read after it, so the test depends on the run
    // keeping this renderer alive and changing the mesh it points to.
    const Engine::MeshRenderer& model = PlaceUnmendedModel(game);
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion", "-quarnStage5aNormals=crease60"}), 0);

    ASSERT_TRUE(model.GetMesh());
    const std::vector<Vec3>& normals = model.GetMesh()->Data().Normals;
    // One normal for each of the five vertices: even with a crease angle the rebuild keeps the
    // vertex count and does not split vertices along hard edges. The size must be right before the
    // lengths in the loop mean anything.
    ASSERT_EQ(normals.size(), 5U);
    for (const Vec3 normal : normals) {
        EXPECT_NEAR(Length(normal), 1.0f, 1e-4f);
    }
    EXPECT_TRUE(game.Services().Normals.RuntimeEnabled);
    EXPECT_EQ(game.Services().Normals.DefaultMode, Mode::CreaseAngleWeighted);

    const Json perf = game.Report("perf_test_standalone.json");
    EXPECT_EQ(perf["stage5aNormalsMode"].String(), "crease60");
    // The placed model is the one mesh in the scene that lacks normals, so exactly one renderer is
    // updated.
    EXPECT_EQ(perf["stage5aMeshesUpdated"].Integer(), 1);
    EXPECT_GT(perf["stage5aBuildTimeMs"].Number(), 0.0);

    const Json stats = game.Report("stage5a_normal_stats.json");
    EXPECT_EQ(stats.Members().size(), 13U);
    EXPECT_EQ(stats["mode"].String(), "crease60");
    EXPECT_EQ(stats["meshesUpdated"].Integer(), 1);
    // A single renderer with a single mesh gives one build and leaves nothing to be served from
    // the cache.
    EXPECT_EQ(stats["uniqueMeshesBuilt"].Integer(), 1);
    EXPECT_EQ(stats["cacheHits"].Integer(), 0);
    EXPECT_EQ(stats["allOutputNormalsUnitLength"].Bool(), true);
    ASSERT_EQ(stats["beforeAudits"].Items().size(), 1U);
    EXPECT_EQ(stats["beforeAudits"].Items()[0]["meshName"].String(), "Unmended");
    // The audit describes the mesh as it was before the rebuild, which is why it still reports no
    // normals.
    EXPECT_EQ(stats["beforeAudits"].Items()[0]["hasNormalAttribute"].Bool(), false);
    ASSERT_EQ(stats["buildStats"].Items().size(), 1U);
    const Json& build = stats["buildStats"].Items()[0];
    EXPECT_EQ(build["mode"].String(), "CreaseAngleWeighted");
    EXPECT_EQ(build["vertexCount"].Integer(), 5);
    EXPECT_EQ(build["outputValidNormalCount"].Integer(), 5);
    // Twelve bytes of normal for each of the five vertices.
    EXPECT_EQ(stats["totalNormalStreamExactBytes"].Integer(), 60);
    // The source carries no normals and its clone does, so the clone must take up more memory.
    EXPECT_GT(stats["totalClonedRuntimeBytes"].Integer(), stats["totalSourceRuntimeBytes"].Integer());
    EXPECT_THAT(game.Logged(),
                testing::Contains(testing::AllOf(
                    testing::StartsWith("[QuarnBenchmark] Stage 5A Full Scene 'crease60' (crease=60deg) | "
                                        "updatedRenderers=1, uniqueBuilt=1, cacheHits=0"),
                    testing::EndsWith("allUnit=True"))));
    // The verdict on the output normals is one on that one mesh: the log says how many it looked at to find it.
    EXPECT_TRUE(game.HasLogged("meshes, 1 lacking normals"));
    // A verdict of allUnit=True would also come out of a check that looked at no meshes. This
    // rules that out.
    EXPECT_FALSE(game.HasLogged("checked=0 meshes"));
}

TEST(PlainBenchmarkNormals, OffPutsTheSourceMeshesBackAndBuildsNothing) {
    TestHarness game(TestHarness::Pictures::None);
    const Engine::MeshRenderer& model = PlaceUnmendedModel(game);
    // Holding the pointer keeps the source mesh alive, so an equal pointer after the run means the
    // same object and not a new one at a reused address.
    const std::shared_ptr<const Engine::Mesh> source = model.GetMesh();
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion", "-quarnStage5aNormals=ref"}), 0);

    EXPECT_EQ(model.GetMesh(), source);
    EXPECT_FALSE(game.Services().Normals.RuntimeEnabled);
    const Json stats = game.Report("stage5a_normal_stats.json");
    // The report gives the word that was asked for, "ref", and not the name of the mode it
    // resolves to, Off.
    EXPECT_EQ(stats["mode"].String(), "ref");
    EXPECT_EQ(stats["meshesUpdated"].Integer(), 0);
    // The audit still runs and finds the one mesh without normals. What the reference run leaves
    // out is the building, so buildStats stays empty.
    EXPECT_EQ(stats["beforeAudits"].Items().size(), 1U);
    EXPECT_THAT(stats["buildStats"].Items(), testing::IsEmpty());
    EXPECT_EQ(game.Report("perf_test_standalone.json")["stage5aNormalsMode"].String(), "ref");
}

TEST(PlainBenchmarkNormals, AnUnknownWordLeavesTheNormalsAloneAndWritesNothing) {
    TestHarness game(TestHarness::Pictures::None);
    const Engine::MeshRenderer& model = PlaceUnmendedModel(game);
    const std::shared_ptr<const Engine::Mesh> source = model.GetMesh();
    // An unknown word does not fail the run: the exit code is still 0 and the benchmark goes on
    // without the normals stage.
    ASSERT_EQ(game.RunHarness({"-quarnSkipPerf", "-quarnSkipMotion", "-quarnStage5aNormals=crease30"}), 0);

    EXPECT_EQ(model.GetMesh(), source);
    // ElementsAre allows no other file, so this also shows that stage5a_normal_stats.json was not
    // written, unlike in a run with "ref".
    EXPECT_THAT(game.Files(), testing::ElementsAre("perf_test_standalone.json"));
    EXPECT_EQ(game.Report("perf_test_standalone.json")["stage5aNormalsMode"].String(), "");
}

} // namespace
} // namespace Tarnwick::Game
