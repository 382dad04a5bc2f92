#pragma once

#include <optional>

namespace Tarnwick::Core {

enum class UiLayoutMode { Desktop, MobileTouch };

/// The one place that decides which layout the screens use. There is no change signal: screens ask when they refresh.
class UiPlatformProfile {
public:
    explicit UiPlatformProfile(bool isMobilePlatform = false) : _isMobilePlatform(isMobilePlatform) {}

    /// Forces a layout whatever the device and the settings say; empty lifts it.
    void SetOverride(std::optional<UiLayoutMode> mode) { _modeOverride = mode; }
    std::optional<UiLayoutMode> ModeOverride() const { return _modeOverride; }
    /// The player's touch-controls setting.
    void SetTouchControlsEnabled(bool enabled) { _touchControlsEnabled = enabled; }

    UiLayoutMode ResolveMode(bool isMobilePlatform, bool showTouchControls) const {
        return _modeOverride.value_or(isMobilePlatform || showTouchControls ? UiLayoutMode::MobileTouch
                                                                            : UiLayoutMode::Desktop);
    }
    UiLayoutMode CurrentMode() const { return ResolveMode(_isMobilePlatform, _touchControlsEnabled); }
    bool IsMobileLayout() const { return CurrentMode() == UiLayoutMode::MobileTouch; }

private:
    bool _isMobilePlatform;
    bool _touchControlsEnabled = false;
    std::optional<UiLayoutMode> _modeOverride;
};

} // namespace Tarnwick::Core
