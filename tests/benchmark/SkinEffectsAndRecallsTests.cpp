/*
 * Runs the showcase of skin effects and recalls once and checks its pictures, its report and what
 * is still loaded at the end. The harness shoots six stills for each of five skins, then goes
 * twice through the skins with a recall each time. The report's per-skin entries are matched by
 * position with the list of skins, while the samples of the switching rounds name their own skin.
 * The figures for lazily loaded assets and effect roots show whether a skin's leftovers go when
 * the next one comes.
 */
#include "benchmark/TestHarness.h"
#include "core/ArtBible.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fmt/core.h>

namespace Tarnwick::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestHarness;

constexpr std::string_view ReportFile = "step4_vfx_recall_report.json";
// The baseline has to stay first: the checks below take index 0 for it, and the report's entries
// are compared in this order.
constexpr std::string_view Skins[] = {
    "zarn_classic", "zarn_solvarren", "zarn_halcyra", "zarn_noctaris", "zarn_jubbleton_party",
};
// Each begins with an underscore because it is joined straight to the skin's id, as in
// `zarn_classic_06_Recall`.
constexpr std::string_view Shots[] = {
    "_01_PassiveGloom",  "_02_Q_SorrowindBolt", "_03_W_HollowmereWard",
    "_04_E_BrevanePall", "_05_R_VorrakDive",    "_06_Recall",
};

// Keeps the order of the members, so the comparisons with `ElementsAre` fix the order of the
// report's fields as well as their names.
std::vector<std::string> Keys(const Json& record) {
    std::vector<std::string> keys;
    for (const Json::Member& member : record.Members()) {
        keys.push_back(member.Name);
    }
    return keys;
}

/// Pixels within a few steps of that colour in each channel.
int CountNear(const Engine::Image& picture, Color color) {
    constexpr int Tolerance = 24;
    // Brings a channel from the range 0 to 1 to a byte, rounded to the nearest. A value of 0.5
    // gives 127.5 and so 128, and with the tolerance the bytes from 104 to 152 count as near.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    const int wanted[] = {channel(color.R), channel(color.G), channel(color.B)};
    int count = 0;
    // Steps a whole pixel at a time and looks at its first three bytes; what follows them in the
    // pixel is ignored.
    for (std::size_t at = 0; at < picture.Pixels.size(); at += Engine::Image::BytesPerPixel) {
        bool near = true;
        for (int index = 0; index < 3; ++index) {
            near = near && std::abs(picture.Pixels[at + index] - wanted[index]) <= Tolerance;
        }
        count += near ? 1 : 0;
    }
    return count;
}

std::string StillOf(std::string_view skin, std::string_view shot) {
    return fmt::format("stills/{}{}.png", skin, shot);
}

