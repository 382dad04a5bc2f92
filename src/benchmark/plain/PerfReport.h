/*
 * Holds the results of a benchmark as plain data: one record for a single timed run and one for
 * the whole report, which carries a list of the former. Each record hands its members to a visitor
 * through a Fields template, and that is how the report is walked when it is turned into JSON. The
 * benchmark's steps each fill their own part of one shared report, so a step that is skipped
 * leaves its defaults behind.
 */
#pragma once

#include "base/Record.h"

// The field names are the keys of the report.
namespace Tarnwick::Game {

// The figures of one timed run, which starts and ends with the sampler's EndRun; its length, count
// and averages also go to the log.
struct RunMetrics {
    int runIndex = 0; ///< from 1
    // The measured length, a little above the configured one because the last frame is finished
    // first.
    float durationSeconds = 0.0f;
    int frameCount = 0;
    float avgFps = 0.0f;
    float avgFrameMs = 0.0f;
    float medianFrameMs = 0.0f;
    float p95FrameMs = 0.0f;
    float p99FrameMs = 0.0f;
    float minFrameMs = 0.0f;
    float maxFrameMs = 0.0f;

    // The list is kept by hand. A new member must be added here as well as above, or the visitor
    // does not get to see it.
    void Fields(auto& field) {
        TARNWICK_FIELDS(field, runIndex, durationSeconds, frameCount, avgFps, avgFrameMs, medianFrameMs, p95FrameMs,
                        p99FrameMs, minFrameMs, maxFrameMs);
    }
};

// Made once per benchmark and passed by reference from step to step. If measuring is skipped, the
// report is still written, and its timings stay 0; a zero there means that nothing was measured.
struct PerfReport {
    std::string stageTag;
    // Holds "default" when no override was asked for, and so does the anti-aliasing mode below.
    std::string texFilterMode;
    std::string aaMode;
    std::string environment;
    std::string vorgeVersion;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    int screenWidth = 0;
    int screenHeight = 0;

    // The frames that really passed, which can be well above the configured minimum when the
    // machine is fast and the seconds decide.
    int warmupFrames = 0;
    float warmupSeconds = 0.0f;
    // The configured length. The real one stands in each run's own record.
    float measureSecondsPerRun = 0.0f;
    // Copied from the options, so it is set even when measuring was skipped.
    int repetitions = 0;
    int measuredFrames = 0;

    // Over the runs: means, and deviations of the runs' means.
    float avgFps = 0.0f;
    float onePercentLowFps = 0.0f;
    float stddevFps = 0.0f;
    float avgFrameMs = 0.0f;
    float stddevFrameMs = 0.0f;
    float medianFrameMs = 0.0f;
    float p95FrameMs = 0.0f;
    float p99FrameMs = 0.0f;
    float minFrameMs = 0.0f;
    float maxFrameMs = 0.0f;

    // Over all frames. One thread does all the work: "main" is its share before drawing, and "render" the drawing.
    float avgGpuFrameMs = 0.0f;
    float stddevGpuFrameMs = 0.0f;
    float p95GpuFrameMs = 0.0f;
    float p99GpuFrameMs = 0.0f;
    float avgCpuFrameMs = 0.0f;
    float stddevCpuFrameMs = 0.0f;
    float p95CpuFrameMs = 0.0f;
    float p99CpuFrameMs = 0.0f;
    float avgCpuMainThreadMs = 0.0f;
    float avgCpuRenderThreadMs = 0.0f;
    // Read the GPU figures together with this flag: they start at 0 and the flag at false, so a
    // zero alone does not mean a cheap frame.
    bool gpuTimingSupported = false;
    std::string gpuTimingNote;
    float avgSetPassCalls = 0.0f;
    float avgDrawCalls = 0.0f;
    float avgBatches = 0.0f;
    float avgTriangles = 0.0f;
    float avgShadowCasters = 0.0f;

