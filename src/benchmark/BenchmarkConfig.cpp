/*
 * Turns command-line arguments into a BenchmarkConfig by way of one constant table. A row pairs an
 * option name with a function that converts the value and writes it to the config. ParseArgs takes
 * the arguments in order, ValueFor decides whether a row fits and cuts out the value, and the
 * row's function stores it. Nothing is kept between calls, so the returned config holds the whole
 * result. The list filter at the end works apart from the table and matches names against
 * comma-separated entries.
 */
#include "benchmark/BenchmarkConfig.h"

#include "base/Math.h"
#include "base/Text.h"

#include <algorithm>

namespace Tarnwick::Game {
namespace {

using Config = BenchmarkConfig;

/// A name that ends in an equals sign takes a value.
struct Option {
    std::string_view Name;
    // A plain function pointer lets a row hold an instantiated template or an ordinary function,
    // and keeps the table constexpr.
    void (*Apply)(Config& config, std::string_view value);
};

// Ignores the value, which for these options is just the argument itself. `Value` is false where
// the option turns off a field that starts out true, as "-quarnNoQuit" does.
template <auto Field, bool Value = true>
void Flag(Config& config, std::string_view /*value*/) {
    config.*Field = Value;
}

// Keeps the case as typed. It also fills the optional string fields, where an assigned string
// tells a given option from one left out.
template <auto Field>
void Verbatim(Config& config, std::string_view value) {
    config.*Field = std::string(value);
}

// The word is not checked against any list; whoever reads the field gets it in lower case, however
// it was typed.
template <auto Field>
void Word(Config& config, std::string_view value) {
    config.*Field = Text::ToLower(value);
}

// Text that is no number leaves the field as it was. A number out of range is pulled in:
// "-quarnCascades=9" stores 4, and "-quarnShadowRes=0" stores 256, not the 0 that keeps the
// baseline.
template <auto Field, int Low, int High>
void Whole(Config& config, std::string_view value) {
    if (const std::optional<int> number = Text::ParseInt(value)) {
        config.*Field = Clamp(*number, Low, High);
    }
}

// Has only public float members, so it can be a template argument. The infinite defaults let any
// size of number through, which the freeze time needs because a negative one has a meaning there.
struct Range {
    float Low = -Infinity;
    float High = Infinity;
};

template <auto Field, Range Allowed = Range{}>
void Real(Config& config, std::string_view value) {
    if (const std::optional<float> number = Text::ParseFloat(value)) {
        config.*Field = Clamp(*number, Allowed.Low, Allowed.High);
    }
}

bool IsOneOrTrue(std::string_view value) {
    return value == "1" || Text::EqualsIgnoreCase(value, "true");
}

/// Any other word switches off.
template <auto Field>
void Switch(Config& config, std::string_view value) {
    // In an int field this stores 1 or 0, so "-quarnContactShadows=0" differs from leaving the
    // option out, which keeps -1.
    config.*Field = IsOneOrTrue(value);
}

void InkSwitch(Config& config, std::string_view value) {
    // The conditional binds last, so either test passing gives 1. Unlike Switch, this one also
    // takes "on".
    config.ToonInkingOverride = IsOneOrTrue(value) || Text::EqualsIgnoreCase(value, "on") ? 1 : 0;
}

// No other row sets `Enabled`. An empty tag never gets this far, so "-quarnBenchmark=" alone
// leaves it false.
void Tag(Config& config, std::string_view value) {
    config.Enabled = true;
    config.StageTag = value;
}

// The order of rows does not matter, as no argument fits two of them: the equals sign is part of
// the prefix, so "-quarnBenchmark=" does not catch "-quarnBenchmarkOut=x".
constexpr Option Options[] = {
    {"-quarnBenchmark=", Tag},
    {"-quarnBenchmarkOut=", Verbatim<&Config::OutputDir>},
    {"-quarnWarmupSec=", Real<&Config::WarmupSeconds, Range{0.5f, 30.0f}>},
    {"-quarnWarmupFrames=", Whole<&Config::MinWarmupFrames, 10, 600>},
    {"-quarnMeasureSec=", Real<&Config::MeasureSeconds, Range{1.0f, 60.0f}>},
    {"-quarnRuns=", Whole<&Config::Repetitions, 1, 10>},
    {"-quarnTexFilter=", Word<&Config::TexFilterOverride>},
    {"-quarnAaMode=", Word<&Config::AaModeOverride>},
    {"-quarnShadowRes=", Whole<&Config::ShadowResolution, 256, 4096>},
    {"-quarnCascades=", Whole<&Config::ShadowCascades, 1, 4>},
    {"-quarnShadowDist=", Real<&Config::ShadowDistance, Range{0.0f, 150.0f}>},
    {"-quarnShadowDepthBias=", Real<&Config::ShadowDepthBias, Range{0.0f, 4.0f}>},
    {"-quarnShadowNormalBias=", Real<&Config::ShadowNormalBias, Range{0.0f, 4.0f}>},
    {"-quarnSoftShadow=", Word<&Config::SoftShadowOverride>},
    {"-quarnShadowCastMode=", Word<&Config::ShadowCastMode>},
    {"-quarnReflProbe=", Switch<&Config::ReflectionProbeTest>},
    {"-quarnContactShadows=", Switch<&Config::ContactShadowsOverride>},
    {"-quarnStage4GameplayQa", Flag<&Config::GameplayQaMode>},
    {"-quarnStage5aNormals=", Word<&Config::Stage5aNormalsMode>},
    {"-quarnStage5aQa", Flag<&Config::Stage5aQaMode>},
    {"-quarnStage5aAll28Qa", Flag<&Config::Stage5aAll28QaMode>},
    {"-quarnStage5aModels=", Verbatim<&Config::Stage5aOnlyModels>},
    {"-quarnWidth=", Whole<&Config::TargetWidth, 640, 3840>},
    {"-quarnHeight=", Whole<&Config::TargetHeight, 480, 2160>},
    {"-quarnVideoSec=", Real<&Config::VideoSeconds, Range{0.0f, 15.0f}>},
    {"-quarnVideoFps=", Whole<&Config::VideoFps, 15, 60>},
    {"-quarnSkipMotion", Flag<&Config::SkipMotionShots>},
    {"-quarnSkipPerf", Flag<&Config::SkipPerf>},
    {"-quarnNoQuit", Flag<&Config::QuitOnComplete, false>},
    {"-quarnQaFreezeTime=", Real<&Config::QaFreezeTimeSec>},
    {"-quarnQaSuspendAmbient", Flag<&Config::QaSuspendAmbient>},
    {"-quarnQaLocalLights=", Word<&Config::QaLocalLightsMode>},
    {"-quarnQaLocalLightsPhase=", Real<&Config::QaLocalLightsPhaseSec>},
    {"-quarnQa0Repro", Flag<&Config::Qa0ReproMode>},
    {"-quarnQaReproPasses=", Whole<&Config::QaReproPasses, 1, 10>},
    {"-quarnQaReproDelaySec=", Real<&Config::QaReproDelaySec, Range{0.0f, 15.0f}>},
    {"-quarnQaNoPostProcess", Flag<&Config::QaNoPostProcess>},
    {"-quarnQaWeathers=", Verbatim<&Config::QaWeathers>},
    {"-quarnQaViews=", Verbatim<&Config::QaViews>},
    {"-quarnQaVerifyStealth", Flag<&Config::QaVerifyStealth>},
    {"-quarnZarnVisualScale=", Real<&Config::ZarnVisualScaleTest, Range{0.5f, 1.5f}>},
    {"-quarnPhase7bShowcase", Flag<&Config::Phase7bShowcaseMode>},
    {"-quarnPhase7cShowcase", Flag<&Config::Phase7cShowcaseMode>},
    {"-quarnPhase7cSingleShot=", Verbatim<&Config::Phase7cSingleShot>},
    {"-quarnPhase7cMobileLayout", Flag<&Config::Phase7cMobileLayout>},
    {"-quarnPhase7dShowcase", Flag<&Config::Phase7dShowcaseMode>},
    {"-quarnToonInking=", InkSwitch},
    {"-quarnPhase8b4Showcase", Flag<&Config::Phase8b4ShowcaseMode>},
    {"-quarnPhase8b5Showcase", Flag<&Config::Phase8b5ShowcaseMode>},
    {"-quarnZarnSkin=", Verbatim<&Config::ZarnSkinOverride>},
    {"-quarnZarnSkinShowcase", Flag<&Config::ZarnSkinShowcaseMode>},
    {"-quarnZarnStep4Showcase", Flag<&Config::ZarnStep4ShowcaseMode>},
    {"-quarnZarnStep6UiQa", Flag<&Config::ZarnStep6UiQaMode>},
    {"-quarnPhase7VisualQa", Flag<&Config::Phase7BalanceVisualQaMode>},
};

/// What follows the prefix, without the double quotes around it; nothing when that is empty.
std::optional<std::string_view> TryParseValue(std::string_view argument, std::string_view prefix) {
    if (!Text::StartsWithIgnoreCase(argument, prefix)) {
        return std::nullopt;
    }
    // The first equals sign is the one that ends the prefix, so later ones stay in the value:
    // "-quarnBenchmarkOut=a=b" gives "a=b".
    const std::string_view value = argument.substr(argument.find('=') + 1);
    const std::size_t first = value.find_first_not_of('"');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    // Some character is not a quote here, so the search from the end must succeed. For "a b" in
    // quotes, first is 1 and the last is 3, which leaves 3 characters.
    return value.substr(first, value.find_last_not_of('"') + 1 - first);
}

std::optional<std::string_view> ValueFor(const Option& option, std::string_view argument) {
    if (option.Name.ends_with('=')) {
        return TryParseValue(argument, option.Name);
    }
    return Text::EqualsIgnoreCase(argument, option.Name) ? std::optional(argument) : std::nullopt;
}

} // namespace

BenchmarkConfig ParseArgs(std::span<const std::string_view> arguments,
                          const std::filesystem::path& persistentDataFolder) {
    BenchmarkConfig config;
    // Set before the loop, so that "-quarnBenchmarkOut=" can replace it.
    config.OutputDir = (persistentDataFolder / "render_benchmark").string();
    for (const std::string_view argument : arguments) {
        for (const Option& option : Options) {
            if (const std::optional<std::string_view> value = ValueFor(option, argument)) {
                option.Apply(config, *value);
                break;
            }
        }
    }
    return config;
}

bool MatchesCsvFilter(std::string_view csv, std::string_view item) {
    const auto matches = [item](std::string_view untrimmed) {
        const std::string entry(Text::Trim(untrimmed));
        // Blank entries, as in "a,,b", match nothing. The entry "shotb" matches
        // "ShotB_TurretCliffs" but not "ShotB2_RiverBank", since the underscore must follow at
        // once.
        return !entry.empty() && (Text::EqualsIgnoreCase(item, entry) || Text::StartsWithIgnoreCase(item, entry + '_'));
    };
    return csv.empty() || std::ranges::any_of(Text::Split(csv, ','), matches);
}

} // namespace Tarnwick::Game
