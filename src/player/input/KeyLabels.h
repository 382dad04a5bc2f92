#pragma once

#include "engine/platform/Key.h"
#include "persistence/KeyboardLayoutResolver.h"

#include <string>
#include <string_view>

namespace Tarnwick::Engine {
class Input;
}

namespace Tarnwick::Persistence {
struct SettingsData;
}

namespace Tarnwick::Player {

/// Words bindings as the player's own keyboard prints them. It allocates: ask when a label changes, not every frame.
class KeyLabels {
public:
    /// The hint is `SettingsRuntime::LinuxOsLayoutHint`.
    KeyLabels(const Engine::Input& input, std::string_view osLayoutHint) : _input(input), _osLayoutHint(osLayoutHint) {}

    Persistence::KeyboardLayoutPreset DetectNativeKeyboardLayout() const;
    /// The layout chosen in the settings, else the detected one.
    Persistence::KeyboardLayoutPreset ResolveEffectiveLayout(const Persistence::SettingsData& settings) const;
    std::string FormatBindingToken(std::string_view token, const Persistence::SettingsData& settings,
                                   bool compactHud = false) const;

private:
    std::string KeyCap(Engine::Key key) const;

    const Engine::Input& _input;
    std::string _osLayoutHint;
};

} // namespace Tarnwick::Player
