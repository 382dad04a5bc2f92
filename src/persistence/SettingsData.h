#pragma once

#include "base/Record.h"
#include "persistence/AntiAliasingOption.h"
#include "persistence/KeybindProfile.h"

#include <string>
#include <string_view>

namespace Tarnwick::Persistence {

/// The values of `SettingsData::QualityPreset`.
namespace QualityPresets {
inline constexpr int Toaster = 0;
inline constexpr int Low = 1;
inline constexpr int Medium = 2;
inline constexpr int High = 3;
inline constexpr int Ultra = 4;
inline constexpr int Custom = 5;
} // namespace QualityPresets

/// The values of `SettingsData::FullscreenMode`.
namespace ScreenModes {
inline constexpr int Fullscreen = 0;
inline constexpr int Borderless = 1;
inline constexpr int Windowed = 2;
} // namespace ScreenModes

/// The settings that a quality preset or a phone tier decides.
struct GraphicsChoices {
    int TextureQuality;
    bool AnisotropicFiltering;
    int ShadowMode;
    int VfxQuality;
    bool PostProcessing;
    AntiAliasingOption AntiAliasing;
    float ResolutionScale;
    bool FoliageAndInking;
};

/// The player's whole configuration. The fields are the keys of the file, in its order; ranges are those of `Clamp`.
struct SettingsData {
    static constexpr float DefaultArenaMusicVolume = 0.25f;

    int QualityPreset = QualityPresets::High;
    float ResolutionScale = 1.0f; ///< of the 3D picture, 0.5 to 1
    int ShadowMode = 3;           ///< 0 off, 1 hard, 2 and 3 soft
    int TargetFps = 60;           ///< 0 is unlimited
    float ScreenShake = 1.0f;     ///< 0 to 1
    bool ShowDamageNumbers = true;
    int TextureQuality = 2; ///< 0 quarter, 1 half, 2 full size
    bool AnisotropicFiltering = true;
    int VfxQuality = 3; ///< 0 to 3
    bool PostProcessing = true;
    int AntiAliasingMsaa = 2; ///< what older builds read; `SetAntiAliasingOption` keeps it in step
    int AntiAliasingMode = 3; ///< an `AntiAliasingOption`
    bool EnvironmentFoliageAnim = true;
    bool CharacterInking = true;
    int FullscreenMode = ScreenModes::Fullscreen;
    int ResolutionWidth = 0; ///< 0 is the display's own
    int ResolutionHeight = 0;
    bool VSync = false;
    bool UseCustomCursor = true;
    float MasterVolume = 0.85f; ///< volumes are 0 to 1
    float MusicVolume = 0.65f;  ///< in the menu
    float ArenaMusicVolume = DefaultArenaMusicVolume;
    float SfxVolume = 0.88f;
    float VoiceVolume = 0.92f;
    bool MuteWhenUnfocused = false;
    float CameraLookAhead = 1.0f; ///< 0 to 1
    bool CameraZoomEnabled = true;
    int KeyboardLayoutMode = 0; ///< a `KeyboardLayoutPreset`
    KeybindList Keybinds = KeybindProfile::CreateDefaults();
    bool ShowTouchControls = false; ///< also chooses the touch layout of the interface
    bool FloatingJoystick = true;
    float TouchHudScale = 1.0f;       ///< 0.75 to 1.35
    float TouchButtonOpacity = 0.88f; ///< 0.5 to 1
    bool TouchAutoAimAssist = true;
    bool ShowMinimap = true;
    bool ShowPerfHud = false;
    float HudScale = 1.0f; ///< 0.85 to 1.15

    void Fields(auto& field) {
        TARNWICK_FIELDS(field, QualityPreset, ResolutionScale, ShadowMode, TargetFps, ScreenShake, ShowDamageNumbers,
                        TextureQuality, AnisotropicFiltering, VfxQuality, PostProcessing, AntiAliasingMsaa,
                        AntiAliasingMode, EnvironmentFoliageAnim, CharacterInking, FullscreenMode, ResolutionWidth,
                        ResolutionHeight, VSync, UseCustomCursor, MasterVolume, MusicVolume, ArenaMusicVolume,
                        SfxVolume, VoiceVolume, MuteWhenUnfocused, CameraLookAhead, CameraZoomEnabled,
                        KeyboardLayoutMode, Keybinds, ShowTouchControls, FloatingJoystick, TouchHudScale,
                        TouchButtonOpacity, TouchAutoAimAssist, ShowMinimap, ShowPerfHud, HudScale);
    }
    bool operator==(const SettingsData&) const = default;

    static SettingsData CreateDefault(bool isMobile);
    /// Migrated and clamped. Any text that is no JSON object gives the platform's defaults.
    static SettingsData FromJsonOrDefault(std::string_view json, bool isMobile);
    std::string ToJson() const;

    /// Brings every field into its range and repairs the key bindings.
    void Clamp();

    /// `Custom` keeps the present choices.
    void ApplyQualityPreset(int preset);
    void ApplyGraphicsChoices(const GraphicsChoices& choices);
    /// The preset that the present choices amount to, or `Custom`.
    int DetectQualityPreset() const;
    /// The preset whose cost to go by: for `Custom`, the one with the same effect quality.
    int EffectiveQualityPreset() const;

    AntiAliasingOption GetAntiAliasingOption() const;
    void SetAntiAliasingOption(AntiAliasingOption option);
};

} // namespace Tarnwick::Persistence
