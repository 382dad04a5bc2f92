/*
 * Runs the bake driver in a temporary folder and checks which recipes run again after a file
 * changes, what follows a failure and which outputs are cleared away. The fixture's recipes log
 * their names in a shared list that Bake empties on return, so an expectation sees the latest run
 * alone. Receipts and outputs stay in the folder between the runs of one test, so the order of its
 * calls matters. The last test exercises the worker pool directly.
 */
#include "bake/driver/Driver.h"
#include "bake/driver/Workers.h"
#include "base/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tarnwick::Bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BakeDriver : public testing::Test {
protected:
    BakeDriver() {
        for (const char* file : {"Tree.cpp.o", "Tree2.cpp.o", "shared.a", "leaf.txt"}) {
            Touch(file);
        }
        // The recipes capture the fixture and look up their paths when they run, so a test can
        // redirect an input or output after they are registered.
        const auto tree = [this](Job& job) {
            _ran.emplace_back("Tree");
            job.Write(_treePath, job.Read("leaf.txt"));
        };
        const auto tree2 = [this](Job& job) {
            _ran.emplace_back("Tree2");
            job.Write("Tree2.txt", job.Read(_tree2Input));
        };
        _kind.Recipes = {{"Tree", tree}, {"Tree2", tree2}};
    }

    std::filesystem::path At(const char* name) const { return _folder.Path() / name; }
    // The buffer grows with each call, so no two writes in a test carry the same bytes: the first
    // file holds x, the next xx.
    void Touch(const char* name) { ASSERT_TRUE(Files::Write(At(name), _bytes += 'x')); }

    /// Returns the recipes that ran.
    std::vector<std::string> Bake(std::vector<std::string_view> arguments = {}) {
        // With one thread the recipes run in a predictable order and append to _ran without a
        // lock.
        arguments.insert(arguments.end(), {"--threads", "1"});
        _exitCode = RunDriver(_kind, arguments, _report);
        return std::exchange(_ran, {});
    }

    Testing::TemporaryFolder _folder;
    // The initialisers call At, which reads _folder, so _folder has to stay declared above this
    // member.
    Kind _kind{.Name = "test",
               .RecipeCode = {At("Tree.cpp.o"), At("Tree2.cpp.o")},
               .SharedCode = {At("shared.a")},
               .ContentFolder = _folder.Path(),
               .AssetFolder = At("out"),
               .ReceiptFolder = At("receipts")};
    std::string _bytes;
    std::string _treePath = "Wood/Tree.txt";
    std::string _tree2Input = "shared.a";
    std::vector<std::string> _ran;
    std::ostringstream _report;
    int _exitCode = 0;
};

TEST_F(BakeDriver, RedoesOnlyWhatAChangeTouches) {
    EXPECT_THAT(Bake(), ElementsAre("Tree", "Tree2"));
    EXPECT_THAT(Bake(), IsEmpty());
    for (const char* file : {"Tree.cpp.o", "leaf.txt", "out/Wood/Tree.txt"}) {
        Touch(file);
        EXPECT_THAT(Bake(), ElementsAre("Tree")) << file;
    }
    Touch("Tree2.cpp.o");
    EXPECT_THAT(Bake(), ElementsAre("Tree2"));
    Touch("shared.a");
    // The argument picks Tree2 by part of its name. The shared code made both recipes stale, so
    // Tree is still due in the next, unfiltered run.
    EXPECT_THAT(Bake({"e2"}), ElementsAre("Tree2"));
    EXPECT_THAT(Bake(), ElementsAre("Tree"));
}

TEST_F(BakeDriver, NamesAFailedRecipeAndTriesItAgain) {
    _tree2Input = "absent.txt";
    Bake();
    EXPECT_NE(_exitCode, 0);
    EXPECT_THAT(_report.str(), HasSubstr("Tree2: FAILED"));
    // Tree succeeded in the first run and is left alone; Tree2 logs its name before the read that
    // fails, so it shows up in both runs.
    EXPECT_THAT(Bake(), ElementsAre("Tree2"));
}

TEST_F(BakeDriver, RemovesAssetsThatNoRecipeWritesAnyMore) {
    Bake();
    _treePath = "Wood/Oak.txt";
    _kind.Recipes.pop_back();
    Bake({"--force"});
    EXPECT_TRUE(Files::Exists(At("out/Wood/Oak.txt")));
    EXPECT_FALSE(Files::Exists(At("out/Wood/Tree.txt")));
    EXPECT_FALSE(Files::Exists(At("out/Tree2.txt")));
}

TEST(BakeWorkers, NestedLoopsVisitEachIndexOnceAndPassErrorsOut) {
    // The 20 by 20 loops give each pair its own index from 0 to 399, so the unlocked increments
    // never meet.
    Workers workers(3);
    std::vector<int> visits(400);
    workers.ParallelFor(20, [&](std::size_t row) {
        workers.ParallelFor(20, [&](std::size_t column) { ++visits[row * 20 + column]; });
    });
    EXPECT_THAT(visits, testing::Each(1));
    EXPECT_THROW(workers.ParallelFor(500, [&](std::size_t index) { ++visits.at(index); }), std::out_of_range);
}

} // namespace
} // namespace Tarnwick::Bake
