#pragma once

#include "engine/platform/Display.h"

#include <optional>
#include <vector>

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::Persistence {

struct SettingsData;

/// Puts the settings that concern the window system into effect. Phones and batch runs have no window of their own,
/// and take only the frame rate.
class DisplaySettings {
public:
    explicit DisplaySettings(const Engine::Context& context) : _context(context) {}

    void ApplyFramePacing(const SettingsData& data);
    /// Does not ask again for what it last asked for and got, unless forced.
    void ApplyWindow(const SettingsData& data, bool force);
    void ApplyCursor(bool useCustom);

    /// Full screen on Linux is always at the native size, so there a lower resolution lowers this instead.
    float RenderScale(const SettingsData& data) const;
    /// Largest first, and never empty.
    std::vector<Engine::Resolution> GetAvailableResolutions() const;

private:
    struct WindowRequest {
        Engine::Resolution Size;
        Engine::WindowMode Mode;

        bool operator==(const WindowRequest&) const = default;
    };

    bool HasOwnWindow() const;
    bool IsLinuxDesktop() const;
    Engine::Resolution UsableNativeSize() const;
    WindowRequest ChooseWindow(int screenMode, Engine::Resolution requested) const;

    const Engine::Context& _context;
    std::optional<WindowRequest> _lastRequest;
    std::shared_ptr<const Engine::Image> _cursor;
};

} // namespace Tarnwick::Persistence
