#pragma once

#include "base/Signal.h"
#include "persistence/DisplaySettings.h"
#include "persistence/PlatformGraphicsCapabilities.h"
#include "persistence/PlayerStatsData.h"
#include "persistence/SaveStore.h"
#include "persistence/SettingsData.h"

#include <string>
#include <vector>

namespace Tarnwick::Audio {
class AudioManager;
}

namespace Tarnwick::Engine {
class Scene;
}

namespace Tarnwick::Persistence {

/// Whether applying settings also changes the window's mode and size.
enum class DisplayUpdate {
    Skip,
    IfChanged,
    Force,
};

/// Owns the live settings and statistics, and their files. It puts the settings of the engine and the audio into effect
/// itself; the rest of the game follows `OnSettingsApplied`. Both files are read at construction, and in batch mode
/// neither is ever written.
class SettingsRuntime {
public:
    SettingsRuntime(Engine::Scene& scene, Audio::AudioManager& audio);
    ~SettingsRuntime() { SaveIfPending(); }
    SettingsRuntime(const SettingsRuntime&) = delete;
    SettingsRuntime& operator=(const SettingsRuntime&) = delete;

    /// Always the same object, so a reference may be kept. Edits take effect with the next `ApplyAndSave`.
    SettingsData& Settings() { return _settings; }
    const SettingsData& Settings() const { return _settings; }

    /// Reads the file again, unless the last write failed, and raises `OnSettingsLoaded`. Applies nothing.
    void LoadSettings();
    /// `data`, which may be `Settings()` itself, is clamped and becomes the live record. Cameras, lights and textures
    /// that come later are not reached: a scene calls this once it is built.
    void ApplyAndSave(const SettingsData& data, DisplayUpdate display = DisplayUpdate::IfChanged);
    /// For a value that is still moving: applies the live record, leaving the window alone, and spares the frame the
    /// wait for the disk. The file catches up at `SaveIfPending`, or at the next save, load or destruction.
    void ApplyAndSaveLater();
    void SaveIfPending();
    SettingsData& ResetToDefaults();

    const PlayerStatsData& Stats() const { return _stats; }
    /// Reads the file again, unless the last write failed.
    void LoadStats();
    void RecordRunAndSave(int waveReached, int kills, float durationSeconds);

    void ApplyDisplaySettings(const SettingsData& data, bool force = false) { _display.ApplyWindow(data, force); }
    void ApplyCursor(bool useCustom) { _display.ApplyCursor(useCustom); }
    std::vector<Engine::Resolution> GetAvailableResolutions() const { return _display.GetAvailableResolutions(); }

    GraphicsHardwareProbe GetLiveHardwareProbe() const;
    /// What the live settings come to on this device. The chunk culler takes its cliff shadows from it.
    ShadowQualityProfile ShadowProfile() const;
    /// The keyboard layout that the system was set up with, read once.
    const std::string& LinuxOsLayoutHint() const { return _linuxLayoutHint; }

    /// The touch layout and the ink outlines follow both of these.
    Signal<const SettingsData&> OnSettingsLoaded;
    /// Raised last, in batch mode too, and whether or not the file could be written.
    Signal<const SettingsData&> OnSettingsApplied;

private:
    void Apply(DisplayUpdate display);
    void ApplyGraphics();
    void ApplyAudio();

    Engine::Scene& _scene;
    const Engine::PlatformFacts& _platform;
    Audio::AudioManager& _audio;
    DisplaySettings _display;
    SaveStore _settingsStore;
    SaveStore _statsStore;
    SettingsData _settings;
    PlayerStatsData _stats;
    std::string _linuxLayoutHint;
    bool _isSavePending = false;
};

} // namespace Tarnwick::Persistence