TEST(SkinEffectsAndRecallsSlow, ShowsEachSkinsEffectsAndCleansUpItsRecalls) {
    TestHarness game;
    ASSERT_EQ(game.RunHarness({"-quarnZarnStep4Showcase"}), 0);
    EXPECT_THAT(game.Problems(), IsEmpty());
    EXPECT_EQ(game.GetTime().CaptureRate(), 0);

    // Five skins with six shots each and the report make 31 files, and a stray one fails the
    // comparison as surely as a missing one.
    std::vector<std::string> expected{std::string(ReportFile)};
    for (const std::string_view skin : Skins) {
        for (const std::string_view shot : Shots) {
            expected.push_back(StillOf(skin, shot));
        }
    }
    std::ranges::sort(expected);
    ASSERT_EQ(game.Files(), expected);
    for (const std::string& file : expected) {
        // The report is no picture, so the name is tested first and the file is not opened as a
        // still.
        EXPECT_TRUE(file == ReportFile || Testing::ShowsAScene(game.Still(file))) << file;
    }
    // The baseline's chain and marks are in the art bible's Gloom colour; another skin's in its own.
    const int baselineGloom = CountNear(game.Still(StillOf(Skins[0], Shots[0])), Core::ArtBible::GloomMagenta);
    const int otherGloom = CountNear(game.Still(StillOf(Skins[1], Shots[0])), Core::ArtBible::GloomMagenta);
    EXPECT_GT(baselineGloom, 1000);
    // Less than a tenth of the baseline's count: with 1001 pixels there, the other skin may have
    // 100 but not 101.
    EXPECT_LT(otherGloom * 10, baselineGloom);

    const Json report = game.Report(ReportFile);
    EXPECT_THAT(Keys(report),
                ElementsAre("stageTag", "width", "height", "vantrelBatcherEnabled", "skins", "switchRecallCycles",
                            "finalLoadedLazyVisuals", "finalLoadedLazyVfx", "finalRecallVfxRootCount",
                            "finalVanillaParityTheme", "finalManagedBytes", "finalVorgeAllocatedBytes"));
    EXPECT_EQ(report["height"].Integer(), 480);

    const auto entries = report["skins"].Items();
    ASSERT_EQ(entries.size(), std::size(Skins));
    EXPECT_THAT(Keys(entries[0]),
                ElementsAre("skinId", "appliedOk", "isVanillaTheme", "recallStartedOk", "recallPropActiveDuringChannel",
                            "recallPropHiddenAfterStop", "loadedLazyVisuals", "loadedLazyVfx", "managedBytes",
                            "vorgeAllocatedBytes"));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Json& entry = entries[index];
        const bool isBaseline = index == 0;
        // Only the party skin has a prop, its needle, in the recall.
        const bool hasProp = Skins[index] == "zarn_jubbleton_party";
        SCOPED_TRACE(Skins[index]);
        EXPECT_EQ(entry["skinId"].String(), Skins[index]);
        EXPECT_EQ(entry["appliedOk"].Bool(), true);
        EXPECT_EQ(entry["isVanillaTheme"].Bool(), isBaseline);
        EXPECT_EQ(entry["recallStartedOk"].Bool(), true);
        EXPECT_EQ(entry["recallPropActiveDuringChannel"].Bool(), hasProp);
        // Holds for the skins without a prop too: what was never shown counts as hidden.
        EXPECT_EQ(entry["recallPropHiddenAfterStop"].Bool(), true);
        // Nothing is unloaded between these: what a skin loaded goes when the next one releases it.
        EXPECT_EQ(entry["loadedLazyVisuals"].Integer(), isBaseline ? 0 : 1);
        EXPECT_EQ(entry["loadedLazyVfx"].Integer(), isBaseline ? 0 : 1);
    }

    const auto cycles = report["switchRecallCycles"].Items();
    ASSERT_EQ(cycles.size(), 10U);
    for (std::size_t index = 0; index < cycles.size(); ++index) {
        const Json& sample = cycles[index];
        // Read from the sample, not from `Skins`: a round ends on the baseline, which that list
        // has first.
        const std::string_view skin = *sample["skinId"].String();
        SCOPED_TRACE(index);
        // Two rounds of five, so the samples 0 to 4 belong to round 1 and 5 to 9 to round 2.
        EXPECT_EQ(sample["cycle"].Integer(), index < 5 ? 1 : 2);
        EXPECT_EQ(sample["recallPropActive"].Bool(), skin == "zarn_jubbleton_party");
        EXPECT_EQ(sample["recallPropRestored"].Bool(), true);
        // One root, built at the first recall and used by every later one.
        EXPECT_EQ(sample["recallVfxRootCount"].Integer(), 1);
        EXPECT_EQ(sample["loadedLazyVfx"].Integer(), skin == "zarn_classic" ? 0 : 1);
    }
    EXPECT_EQ(cycles[4]["skinId"].String(), "zarn_classic");
    // Ending on the baseline must leave no lazily loaded asset behind. The recall's effect root is
    // meant to stay, which is why its count below is 1 and not 0.
    EXPECT_EQ(report["finalLoadedLazyVisuals"].Integer(), 0);
    EXPECT_EQ(report["finalLoadedLazyVfx"].Integer(), 0);
    EXPECT_EQ(report["finalRecallVfxRootCount"].Integer(), 1);
    EXPECT_EQ(report["finalVanillaParityTheme"].Bool(), true);
    EXPECT_TRUE(game.HasLogged("[Step4VfxRecallShowcase] COMPLETE -> "));
    EXPECT_TRUE(game.HasLogged("vanillaParity=True)"));
}

} // namespace
} // namespace Tarnwick::Game
