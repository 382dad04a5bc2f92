#pragma once

#include "ui/settings/DropdownPopup.h"
#include "ui/settings/KeybindSection.h"
#include "ui/settings/RedeemForm.h"
#include "ui/settings/SettingsTabs.h"

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::UI {

class SettingsFrame;

struct SettingsWindowOptions {
    ArchVisuals Arch = ArchVisuals::ArchWithPortrait;
    OnClick OnApply{};
    OnClick OnCancel{};
};

/// The settings screen as built for one layout: the frame, a page for each tab, and the two layers that can lie over
/// them, a dropdown's list and a key capture.
class SettingsWindow : public UiNode {
public:
    SettingsWindow(const UiSeat& seat, UiFactory& ui, const Engine::Context& context, SettingsEditor& editor,
                   Persistence::SkinProgressionRuntime& progression, const SettingsWindowOptions& options);

    bool IsBuiltForMobile() const { return _isMobile; }
    int TabCount() const { return static_cast<int>(_pages.size()); }
    int ActiveTab() const { return static_cast<int>(_activeTab); }
    /// Wraps at both ends.
    void SelectTab(int index, bool focusFirstControl);
    void SelectTab(SettingsTabId id);
    /// Shows the live settings on the open page. The others catch up when they are selected.
    void Refresh() const;

    /// Ends a key capture, or else closes a dropdown. False when there was neither, now or earlier in this frame.
    bool DismissTopLayer();
    bool IsListeningForKeybind() const;
    RedeemForm& Redeem() { return *_redeem; }

    void OnDisable() override { DropLayers(); }

private:
    void DropLayers();

    bool _isMobile;
    std::span<const SettingsTab> _tabs;
    SettingsFrame& _frame;
    KeyListener& _keyListener;
    DropdownPopup _dropdown;
    std::vector<SettingsPage*> _pages;
    std::optional<KeybindSection> _keybinds;
    std::optional<RedeemForm> _redeem;
    std::size_t _activeTab = 0;
};

} // namespace Tarnwick::UI
