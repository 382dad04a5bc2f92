/*
 * Decides which tabs the settings screen has in a layout and which rows stand on each, as plain
 * descriptions that bind a label to a `SettingsData` field or to functions on it. `SettingsTabsOf`
 * gives the rail, and `SettingsRowsOf` sends a tab id to the builder of its page. Dropdowns work
 * by position: `Options` names the entries, `Selected` turns the settings into an index and
 * `Choose` turns an index back into settings, so the three must agree on one order. Some rows keep
 * references to the runtime or the display, which must outlive them.
 */
#include "ui/settings/SettingsTabs.h"

#include "persistence/SettingsRuntime.h"
#include "ui/settings/SettingsLabels.h"

#include <algorithm>
#include <array>

namespace Tarnwick::UI {

namespace {

namespace Capabilities = Persistence::PlatformGraphicsCapabilities;
using Persistence::GraphicsHardwareProbe;
using Rows = std::vector<SettingsRow>;
using Names = std::vector<std::string>;

constexpr SettingsTab DisplayTab{SettingsTabId::Display, "Display", "DISPLAY", Art::IconCatDisplay};
constexpr SettingsTab GraphicsTab{SettingsTabId::Graphics, "Graphics", "GRAPHICS", Art::IconCatGraphics};
constexpr SettingsTab AudioTab{SettingsTabId::Audio, "Audio", "AUDIO", Art::IconCatAudio};
constexpr SettingsTab ControlsTab{SettingsTabId::Controls, "Controls", "CONTROLS", Art::IconCatControls};
constexpr SettingsTab TouchTab{SettingsTabId::Touch, "Touch", "TOUCH", Art::IconCatTouch};
constexpr SettingsTab GameplayTab{SettingsTabId::Gameplay, "Gameplay", "GAMEPLAY", Art::IconCatGameplay};
constexpr SettingsTab RedeemTab{SettingsTabId::Redeem, "Redeem", "REDEEM", Art::IconCatRedeem};

// A position here is the tab's index on the rail, so an index means something only together with
// its layout: Graphics is 1 on the desktop and 0 on mobile. Mobile has no Display tab, and so no
// rows for resolution, VSync or frame rate.
constexpr std::array DesktopTabs{DisplayTab, GraphicsTab, AudioTab, ControlsTab, GameplayTab, RedeemTab};
constexpr std::array MobileTabs{GraphicsTab, AudioTab, TouchTab, GameplayTab, RedeemTab};

constexpr EditEffect Knob = EditEffect::GraphicsKnob;
// 0 stands for no limit. It must stay last, because `FrameRateRow` falls back to the last entry
// for a rate that is not listed.
constexpr std::array FrameRateChoices{30, 60, 120, 0};

constexpr ToggleRow CursorRow{
    .Label = "Custom Bronze Cursor", .Field = &SettingsData::UseCustomCursor, .ShowsCursor = true};
constexpr SliderRow ScreenShakeRow{"Screen Shake", &SettingsData::ScreenShake};

// Wraps an unchanging list as the callable that `Options` takes. The callable owns the names and
// returns a copy on each call, so it outlasts the builder's locals.
auto Fixed(Names names) {
    return [names = std::move(names)] { return names; };
}

// Asks for the names once, while the row is built, and keeps them in the order of the choices,
// which `Choose` indexes.
auto NamesOf(const auto& choices, auto nameOf) {
    Names names;
    for (const auto& choice : choices) {
        names.emplace_back(nameOf(choice));
    }
    return Fixed(std::move(names));
}

// Position of the first match, or else `fallback`: among the frame rates 60 gives 1, while 144 is
// missing and gives whatever the caller passed.
int IndexOr(const auto& choices, auto value, int fallback) {
    const auto found = std::ranges::find(choices, value);
    return found != choices.end() ? static_cast<int>(found - choices.begin()) : fallback;
}

/// A dropdown whose field is the index of the option. A value beyond the list shows as the nearest end of it.
template <typename T>
DropdownRow IndexRow(std::string_view label, T SettingsData::*field, Names names, EditEffect effect) {
    // `last` has to be read before `names` is moved into `Options` below. With four names it is 3,
    // so a stored 7 shows as the fourth. The list needs at least one name, since `last` would
    // otherwise be -1 and the bounds of the clamp would cross.
    const auto selected = [field, last = static_cast<int>(names.size()) - 1](const SettingsData& data) {
        return std::clamp(static_cast<int>(data.*field), 0, last);
    };
    return {.Label = label,
            .Options = Fixed(std::move(names)),
            .Selected = selected,
            .Choose = [field](SettingsData& data, int index) { data.*field = static_cast<T>(index); },
            .Effect = effect};
}

DropdownRow ResolutionRow(const SettingsOffer& offer) {
    const std::vector<Engine::Resolution> sizes = offer.Runtime.GetAvailableResolutions();
    // A stored width or height of 0 or less stands for the display's own, each judged separately.
    // `display` refers to the display itself and not to `offer`, which may be gone by the time
    // this runs.
    const auto selected = [sizes, &display = offer.Display](const SettingsData& data) {
        return SettingsLabels::FindClosestResolutionIndex(
            sizes, {data.ResolutionWidth > 0 ? data.ResolutionWidth : display.Width(),
                    data.ResolutionHeight > 0 ? data.ResolutionHeight : display.Height()});
    };
    // The index counts in the list as it was when the row was built. Each closure has its own
    // copy, so names and sizes stay in step.
    const auto choose = [sizes](SettingsData& data, std::size_t index) {
        data.ResolutionWidth = sizes[index].Width;
        data.ResolutionHeight = sizes[index].Height;
    };
    return {.Label = "Resolution",
            .Options = NamesOf(sizes, SettingsLabels::ResolutionLabel),
            .Selected = selected,
            .Choose = choose,
            .Effect = EditEffect::WaitsForApply};
}

DropdownRow FrameRateRow() {
    constexpr int Unlimited = FrameRateChoices.size() - 1;
    // A rate outside the list, say 144, selects index 3, the unlimited entry, while the caption is
    // made from the stored number itself.
    return {.Label = "Frame Rate Limit",
            .Options = NamesOf(FrameRateChoices, SettingsLabels::FpsName),
            .Selected = [](const SettingsData& data) { return IndexOr(FrameRateChoices, data.TargetFps, Unlimited); },
            .Choose = [](SettingsData& data, std::size_t index) { data.TargetFps = FrameRateChoices[index]; },
            .Caption = [](const SettingsData& data) { return SettingsLabels::FpsName(data.TargetFps); }};
}

DropdownRow QualityPresetRow(const SettingsOffer& offer, const GraphicsHardwareProbe& probe) {
    DropdownRow row{.Label = "Quality Preset",
                    .Options = Fixed({"Toaster", "Low", "Medium", "High", "Ultra"}),
                    .Selected = &SettingsData::QualityPreset,
                    .Choose = &SettingsData::ApplyQualityPreset};
    // Both must hold: a mobile layout on hardware that does not report itself as mobile keeps the
    // five general presets. The Android names must follow the order of `AndroidQualityTier`, as
    // the index is cast to it.
    if (offer.IsMobileLayout && probe.IsMobile) {
        row.Options = Fixed({"Android Low", "Android Medium", "Android High"});
        // The device may have changed its mind about what it can do since the page was built.
        row.Choose = [&runtime = offer.Runtime](SettingsData& data, int tier) {
            Capabilities::ApplyAndroidPreset(data, static_cast<Persistence::AndroidQualityTier>(tier),
                                             runtime.GetLiveHardwareProbe());
        };
    }
    return row;
}

DropdownRow AntiAliasingRow(const GraphicsHardwareProbe& probe) {
    const std::vector options = Capabilities::GetSupportedAntiAliasingOptions(probe);
    // The stored option is fitted to the hardware first, and one that is still not in the list
    // shows as entry 0. This changes only what is shown; the setting itself stays until the player
    // chooses.
    const auto selected = [options, probe](const SettingsData& data) {
        return IndexOr(options, Capabilities::SanitizeAntiAliasingOption(data.GetAntiAliasingOption(), probe), 0);
    };
    return {.Label = "Anti-Aliasing",
            .Options = NamesOf(options, Capabilities::GetDisplayLabel),
            .Selected = selected,
            .Choose = [options](SettingsData& data, std::size_t index) { data.SetAntiAliasingOption(options[index]); },
            .Effect = Knob};
}

Rows DisplayRows(const SettingsOffer& offer) {
    return {
        SectionRow{"DISPLAY"},
        IndexRow("Screen Mode", &SettingsData::FullscreenMode, {"Fullscreen", "Borderless", "Windowed"},
                 EditEffect::WaitsForApply),
        ResolutionRow(offer),
        ToggleRow{"VSync", &SettingsData::VSync},
        FrameRateRow(),
        SectionRow{"CURSOR"},
        CursorRow,
    };
}

Rows GraphicsRows(const SettingsOffer& offer) {
    // One probe serves the whole page, so the preset names and the anti-aliasing options rest on
    // the same reading.
    const GraphicsHardwareProbe probe = offer.Runtime.GetLiveHardwareProbe();
    return {
        SectionRow{"QUALITY & TEXTURES"},
        QualityPresetRow(offer, probe),
        PresetImpactRow{},
        IndexRow("3D Texture Resolution", &SettingsData::TextureQuality, {"Quarter (Toaster)", "Half", "Full"}, Knob),
        ToggleRow{"Anisotropic Filtering", &SettingsData::AnisotropicFiltering, Knob},
        SliderRow{.Label = "Resolution Scale",
                  .Field = &SettingsData::ResolutionScale,
                  .Min = 0.5f,
                  .StepsPerUnit = 20.0f,
                  .Effect = Knob},
        SectionRow{"LIGHTING & VFX"},
        IndexRow("Shadows", &SettingsData::ShadowMode, {"Off", "Low", "Medium", "High"}, Knob),
        IndexRow("VFX & Particles", &SettingsData::VfxQuality, {"Minimal", "Low", "Medium", "High"}, Knob),
        ToggleRow{"Post-Processing & Bloom", &SettingsData::PostProcessing, Knob},
        AntiAliasingRow(probe),
        ToggleRow{"Foliage Wind Sway", &SettingsData::EnvironmentFoliageAnim, Knob},
        ToggleRow{"Character Inking", &SettingsData::CharacterInking, Knob},
    };
}

Rows AudioRows(const SettingsOffer& offer) {
    Rows rows{
        SectionRow{"AUDIO MIX"},
        SliderRow{"Master Volume", &SettingsData::MasterVolume},
        SliderRow{"Menu Music Volume", &SettingsData::MusicVolume},
        SliderRow{"In-Game Music Volume", &SettingsData::ArenaMusicVolume},
        SliderRow{"SFX Volume", &SettingsData::SfxVolume},
        SliderRow{"Zarn Voice Volume", &SettingsData::VoiceVolume},
    };
    // The title goes in together with its only row, so that mobile is not left with an empty
    // section.
    if (!offer.IsMobileLayout) {
        rows.emplace_back(SectionRow{"FOCUS BEHAVIOR"});
        rows.emplace_back(ToggleRow{"Mute Audio When Unfocused", &SettingsData::MuteWhenUnfocused});
    }
    return rows;
}

Rows ControlsRows() {
    return {
        SectionRow{"CAMERA & FEEL"},
        SliderRow{"Camera Look-Ahead", &SettingsData::CameraLookAhead},
        ToggleRow{"Mouse Wheel Zoom", &SettingsData::CameraZoomEnabled},
        ScreenShakeRow,
        CursorRow,
    };
}

Rows TouchRows() {
    return {
        SectionRow{"TOUCH ERGONOMICS"},
        ToggleRow{"On-Screen Touch HUD", &SettingsData::ShowTouchControls},
        IndexRow("Left Thumbstick Mode", &SettingsData::FloatingJoystick, {"Fixed", "Floating"}, EditEffect::Immediate),
        SliderRow{"Touch Controls Scale", &SettingsData::TouchHudScale, 0.75f, 1.35f},
        SliderRow{"Touch Button Opacity", &SettingsData::TouchButtonOpacity, 0.5f, 1.0f},
        ToggleRow{"Smart Auto-Aim Assist", &SettingsData::TouchAutoAimAssist},
        ScreenShakeRow,
    };
}

Rows GameplayRows() {
    return {
        SectionRow{"GAMEPLAY & HUD"},
        ToggleRow{"Floating Damage Numbers", &SettingsData::ShowDamageNumbers},
        ToggleRow{"Quarnmoor Minimap", &SettingsData::ShowMinimap},
        SliderRow{"HUD Scale", &SettingsData::HudScale, 0.85f, 1.15f},
        ToggleRow{"FPS & Performance Overlay", &SettingsData::ShowPerfHud},
    };
}

} // namespace

std::span<const SettingsTab> SettingsTabsOf(bool isMobileLayout) {
    // The arrays differ in length and therefore in type, so one side has to name the span for the
    // conditional to compile. Both arrays have static storage, which keeps the span valid.
    return isMobileLayout ? std::span<const SettingsTab>(MobileTabs) : DesktopTabs;
}

std::vector<SettingsRow> SettingsRowsOf(SettingsTabId tab, const SettingsOffer& offer) {
    // There is no `default`, so that a compiler can warn about a tab that is left out. Redeem has
    // no rows and ends at the empty list.
    switch (tab) {
    case SettingsTabId::Display: return DisplayRows(offer);
    case SettingsTabId::Graphics: return GraphicsRows(offer);
    case SettingsTabId::Audio: return AudioRows(offer);
    case SettingsTabId::Controls: return ControlsRows();
    case SettingsTabId::Touch: return TouchRows();
    case SettingsTabId::Gameplay: return GameplayRows();
    case SettingsTabId::Redeem: break;
    }
    return {};
}

} // namespace Tarnwick::UI
