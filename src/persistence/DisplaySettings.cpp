/*
 * Turns saved display settings into requests to the display, and answers which resolutions and
 * render scale apply. ApplyWindow settles the wanted size, ChooseWindow fits it to platform and
 * mode, and the result is remembered to skip repeats. ChooseWindow drops a smaller size for full
 * screen on Linux and RenderScale makes up for it, so a change to that case in one needs the same
 * change in the other.
 */
#include "persistence/DisplaySettings.h"

#include "base/Log.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Image.h"
#include "engine/scene/Context.h"
#include "persistence/SettingsData.h"

#include <algorithm>
#include <array>

namespace Tarnwick::Persistence {
namespace {

using Engine::Resolution;
using Engine::WindowMode;

constexpr std::string_view CursorResourcePath = "UI/Cursor_BronzeNormal";
constexpr int NoFrameRateLimit = -1;

constexpr Resolution SmallestWindow{640, 480};
constexpr Resolution SmallestListed{800, 600};
constexpr Resolution AssumedNativeSize{1920, 1080};
constexpr auto CommonResolutions = std::to_array<Resolution>({
    {3840, 2160},
    {2560, 1440},
    {2560, 1080},
    {1920, 1200},
    {1920, 1080},
    {1600, 900},
    {1366, 768},
    {1280, 960},
    {1280, 720},
});

// Applied to the height ratio before the player's own scale is multiplied in; the limit below
// applies to the product.
constexpr float SmallestResolutionShare = 0.45f;
constexpr float SmallestRenderScale = 0.4f;

bool IsAtLeast(Resolution size, Resolution smallest) {
    return size.Width >= smallest.Width && size.Height >= smallest.Height;
}

std::string_view ModeName(WindowMode mode) {
    switch (mode) {
    case WindowMode::Windowed: return "Windowed";
    case WindowMode::Borderless: return "Borderless";
    default: return "Exclusive";
    }
}

} // namespace

void DisplaySettings::ApplyFramePacing(const SettingsData& data) {
    // The frame limit gives way to vertical sync. In a batch run with VSync on and TargetFps 30,
    // sync is forced off and the limit of 30 takes effect; a TargetFps of 0 or less means no
    // limit.
    const bool vSync = data.VSync && HasOwnWindow();
    _context.Display.SetVSync(vSync);
    _context.Display.SetFrameRateLimit(!vSync && data.TargetFps > 0 ? data.TargetFps : NoFrameRateLimit);
}

void DisplaySettings::ApplyWindow(const SettingsData& data, bool force) {
    if (!HasOwnWindow()) {
        return;
    }
    const Resolution native = UsableNativeSize();
    // Width and height fall back to the native size separately, so a record with one of them at 0
    // still gives a full size.
    const Resolution requested{
        data.ResolutionWidth > 0 ? data.ResolutionWidth : native.Width,
        data.ResolutionHeight > 0 ? data.ResolutionHeight : native.Height,
    };
    const WindowRequest target = ChooseWindow(data.FullscreenMode, requested);
    const WindowRequest current{_context.Display.Size(), _context.Display.Mode()};
    // _lastRequest starts empty, so the first call goes through even if the window already fits. A
    // size that the display replaced with its nearest differs from the current one, and is asked
    // for again.
    if (!force && target == current && target == _lastRequest) {
        return;
    }
    _lastRequest = target;
    Log::Info("[SettingsRuntime] ApplyDisplay: {}x{} mode={} (req={}x{} fsMode={}, current={}x{} {}, force={})",
              target.Size.Width, target.Size.Height, ModeName(target.Mode), requested.Width, requested.Height,
              data.FullscreenMode, current.Size.Width, current.Size.Height, ModeName(current.Mode), force);
    _context.Display.SetResolution(target.Size, target.Mode);
}

DisplaySettings::WindowRequest DisplaySettings::ChooseWindow(int screenMode, Resolution requested) const {
    const Resolution native = UsableNativeSize();
    if (screenMode == ScreenModes::Windowed) {
        // std::clamp needs its lower bound at or below the upper one, which UsableNativeSize
        // guarantees. A 5000x300 request on a 1920x1080 screen becomes 1920x480.
        const Resolution size{
            std::clamp(requested.Width, SmallestWindow.Width, native.Width),
            std::clamp(requested.Height, SmallestWindow.Height, native.Height),
        };
        return {size, WindowMode::Windowed};
    }
    if (IsLinuxDesktop() || screenMode == ScreenModes::Borderless || requested == native) {
        return {native, WindowMode::Borderless};
    }
    // For a size that the screen lacks, the display takes the nearest it has.
    return {requested, WindowMode::Exclusive};
}

void DisplaySettings::ApplyCursor(bool useCustom) {
    if (!HasOwnWindow()) {
        return;
    }
    // Loaded on first use and then kept, so switching back and forth does not load it again.
    if (useCustom && !_cursor) {
        _cursor = _context.Assets.Load<Engine::Image>(CursorResourcePath);
    }
    _context.Display.SetCursor(useCustom ? _cursor : nullptr);
}

float DisplaySettings::RenderScale(const SettingsData& data) const {
    const int nativeHeight = _context.Display.NativeSize().Height;
    const bool asksForLess =
        data.ResolutionWidth > 0 && data.ResolutionHeight > 0 && data.ResolutionHeight < nativeHeight;
    // A window takes the requested size itself, so it needs no extra scaling. The height check
    // also keeps a zero native height out of the division below.
    if (!IsLinuxDesktop() || data.FullscreenMode == ScreenModes::Windowed || nativeHeight < SmallestWindow.Height ||
        !asksForLess) {
        return data.ResolutionScale;
    }
    const float share = static_cast<float>(data.ResolutionHeight) / static_cast<float>(nativeHeight);
    // On a 2160 high screen, 1080 gives a share of 0.5. 720 gives 0.33, which is raised to 0.45;
    // with a ResolutionScale of 0.8 that makes 0.36, raised again to 0.4.
    return std::clamp(std::max(share, SmallestResolutionShare) * data.ResolutionScale, SmallestRenderScale, 1.0f);
}

std::vector<Resolution> DisplaySettings::GetAvailableResolutions() const {
    std::vector<Resolution> sizes = _context.Display.Resolutions();
    sizes.push_back(_context.Display.NativeSize());
    std::erase_if(sizes, [](Resolution size) { return !IsAtLeast(size, SmallestListed); });
    // This list is returned unsorted, so CommonResolutions itself has to run from largest to
    // smallest.
    if (sizes.empty() || _context.Platform.IsBatch) {
        return {CommonResolutions.begin(), CommonResolutions.end()};
    }
    std::ranges::sort(sizes, std::greater());
    // unique drops equal neighbours only, so it relies on the sort. The native size was added by
    // hand and may be listed already.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool DisplaySettings::HasOwnWindow() const {
    return !_context.Platform.IsMobile && !_context.Platform.IsBatch;
}

bool DisplaySettings::IsLinuxDesktop() const {
    return _context.Platform.Kind == Engine::PlatformKind::Linux && !_context.Platform.IsMobile;
}

// A reported size below the smallest window in either direction is not believed, and 1920x1080
// stands in for it.
Resolution DisplaySettings::UsableNativeSize() const {
    const Resolution native = _context.Display.NativeSize();
    return IsAtLeast(native, SmallestWindow) ? native : AssumedNativeSize;
}

} // namespace Tarnwick::Persistence