    std::string shadowCastMode;
    // The scene counts take in the renderers set to cast shadows; the enabled counts take in those
    // of them that are also switched on, and so are never larger.
    int sceneShadowCasterRenderers = 0;
    int sceneShadowCasterTriangles = 0;
    int enabledShadowCasterRenderers = 0;
    int enabledShadowCasterTriangles = 0;
    bool reflProbeEnabled = false;
    bool contactShadowsEnabled = false;
    std::string stage5aNormalsMode;
    float stage5aBuildTimeMs = 0.0f;
    int stage5aMeshesUpdated = 0;

    // How the renderer was set up.
    bool vantrelBatcherEnabled = false;
    std::string anisotropicFilteringMode;
    int globalTextureMipmapLimit = 0;
    int visibleQuarnChunks = 0;
    // This and the next two settings named for what came before are the values saved ahead of the
    // benchmark's own overrides. Compare them with the live settings further down, such as
    // shadowDistance.
    int loadedSettingsQualityPreset = 0;
    int loadedSettingsShadowMode = 0;
    float shadowDistanceBeforeBenchmarkOverride = 0.0f;
    std::string lumoraAssetName;
    float renderScale = 0.0f;
    int msaaSampleCount = 0;
    bool supportsHDR = false;
    float shadowDistance = 0.0f;
    int shadowCascadeCount = 0;
    int mainLightShadowmapResolution = 0;
    float shadowDepthBias = 0.0f;
    float shadowNormalBias = 0.0f;
    float cascadeBorder = 0.0f;
    // Text and not numbers, because the count varies: two cascades give one split, such as "0.25",
    // and a single cascade gives "1.00".
    std::string cascadeSplits;
    // Stays empty, like the soft shadow quality, when the scene has no sun.
    std::string sunShadowType;
    std::string softShadowQuality;
    std::string upscalingFilter;
    bool allowDynamicResolution = false;
    int cameraStackCount = 0;
    std::string cameraAntialiasing;
    std::string cameraAntialiasingQuality;
    bool renderPostProcessing = false;

    // These five are ready-made lines of counts, one per texture category, and not single values.
    std::string texTerrain;
    std::string texCharacterZarn;
    std::string texEnemies;
    std::string texLandmarks;
    std::string texUi;
    std::vector<RunMetrics> runs;

    void Fields(auto& field) {
        TARNWICK_FIELDS(
            field, stageTag, texFilterMode, aaMode, environment, vorgeVersion, graphicsDeviceName, graphicsDeviceType,
            screenWidth, screenHeight, warmupFrames, warmupSeconds, measureSecondsPerRun, repetitions, measuredFrames,
            avgFps, onePercentLowFps, stddevFps, avgFrameMs, stddevFrameMs, medianFrameMs, p95FrameMs, p99FrameMs,
            minFrameMs, maxFrameMs, avgGpuFrameMs, stddevGpuFrameMs, p95GpuFrameMs, p99GpuFrameMs, avgCpuFrameMs,
            stddevCpuFrameMs, p95CpuFrameMs, p99CpuFrameMs, avgCpuMainThreadMs, avgCpuRenderThreadMs,
            gpuTimingSupported, gpuTimingNote, avgSetPassCalls, avgDrawCalls, avgBatches, avgTriangles,
            avgShadowCasters, shadowCastMode, sceneShadowCasterRenderers, sceneShadowCasterTriangles,
            enabledShadowCasterRenderers, enabledShadowCasterTriangles, reflProbeEnabled, contactShadowsEnabled,
            stage5aNormalsMode, stage5aBuildTimeMs, stage5aMeshesUpdated, vantrelBatcherEnabled,
            anisotropicFilteringMode, globalTextureMipmapLimit, visibleQuarnChunks, loadedSettingsQualityPreset,
            loadedSettingsShadowMode, shadowDistanceBeforeBenchmarkOverride, lumoraAssetName, renderScale,
            msaaSampleCount, supportsHDR, shadowDistance, shadowCascadeCount, mainLightShadowmapResolution,
            shadowDepthBias, shadowNormalBias, cascadeBorder, cascadeSplits, sunShadowType, softShadowQuality,
            upscalingFilter, allowDynamicResolution, cameraStackCount, cameraAntialiasing, cameraAntialiasingQuality,
            renderPostProcessing, texTerrain, texCharacterZarn, texEnemies, texLandmarks, texUi, runs);
    }
};

} // namespace Tarnwick::Game
