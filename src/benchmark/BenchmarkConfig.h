#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tarnwick::Game {

/// What the command line asks of the harness. docs/benchmark.md lists the options.
struct BenchmarkConfig {
    bool Enabled = false;
    std::string StageTag = "stage1_baseline";
    std::string OutputDir;
    float WarmupSeconds = 2.5f;
    int MinWarmupFrames = 120;
    float MeasureSeconds = 10.0f;
    int Repetitions = 3;
    int TargetWidth = 1920;
    int TargetHeight = 1080;

    // An empty word, a count of 0 and a negative number all keep what the baseline set.
    std::string TexFilterOverride;
    std::string AaModeOverride;
    int ShadowResolution = 0;
    int ShadowCascades = 0;
    float ShadowDistance = -1.0f;
    float ShadowDepthBias = -1.0f;
    float ShadowNormalBias = -1.0f;
    std::string SoftShadowOverride;
    std::string ShadowCastMode;
    bool ReflectionProbeTest = false;
    int ContactShadowsOverride = -1;

    bool GameplayQaMode = false;
    std::string Stage5aNormalsMode;
    bool Stage5aQaMode = false;
    bool Stage5aAll28QaMode = false;
    std::string Stage5aOnlyModels;

    float VideoSeconds = 0.0f;
    int VideoFps = 30;
    bool SkipMotionShots = false;
    bool SkipPerf = false;
    bool QuitOnComplete = true;

    float QaFreezeTimeSec = -1.0f; ///< negative lets the time run
    bool QaSuspendAmbient = false;
    std::string QaLocalLightsMode;
    float QaLocalLightsPhaseSec = -1.0f;
    bool Qa0ReproMode = false;
    int QaReproPasses = 2;
    float QaReproDelaySec = 1.5f;
    bool QaNoPostProcess = false;
    std::string QaWeathers;
    std::string QaViews;
    bool QaVerifyStealth = false;
    float ZarnVisualScaleTest = 0.0f; ///< 0 is no test

    bool Phase7bShowcaseMode = false;
    bool Phase7cShowcaseMode = false;
    std::optional<std::string> Phase7cSingleShot;
    bool Phase7cMobileLayout = false;
    bool Phase7dShowcaseMode = false;
    int ToonInkingOverride = -1; ///< only 0 takes the outlines away
    bool Phase8b4ShowcaseMode = false;
    bool Phase8b5ShowcaseMode = false;
    std::optional<std::string> ZarnSkinOverride;
    bool ZarnSkinShowcaseMode = false;
    bool ZarnStep4ShowcaseMode = false;
    bool ZarnStep6UiQaMode = false;
    bool Phase7BalanceVisualQaMode = false;

    bool FreezesTime() const { return QaFreezeTimeSec >= 0.0f; }
    bool SuspendsWorld() const { return QaSuspendAmbient || FreezesTime(); }

    bool operator==(const BenchmarkConfig&) const = default;
};

/// Never fails: what is unknown, empty or no number is ignored, and numbers are clamped. Later arguments win.
/// The default output folder lies in `persistentDataFolder`.
BenchmarkConfig ParseArgs(std::span<const std::string_view> arguments,
                          const std::filesystem::path& persistentDataFolder);

/// An empty list matches everything. Otherwise an entry must be the item, or the item up to an underscore, in any case.
bool MatchesCsvFilter(std::string_view csv, std::string_view item);

} // namespace Tarnwick::Game
