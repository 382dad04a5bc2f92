#pragma once

#include "ui/toolkit/UiFactory.h"

#include <memory>

namespace Tarnwick::Core::Redemption {
struct RedeemResult;
}

namespace Tarnwick::Engine {
struct Context;
}

namespace Tarnwick::Persistence {
class SettingsRuntime;
class SkinProgressionRuntime;
} // namespace Tarnwick::Persistence

namespace Tarnwick::UI {

class SettingsEditor;
class SettingsWindow;

/// What differs between the scenes that show the settings.
struct SettingsHost {
    /// After the screen has closed, by APPLY or by CANCEL.
    OnClick OnClose{};
    /// The host draws the arch already, and the screen only lays itself into it.
    bool UseHostArchBackdrop = false;
};

/// The modal settings screen, to be stretched over the canvas. It starts hidden. Rows take effect as they change, apart
/// from the screen mode and the resolution, which wait for APPLY; CANCEL goes back to what `Open` found.
class SettingsUI : public UiImage {
public:
    SettingsUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context,
               Persistence::SettingsRuntime& settings, Persistence::SkinProgressionRuntime& progression,
               SettingsHost host = {});
    ~SettingsUI() override;

    bool IsOpen() const { return IsActive(); }
    void Open();
    /// The back action: ends a key capture, else closes a dropdown, else cancels the screen. The screen hears the
    /// gamepad's B itself, but Escape only through its host.
    void Close();

    /// Both also hold for the rest of the frame in which Escape ended them, so that it closes nothing else.
    bool IsListeningForKeybind() const;
    bool IsTypingRedeemCode() const;

    /// By position on the rail, wrapping at both ends.
    void SelectTab(int index, bool focusFirstControl);
    void SelectRedeemTab();
    /// Types the code into the field and presses REDEEM.
    Core::Redemption::RedeemResult SubmitRedeemCodeForTest(std::string_view code);

    void Update(const UiTime& time) override;
    void OnDisable() override;

private:
    void BuildWindow();
    void ReadGamepad();
    void ApplyAndClose();
    void CancelAndClose();
    void Hide();

    UiFactory& _ui;
    const Engine::Context& _context;
    Persistence::SkinProgressionRuntime& _progression;
    SettingsHost _host;
    std::unique_ptr<SettingsEditor> _editor;
    SettingsWindow* _window = nullptr;
};

} // namespace Tarnwick::UI
