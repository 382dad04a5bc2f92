/*
 * Pins down how command-line arguments become a benchmark configuration, without starting the
 * game. Argument lists go through one small helper, which parses them against a fixed data folder,
 * and the tests compare single fields of the result. The last two tests leave the parser out and
 * call the filter and local-light rules directly.
 */
#include "benchmark/BenchmarkConfig.h"
#include "benchmark/QaWorldSuspension.h"

#include <gmock/gmock.h>

namespace Tarnwick::Game {
namespace {

// The span looks into the caller's initializer list, whose array lasts only until the end of the
// full expression containing the call.
BenchmarkConfig Parse(std::initializer_list<std::string_view> arguments) {
    return ParseArgs(std::span(arguments.begin(), arguments.size()), "/data");
}

TEST(BenchmarkConfig, StaysOffWithoutATag) {
    for (const auto* tag : {"-quarnRuns=2", "-quarnBenchmark=", "-quarnBenchmark=\"\"", "-quarnBenchmarkOut=/x"}) {
        EXPECT_FALSE(Parse({"tarnwick", tag}).Enabled) << tag;
    }
    const BenchmarkConfig defaults = Parse({});
    EXPECT_EQ(defaults.OutputDir, "/data/render_benchmark");
    EXPECT_EQ(defaults.StageTag, "stage1_baseline");
    EXPECT_FALSE(defaults.Phase7cSingleShot);
}

TEST(BenchmarkConfig, MatchesNamesInAnyCaseAndKeepsTheValuesCase) {
    const BenchmarkConfig config = Parse({"-QUARNBENCHMARK=Stage2", "-quarnAaMode=TAA", "-quarnZarnSkin=\"Zarn_Moth\"",
                                          "-quarnPhase7cSingleShot=HUD_A"});
    EXPECT_TRUE(config.Enabled);
    EXPECT_EQ(config.StageTag, "Stage2");
    EXPECT_EQ(config.AaModeOverride, "taa");
    EXPECT_EQ(config.ZarnSkinOverride, "Zarn_Moth");
    EXPECT_EQ(config.Phase7cSingleShot, "HUD_A");
    // When an option is repeated, the last one wins.
    EXPECT_EQ(Parse({"-quarnBenchmark=a", "-quarnBenchmark=b"}).StageTag, "b");
}

TEST(BenchmarkConfig, ClampsNumbersAndIgnoresWhatIsNoNumber) {
    struct Case {
        std::string_view Argument;
        int BenchmarkConfig::*Field;
        int Expected;
    };
    // A number outside the range goes to the nearest limit, while text that yields no int leaves
    // the default: 99 runs become 10, but 99999999999 does not fit an int and so gives 3, not 10.
    // Blanks around a number are dropped.
    const Case wholes[] = {
        {"-quarnRuns=0", &BenchmarkConfig::Repetitions, 1},
        {"-quarnRuns=99", &BenchmarkConfig::Repetitions, 10},
        {"-quarnRuns=x", &BenchmarkConfig::Repetitions, 3},
        {"-quarnRuns= 4 ", &BenchmarkConfig::Repetitions, 4},
        {"-quarnRuns=99999999999", &BenchmarkConfig::Repetitions, 3},
        {"-quarnWarmupFrames=5", &BenchmarkConfig::MinWarmupFrames, 10},
        {"-quarnShadowRes=100", &BenchmarkConfig::ShadowResolution, 256},
        {"-quarnShadowRes=0", &BenchmarkConfig::ShadowResolution, 256},
        {"-quarnContactShadows=yes", &BenchmarkConfig::ContactShadowsOverride, 0},
        {"-quarnContactShadows=TRUE", &BenchmarkConfig::ContactShadowsOverride, 1},
        {"-quarnToonInking=OFF", &BenchmarkConfig::ToonInkingOverride, 0},
        {"-quarnToonInking=On", &BenchmarkConfig::ToonInkingOverride, 1},
    };
    for (const auto& [argument, field, expected] : wholes) {
        EXPECT_EQ(Parse({argument}).*field, expected) << argument;
    }

    struct RealCase {
        std::string_view Argument;
        float Expected;
    };
    // A decimal comma, an infinity and a value past the range of float, such as 1e39, count as no
    // number and give 2.5; -7 is a valid number and is clamped to 0.5.
    const RealCase warmups[] = {{"-quarnWarmupSec=1,5", 2.5f},  {"-quarnWarmupSec=1e1", 10.0f},
                                {"-quarnWarmupSec=inf", 2.5f},  {"-quarnWarmupSec=nan", 2.5f},
                                {"-quarnWarmupSec=1e39", 2.5f}, {"-quarnWarmupSec=-7", 0.5f}};
    for (const auto& [argument, expected] : warmups) {
        EXPECT_EQ(Parse({argument}).WarmupSeconds, expected) << argument;
    }
    EXPECT_EQ(Parse({"-quarnQaFreezeTime=-3"}).QaFreezeTimeSec, -3.0f);
    // A negative time is stored as given yet freezes nothing, so callers have to ask
    // FreezesTime().
    EXPECT_FALSE(Parse({"-quarnQaFreezeTime=-3"}).FreezesTime());
    EXPECT_EQ(Parse({"-quarnQaFreezeTime=-inf"}).QaFreezeTimeSec, -1.0f);
}

TEST(BenchmarkConfig, TakesFlagsOnlyWhole) {
    EXPECT_TRUE(Parse({"-quarnNoQuit=1"}).QuitOnComplete);
    EXPECT_FALSE(Parse({"-QuarnNoQuit"}).QuitOnComplete);
    EXPECT_TRUE(Parse({"-quarnStage5aQa"}).Stage5aQaMode);
    EXPECT_FALSE(Parse({"-quarnStage5aQaX"}).Stage5aQaMode);
}

TEST(BenchmarkConfig, FiltersCommaLists) {
    EXPECT_TRUE(MatchesCsvFilter("", "anything"));
    EXPECT_TRUE(MatchesCsvFilter("Day, Rain", "rain"));
    EXPECT_TRUE(MatchesCsvFilter("V08", "V08_Vegetation_BrushBlastCone"));
    // An entry may stand for the first part of a name, but V0 breaks off inside V08 and does not
    // count.
    EXPECT_FALSE(MatchesCsvFilter("V0", "V08_Vegetation_BrushBlastCone"));
    // Commas alone make a filter with no entries, which matches nothing, unlike the empty filter.
    EXPECT_FALSE(MatchesCsvFilter(",,", "rain"));
}

TEST(BenchmarkConfig, ResolvesTheLocalLights) {
    using enum VFX::QuarnLocalLightEvalMode;
    BenchmarkConfig config;
    config.QaLocalLightsMode = "deterministic";
    EXPECT_EQ(ResolveQaLocalLightMode(config, false), FrozenPhase);
    config.QaLocalLightsMode = "zero";
    EXPECT_EQ(ResolveQaLocalLightMode(config, true), Disabled);
    config.QaLocalLightsMode = "sparkly";
    // A word that is no known mode is ignored, and the second argument then decides between live
    // and frozen lights.
    EXPECT_EQ(ResolveQaLocalLightMode(config, false), Live);
    EXPECT_EQ(ResolveQaLocalLightMode(config, true), FrozenPhase);

    EXPECT_EQ(ResolveQaLocalLightPhase(config), 12.0f);
    config.QaFreezeTimeSec = 7.5f;
    EXPECT_EQ(ResolveQaLocalLightPhase(config), 7.5f);
    // Zero is a valid explicit phase and beats the freeze time; 12 applied only while neither was
    // set.
    config.QaLocalLightsPhaseSec = 0.0f;
    EXPECT_EQ(ResolveQaLocalLightPhase(config), 0.0f);
}

} // namespace
} // namespace Tarnwick::Game
