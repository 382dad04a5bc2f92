/*
 * Fills the descriptive part of the report, everything that explains the timings but is not one.
 * The entry point calls five helpers, each copying from one source: the options, the machine, the
 * render settings, the camera with its culling, and the loaded textures. They only read the
 * benchmark's state, and they read it as it stands at the call, so the call belongs after the
 * overrides and before the camera moves on.
 */
#include "benchmark/plain/RenderMetadata.h"

#include "benchmark/ArenaSet.h"
#include "benchmark/BenchmarkRun.h"
#include "benchmark/ReportText.h"
#include "benchmark/plain/PerfReport.h"
#include "engine/platform/Display.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "persistence/QuarnTextureQualityRuntime.h"

#include <fmt/format.h>

namespace Tarnwick::Game {
namespace {

// This table and the next two are indexed by the numeric value of an enum, so their order must
// follow the enum's. A value past the end makes at() throw instead of reading beyond the table.
constexpr std::array SoftShadowNames{"Default", "Low", "Medium", "High"};
constexpr std::array AntiAliasingNames{"None", "Fxaa", "Smaa", "Temporal"};
constexpr std::array SmaaQualityNames{"Low", "Medium", "High"};

// Puts a readable word where an option was left empty, so that the report tells "not overridden"
// from a missing value.
std::string WordOr(const std::string& word, const char* fallback) {
    return word.empty() ? fallback : word;
}

void DescribeOptions(const BenchmarkRun& run, PerfReport& report) {
    const BenchmarkConfig& config = run.Config;
    report.stageTag = config.StageTag;
    report.texFilterMode = WordOr(config.TexFilterOverride, "default");
    report.aaMode = WordOr(config.AaModeOverride, "default");
    report.measureSecondsPerRun = config.MeasureSeconds;
    report.repetitions = config.Repetitions;
    report.shadowCastMode = WordOr(config.ShadowCastMode, "default_stage4");
    report.reflProbeEnabled = config.ReflectionProbeTest;
    report.contactShadowsEnabled = config.ContactShadowsOverride != 0;

    // These values were saved before the benchmark set its own. The live settings can't supply
    // them any more.
    const RenderOverrides::Replaced& saved = run.Overrides.BeforeBaseline();
    report.loadedSettingsQualityPreset = saved.QualityPreset;
    report.loadedSettingsShadowMode = saved.ShadowMode;
    report.shadowDistanceBeforeBenchmarkOverride = saved.ShadowDistance;
}

void DescribeMachine(const Engine::Context& context, PerfReport& report) {
    // The scripts that compare reports expect this text on every platform.
    report.environment = "StandaloneLinux64";
    report.vorgeVersion = TARNWICK_VERSION;
    report.graphicsDeviceName = context.Platform.Graphics.DeviceName;
    report.graphicsDeviceType = context.Platform.Graphics.ApiName;
    report.screenWidth = context.Display.Width();
    report.screenHeight = context.Display.Height();
}

// The format applies to each joined number, so splits of 0.1, 0.25 and 0.5 become
// "0.10,0.25,0.50". Any count other than 2, 3 or 4 is written as the single full range, "1.00".
std::string FormatCascadeSplits(const Engine::ShadowSettings& shadows) {
    switch (shadows.CascadeCount) {
    case 4: return fmt::format("{:.2f}", fmt::join(shadows.FourCascadeSplits, ","));
    case 3: return fmt::format("{:.2f}", fmt::join(shadows.ThreeCascadeSplits, ","));
    case 2: return fmt::format("{:.2f}", shadows.TwoCascadeSplit);
    default: return "1.00";
    }
}

// Takes the settings after all overrides, so the report shows what was really drawn with and not
// what was asked for.
void DescribeRenderer(const Engine::RenderWorld& world, PerfReport& report) {
    const Engine::RenderSettings& settings = world.Settings;
    report.vantrelBatcherEnabled = VantrelBatcherEnabled;
    report.anisotropicFilteringMode = settings.AnisotropicFiltering ? "PerTexture" : "Off";
    report.globalTextureMipmapLimit = settings.MipLimit;
    // A fixed word, like the upscaling filter below; neither is read from the settings.
    report.lumoraAssetName = "Forward";
    report.renderScale = settings.RenderScale;
    report.upscalingFilter = "Linear";
    report.msaaSampleCount = settings.MsaaSamples;
    report.supportsHDR = settings.Hdr;

    report.shadowDistance = settings.Shadows.Distance;
    report.shadowCascadeCount = settings.Shadows.CascadeCount;
    report.mainLightShadowmapResolution = settings.Shadows.MapResolution;
    report.shadowDepthBias = settings.Shadows.DepthBias;
    report.shadowNormalBias = settings.Shadows.NormalBias;
    report.cascadeBorder = settings.Shadows.CascadeBorder;
    report.cascadeSplits = FormatCascadeSplits(settings.Shadows);
    // A scene may have no sun. Both texts then keep their empty defaults, and the rest of the
    // report is unaffected.
    if (const Engine::Light* sun = world.Sun()) {
        report.sunShadowType = NameOf(sun->Shadows);
        report.softShadowQuality = SoftShadowNames.at(static_cast<std::size_t>(sun->SoftQuality));
    }
}

void DescribeView(const ArenaSet& arena, PerfReport& report) {
    // The count belongs to the latest culling, so it is only as fresh as the last refresh.
    report.visibleQuarnChunks = arena.Stage.Culler.VisibleChunks();
    report.cameraAntialiasing = AntiAliasingNames.at(static_cast<std::size_t>(arena.Camera.AntiAliasing));
    // Written whatever the anti-aliasing mode is. Next to "None" or "Fxaa" it is merely the
    // camera's stored setting.
    report.cameraAntialiasingQuality = SmaaQualityNames.at(static_cast<std::size_t>(arena.Camera.Smaa));
    report.renderPostProcessing = arena.Camera.PostProcessing;
}

// Packs a category into one line of text; the last pair is the lowest and highest anisotropy found
// in it.
std::string FormatCategoryStats(const Persistence::CategoryTextureStats& stats) {
    return fmt::format("total={}, trilinear={}, bilinear={}, mipmaps={}, aniso=[{}..{}]", stats.Total, stats.Trilinear,
                       stats.Bilinear, stats.WithMipmaps, stats.MinAniso, stats.MaxAniso);
}

void DescribeTextures(const Engine::Scene& scene, PerfReport& report) {
    // One audit serves all five categories, so their counts describe the same moment.
    const auto audit = Persistence::QuarnTextureQualityRuntime::AuditLoadedSceneTextures(scene);
    report.texTerrain = FormatCategoryStats(audit.Terrain);
    report.texCharacterZarn = FormatCategoryStats(audit.CharacterZarn);
    report.texEnemies = FormatCategoryStats(audit.Enemies);
    report.texLandmarks = FormatCategoryStats(audit.Landmarks);
    report.texUi = FormatCategoryStats(audit.Ui);
}

} // namespace

// The helpers write separate fields and none reads what another wrote, so their order is free. A
// new one should keep to that.
void PopulateStaticRenderMetadata(const BenchmarkRun& run, const ArenaSet& arena, PerfReport& report) {
    DescribeOptions(run, report);
    DescribeMachine(run.Context, report);
    DescribeRenderer(run.Context.Render, report);
    DescribeView(arena, report);
    DescribeTextures(run.Scene, report);
}

} // namespace Tarnwick::Game
