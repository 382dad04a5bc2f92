/*
 * Holds the live settings and passes them on to the renderer, window, cursor and audio. Applying
 * clamps the record, hands it to those systems and marks it as unsaved; the write follows at once
 * or waits for a later call, and listeners are told at the end. Statistics have their own store
 * and are written after each run.
 */
#include "persistence/SettingsRuntime.h"

#include "audio/AudioManager.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Context.h"
#include "engine/scene/Scene.h"
#include "persistence/GameSavePaths.h"
#include "persistence/GraphicsSettings.h"
#include "persistence/KeyboardLayoutResolver.h"
#include "persistence/QuarnTextureQualityRuntime.h"

#include <utility>

namespace Tarnwick::Persistence {
namespace {

// A read-only store still reads, but ignores writes and leaves a damaged file where it is.
SaveStore OpenStore(const Engine::PlatformFacts& platform, std::string_view fileName) {
    return SaveStore(GameSavePaths::GetSaveFilePath(platform, fileName),
                     platform.IsBatch ? SaveStore::Access::ReadOnly : SaveStore::Access::ReadWrite);
}

} // namespace

// `_platform` must stay declared before the stores and the layout hint, which are built from it.
// Nobody can be listening yet when `LoadSettings` raises its signal here.
SettingsRuntime::SettingsRuntime(Engine::Scene& scene, Audio::AudioManager& audio)
    : _scene(scene), _platform(scene.GetContext().Platform), _audio(audio), _display(scene.GetContext()),
      _settingsStore(OpenStore(_platform, "settings.json")), _statsStore(OpenStore(_platform, "stats.json")),
      _linuxLayoutHint(KeyboardLayoutResolver::ReadLinuxOsLayoutHint(_platform)) {
    LoadSettings();
    LoadStats();
    // The first scene's music starts before that scene applies anything, and a muted game must not blare meanwhile.
    ApplyAudio();
}

void SettingsRuntime::LoadSettings() {
    // Changes still waiting must reach the file first, or the older text would replace them. If
    // that write fails, the record in memory is kept.
    SaveIfPending();
    if (!_settingsStore.HasUnsavedChanges()) {
        _settings = SettingsData::FromJsonOrDefault(_settingsStore.Read(), _platform.IsMobile);
    }
    OnSettingsLoaded.Raise(_settings);
}

void SettingsRuntime::ApplyAndSave(const SettingsData& data, DisplayUpdate display) {
    _settings = data;
    Apply(display);
    SaveIfPending();
    OnSettingsApplied.Raise(_settings);
}

void SettingsRuntime::ApplyAndSaveLater() {
    Apply(DisplayUpdate::Skip);
    OnSettingsApplied.Raise(_settings);
}

void SettingsRuntime::SaveIfPending() {
    // The flag is cleared even if the write then fails; from there on the store's own flag guards
    // the record against a reload.
    if (std::exchange(_isSavePending, false)) {
        _settingsStore.Write(_settings.ToJson());
    }
}

void SettingsRuntime::Apply(DisplayUpdate display) {
    // Comes first, so that the systems below and the file get values in range.
    _settings.Clamp();
    _isSavePending = true;

    ApplyGraphics();
    _display.ApplyFramePacing(_settings);
    if (display != DisplayUpdate::Skip) {
        _display.ApplyWindow(_settings, display == DisplayUpdate::Force);
    }
    _display.ApplyCursor(_settings.UseCustomCursor);
    ApplyAudio();
}

SettingsData& SettingsRuntime::ResetToDefaults() {
    ApplyAndSave(SettingsData::CreateDefault(_platform.IsMobile));
    return _settings;
}

void SettingsRuntime::ApplyGraphics() {
    using namespace QuarnTextureQualityRuntime;
    Engine::RenderWorld& world = _scene.GetContext().Render;
    GraphicsSettings::Apply(world, _settings, GetLiveHardwareProbe());
    // Set after `GraphicsSettings::Apply`, so that the display's scale is the one that stands.
    world.Settings.RenderScale = _display.RenderScale(_settings);

    const bool isAnisotropic = _settings.AnisotropicFiltering;
    // The preset can overrule the switch: `Custom` with `VfxQuality` 1 counts as Low and gets
    // level 1 even with anisotropic filtering on.
    ApplyWorldTextureFiltering(_scene, isAnisotropic,
                               ResolveAnisoLevelForSettings(isAnisotropic, _settings.EffectiveQualityPreset()));
}

void SettingsRuntime::ApplyAudio() {
    // Five plain floats in a fixed order, with the arena's music last: a swap would compile.
    _audio.SetVolumes(_settings.MasterVolume, _settings.MusicVolume, _settings.SfxVolume, _settings.VoiceVolume,
                      _settings.ArenaMusicVolume);
    _audio.SetMuteWhenUnfocused(_settings.MuteWhenUnfocused);
}

void SettingsRuntime::LoadStats() {
    if (!_statsStore.HasUnsavedChanges()) {
        _stats = PlayerStatsData::FromJsonOrDefault(_statsStore.Read());
    }
}

// The whole record is written each time, so a run whose write failed reaches the file with the
// next good one.
void SettingsRuntime::RecordRunAndSave(int waveReached, int kills, float durationSeconds) {
    _stats.RecordRun(waveReached, kills, durationSeconds);
    _statsStore.Write(_stats.ToJson());
}

GraphicsHardwareProbe SettingsRuntime::GetLiveHardwareProbe() const {
    return GraphicsHardwareProbe::CaptureLive(_platform);
}

ShadowQualityProfile SettingsRuntime::ShadowProfile() const {
    return PlatformGraphicsCapabilities::ResolveShadowProfile(_settings.ShadowMode, _settings.EffectiveQualityPreset(),
                                                              GetLiveHardwareProbe());
}

} // namespace Tarnwick::Persistence
