/*
 * Overwrites the shared render settings and the scene's lights, cameras and volumes with one fixed
 * baseline, and then changes single parts of it by the options. The baseline notes the values it
 * replaces before it writes. The anti-aliasing and shadow steps write to the same fields as the
 * baseline, so they have to run after it or their values are lost. Two tables turn option words
 * into values; a word must match an entry exactly.
 */
#include "benchmark/RenderOverrides.h"

#include "benchmark/BenchmarkConfig.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Scene.h"
#include "game/GameServices.h"
#include "persistence/GraphicsSettings.h"
#include "persistence/QuarnTextureQualityRuntime.h"
#include "vfx/environment/QuarnChunkCuller.h"

namespace Tarnwick::Game {
namespace {

using Engine::LightShadows;
using Engine::SoftShadowQuality;
using Persistence::AntiAliasingOption;

// Holds the splits for two, three and four cascades, so a request that changes only CascadeCount
// finds its splits already set.
constexpr Engine::ShadowSettings BaselineShadows{.Quality = Engine::ShadowQuality::HardAndSoft,
                                                 .MapResolution = 2048,
                                                 .CascadeCount = 2,
                                                 .Distance = 56.0f,
                                                 .TwoCascadeSplit = 0.48f,
                                                 .ThreeCascadeSplits = {0.32f, 0.62f},
                                                 .FourCascadeSplits = {0.28f, 0.48f, 0.72f},
                                                 .CascadeBorder = 0.14f,
                                                 .DepthBias = 0.25f,
                                                 .NormalBias = 0.4f};

struct AntiAliasingMode {
    std::string_view Word;
    int Samples;
    AntiAliasingOption Option;
};

// Each word sets both the sample count and the camera's filter. That is why "fxaa" carries a 1: it
// takes the baseline's 4 samples away again.
constexpr AntiAliasingMode AntiAliasingModes[] = {
    {"off", 1, AntiAliasingOption::Off},
    {"fxaa", 1, AntiAliasingOption::Fxaa},
    {"taa", 1, AntiAliasingOption::Taa},
    {"msaa2", 2, AntiAliasingOption::Msaa2x},
    {"msaa4", 4, AntiAliasingOption::Msaa4x},
    {"smaa_high", 1, AntiAliasingOption::SmaaHigh},
    {"msaa4_smaa_high", 4, AntiAliasingOption::Msaa4xSmaaHigh},
};

struct ShadowSoftness {
    std::string_view Word;
    LightShadows Shadows;
    SoftShadowQuality Quality;
};

// Here "off" means hard shadows: the sun goes on casting them, without soft edges.
constexpr ShadowSoftness ShadowSoftnesses[] = {
    {"off", LightShadows::Hard, SoftShadowQuality::Default},
    {"low", LightShadows::Soft, SoftShadowQuality::Low},
    {"medium", LightShadows::Soft, SoftShadowQuality::Medium},
    {"high", LightShadows::Soft, SoftShadowQuality::High},
};

// Changes every directional light, and leaves lights of other types as they are.
void SetSunShadows(const Engine::RenderWorld& world, LightShadows shadows, SoftShadowQuality quality) {
    for (Engine::Light* light : world.Lights()) {
        if (light->Type == Engine::LightType::Directional) {
            light->Shadows = shadows;
            light->SoftQuality = quality;
        }
    }
}

} // namespace

void RenderOverrides::ApplyDeterministicHighBaselineInMemory() {
    const Engine::Context& context = _scene.GetContext();
    Engine::RenderWorld& world = context.Render;
    const Persistence::SettingsData& saved = _services.Settings.Settings();
    // Must come before the writes below, because the distance is read from the live settings. A
    // second call would note the baseline's own 56 as the replaced distance.
    _replaced = {saved.QualityPreset, saved.ShadowMode, world.Settings.Shadows.Distance};

    context.Display.SetVSync(false);
    context.Display.SetFrameRateLimit(-1);
    world.Settings.MipLimit = 0;
    world.Settings.AnisotropicFiltering = true;
    world.Settings.DetailBias = 1.0f;
    world.Settings.RenderScale = 1.0f;
    world.Settings.MsaaSamples = 4;
    world.Settings.Shadows = BaselineShadows;
    Persistence::GraphicsSettings::ApplyContactShadows(world, true);
    // Only 0 turns the inking off; any other value, negative ones included, turns it on.
    _services.Inking.SetEnabled(_config.ToonInkingOverride != 0);
    SetSunShadows(world, LightShadows::Soft, SoftShadowQuality::Low);
    // A saved shadow setting may have taken the cliffs' and the buildings' shadows away, and they are much of the cost.
    if (auto* culler = _scene.FindComponent<VFX::QuarnChunkCuller>()) {
        culler->SetEnvironmentShadowsEnabled(true);
    }
    for (Engine::Camera* camera : world.Cameras()) {
        camera->PostProcessing = true;
        // The multisampling above is all the anti-aliasing measured, whatever filter the player saved.
        Persistence::GraphicsSettings::ApplyCameraAntiAliasing(*camera, Persistence::AntiAliasingOption::Msaa4x);
    }
    for (Engine::PostProcessVolume* volume : world.Volumes()) {
        volume->Weight = 1.0f;
    }
}

void RenderOverrides::ApplyTexFilterOverrideIfRequested() const {
    using Persistence::QuarnTextureQualityRuntime::ApplyWorldTextureFiltering;
    // Acts without a request too: every word but "baseline" ends in the other branch, and all but
    // "trilinear_aniso16" get an anisotropy of 8 there.
    if (_config.TexFilterOverride == "baseline") {
        ApplyWorldTextureFiltering(_scene, false, 1, Engine::TextureFilter::Bilinear);
    } else {
        ApplyWorldTextureFiltering(_scene, true, _config.TexFilterOverride == "trilinear_aniso16" ? 16 : 8);
    }
}

// The filter changes on this camera alone, but the sample count belongs to the whole renderer.
void RenderOverrides::ApplyAaModeOverrideIfRequested(Engine::Camera& camera) const {
    for (const AntiAliasingMode& mode : AntiAliasingModes) {
        if (mode.Word == _config.AaModeOverride) {
            _scene.GetContext().Render.Settings.MsaaSamples = mode.Samples;
            Persistence::GraphicsSettings::ApplyCameraAntiAliasing(camera, mode.Option);
        }
    }
}

void RenderOverrides::ApplyShadowOverridesIfRequested() const {
    Engine::RenderWorld& world = _scene.GetContext().Render;
    Engine::ShadowSettings& shadows = world.Settings.Shadows;
    // Resolution and cascades count as requested only above 0. For the distance and the biases 0
    // is a request of its own, and only a negative value means none: a distance of 0 is written,
    // while -1 keeps the baseline's 56.
    if (_config.ShadowResolution > 0) {
        shadows.MapResolution = _config.ShadowResolution;
    }
    if (_config.ShadowCascades > 0) {
        shadows.CascadeCount = _config.ShadowCascades;
    }
    if (_config.ShadowDistance >= 0.0f) {
        shadows.Distance = _config.ShadowDistance;
    }
    if (_config.ShadowDepthBias >= 0.0f) {
        shadows.DepthBias = _config.ShadowDepthBias;
    }
    if (_config.ShadowNormalBias >= 0.0f) {
        shadows.NormalBias = _config.ShadowNormalBias;
    }
    for (const ShadowSoftness& softness : ShadowSoftnesses) {
        if (softness.Word == _config.SoftShadowOverride) {
            SetSunShadows(world, softness.Shadows, softness.Quality);
        }
    }
    // Has no condition around it: every value but 0 switches contact shadows on, as the baseline
    // does.
    Persistence::GraphicsSettings::ApplyContactShadows(world, _config.ContactShadowsOverride != 0);
}

} // namespace Tarnwick::Game
