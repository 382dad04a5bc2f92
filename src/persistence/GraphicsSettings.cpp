/*
 * Pushes the graphics settings into the render world: global settings first, then the lights,
 * cameras and volumes present at the time of the call, and finally shader globals. Apply first
 * narrows the saved choices to what the probed device can do, and hands the results to the smaller
 * functions, which can also be called alone. Objects created later keep their own values until the
 * next call.
 */
#include "persistence/GraphicsSettings.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderWorld.h"
#include "persistence/SettingsData.h"

#include <array>

namespace Tarnwick::Persistence::GraphicsSettings {
namespace {

using Engine::PropertyId;

/// A switch that shaders multiply by. They take it as on until it has been set.
struct ShaderSwitch {
    PropertyId Scale;
    PropertyId IsSet;

    // Both values are needed: without the second, shaders would go on treating the switch as on,
    // and writing 0 to the scale would change nothing.
    void Write(Engine::ShaderGlobals& globals, bool isOn) const {
        globals.SetFloat(Scale, isOn ? 1.0f : 0.0f);
        globals.SetFloat(IsSet, 1.0f);
    }
};

constexpr ShaderSwitch FoliageSway{PropertyId{"_QuarnFoliageSwayScale"}, PropertyId{"_QuarnFoliageSwaySet"}};
constexpr ShaderSwitch ContactShadows{PropertyId{"_QuarnContactShadowScale"}, PropertyId{"_QuarnContactShadowSet"}};

/// The quality levels, as how long meshes hold on to their finer detail. The presets are spread evenly over them.
constexpr std::array QualityLevelDetailBias{0.3f, 0.55f, 0.8f, 0.9f, 1.0f, 1.25f};
constexpr int FullTextureQuality = 2;

constexpr Engine::TemporalSettings Temporal{
    .BlendFactor = 0.85f, .JitterScale = 0.85f, .VarianceClampScale = 0.85f, .Sharpening = 0.25f};

float DetailBiasFor(int preset) {
    // The division must be done in floats, or each preset below Ultra would come out as 0. Preset
    // 0 takes the first bias, 0.3, and Ultra the last, 1.25; a share of 0.6 times 5 gives level 3
    // and a bias of 0.9. A preset outside 0 to Ultra could index beyond the array.
    const float share = static_cast<float>(preset) / static_cast<float>(QualityPresets::Ultra);
    const int level = RoundToInt(share * static_cast<float>(QualityLevelDetailBias.size() - 1));
    return QualityLevelDetailBias[static_cast<std::size_t>(level)];
}

Engine::ShadowQuality QualityOf(const ShadowQualityProfile& profile) {
    using enum Engine::ShadowQuality;
    // Checked first, so a profile with shadows disabled stays off whatever its SoftShadows says.
    // LightShadowsOf keeps the same order, and the two must agree.
    if (!profile.ShadowsEnabled) {
        return Off;
    }
    return profile.SoftShadows ? HardAndSoft : HardOnly;
}

Engine::LightShadows LightShadowsOf(const ShadowQualityProfile& profile) {
    using enum Engine::LightShadows;
    if (!profile.ShadowsEnabled) {
        return None;
    }
    return profile.SoftShadows ? Soft : Hard;
}

Engine::SoftShadowQuality SoftQualityOf(ShadowSoftnessTier tier) {
    switch (tier) {
    case ShadowSoftnessTier::Low: return Engine::SoftShadowQuality::Low;
    case ShadowSoftnessTier::Medium: return Engine::SoftShadowQuality::Medium;
    case ShadowSoftnessTier::High: return Engine::SoftShadowQuality::High;
    default: return Engine::SoftShadowQuality::Default;
    }
}

} // namespace

void Apply(Engine::RenderWorld& world, const SettingsData& data, const GraphicsHardwareProbe& probe) {
    using namespace PlatformGraphicsCapabilities;
    const int preset = data.EffectiveQualityPreset();
    // The record keeps what the player chose, for a device that can do it.
    const AntiAliasingOption antiAliasing = SanitizeAntiAliasingOption(data.GetAntiAliasingOption(), probe);

    world.Settings.DetailBias = DetailBiasFor(preset);
    // The limit runs opposite to the quality: quality 2 gives a limit of 0, and quality 0 a limit
    // of 2.
    world.Settings.MipLimit = FullTextureQuality - data.TextureQuality;
    world.Settings.AnisotropicFiltering = data.AnisotropicFiltering;
    // The samples here and the cameras' smoothing below come from the same narrowed option, so the
    // two halves cannot disagree.
    world.Settings.MsaaSamples = GetMsaaSampleCount(antiAliasing);
    // Also writes the contact shadow switch, which is part of the profile.
    ApplyShadows(world, ResolveShadowProfile(data.ShadowMode, preset, probe));
    for (Engine::Camera* camera : world.Cameras()) {
        camera->PostProcessing = data.PostProcessing;
        ApplyCameraAntiAliasing(*camera, antiAliasing);
    }
    for (Engine::PostProcessVolume* volume : world.Volumes()) {
        // Overwrites the weight of each volume, so a partial weight set elsewhere does not survive
        // this call.
        volume->Weight = data.PostProcessing ? 1.0f : 0.0f;
    }
    FoliageSway.Write(world.Globals, data.EnvironmentFoliageAnim);
}

void ApplyShadows(Engine::RenderWorld& world, const ShadowQualityProfile& profile) {
    Engine::ShadowSettings& shadows = world.Settings.Shadows;
    shadows.Quality = QualityOf(profile);
    shadows.MapResolution = profile.ShadowmapResolution;
    shadows.CascadeCount = profile.CascadeCount;
    shadows.TwoCascadeSplit = profile.Cascade2Split;
    shadows.CascadeBorder = profile.CascadeBorder;
    shadows.Distance = profile.ShadowDistance;
    shadows.DepthBias = profile.DepthBias;
    shadows.NormalBias = profile.NormalBias;
    for (Engine::Light* light : world.Lights()) {
        // Other kinds of light keep their own shadow settings; the shared settings above still
        // change.
        if (light->Type == Engine::LightType::Directional) {
            light->Shadows = LightShadowsOf(profile);
            light->SoftQuality = SoftQualityOf(profile.SoftQuality);
        }
    }
    ApplyContactShadows(world, profile.ContactShadowsEnabled);
}

void ApplyContactShadows(Engine::RenderWorld& world, bool enabled) {
    ContactShadows.Write(world.Globals, enabled);
}

void ApplyCameraAntiAliasing(Engine::Camera& camera, AntiAliasingOption option) {
    switch (option) {
    case AntiAliasingOption::SmaaHigh:
    // The camera does the same for both options. The four samples of the second are set through
    // MsaaSamples in Apply.
    case AntiAliasingOption::Msaa4xSmaaHigh:
        camera.AntiAliasing = Engine::PostAntiAliasing::Smaa;
        camera.Smaa = Engine::SmaaQuality::High;
        break;
    case AntiAliasingOption::Taa:
        camera.AntiAliasing = Engine::PostAntiAliasing::Temporal;
        // The tuning is written together with the mode. Other options leave the camera's earlier
        // temporal values in place.
        camera.Temporal = Temporal;
        break;
    case AntiAliasingOption::Fxaa: camera.AntiAliasing = Engine::PostAntiAliasing::Fxaa; break;
    // Off and the two plain multisampling options end here. The mode has to be cleared, because
    // the camera would otherwise keep the one from the previous option.
    default: camera.AntiAliasing = Engine::PostAntiAliasing::None;
    }
}

} // namespace Tarnwick::Persistence::GraphicsSettings
