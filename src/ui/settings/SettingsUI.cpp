/*
 * Opens, closes and rebuilds the modal settings screen around a `SettingsWindow`, and feeds it the
 * gamepad. `Open` begins an edit in the `SettingsEditor`, which APPLY ends with `Accept` and
 * CANCEL with `Revert`; both then go through `Hide`, which tells the host. The editor calls back
 * into the window to redraw its rows. A layout that changed while the screen was hidden leads to a
 * new window at the next `Open`.
 */
#include "ui/settings/SettingsUI.h"

#include "engine/platform/Input.h"
#include "engine/scene/Context.h"
#include "ui/settings/SettingsWindow.h"

namespace Tarnwick::UI {

namespace {

constexpr Color Scrim{0.025f, 0.015f, 0.05f, 0.56f};

} // namespace

// The editor's callback looks up `_window` when it runs, so it also reaches a rebuilt window, but
// it must not run before `BuildWindow` has set the pointer.
SettingsUI::SettingsUI(const UiSeat& seat, UiFactory& ui, const Engine::Context& context,
                       Persistence::SettingsRuntime& settings, Persistence::SkinProgressionRuntime& progression,
                       SettingsHost host)
    : UiImage(seat, host.UseHostArchBackdrop ? Colors::Clear : Scrim), _ui(ui), _context(context),
      _progression(progression), _host(std::move(host)),
      _editor(std::make_unique<SettingsEditor>(settings, [this] { _window->Refresh(); })) {
    SetHitTarget(true);
    SetModal(true);
    BuildWindow();
    SetActive(false);
}

SettingsUI::~SettingsUI() = default;

// The tab index is read first, since `DestroyChildren` takes the old window with it. It is capped
// afterwards because the layouts differ in length: index 5 of the desktop's six tabs becomes 4 on
// mobile.
void SettingsUI::BuildWindow() {
    const int activeTab = _window != nullptr ? _window->ActiveTab() : 0;
    DestroyChildren();
    const SettingsWindowOptions options{
        .Arch = _host.UseHostArchBackdrop ? ArchVisuals::None : ArchVisuals::ArchWithPortrait,
        .OnApply = [this] { ApplyAndClose(); },
        .OnCancel = [this] { CancelAndClose(); },
    };
    _window = &Add<SettingsWindow>("SettingsWindow", Place::Fill(), _ui, _context, *_editor, _progression, options);
    SelectTab(std::min(activeTab, _window->TabCount() - 1), false);
}

void SettingsUI::Open() {
    if (_window->IsBuiltForMobile() != _ui.IsMobileLayout()) {
        BuildWindow();
    }
    _editor->Begin();
    _window->Redeem().Reset();
    MoveToFront();
    SetActive(true);
    SelectTab(_window->ActiveTab(), true);
}

void SettingsUI::Close() {
    if (IsOpen() && !_window->DismissTopLayer()) {
        CancelAndClose();
    }
}

void SettingsUI::ApplyAndClose() {
    _editor->Accept();
    Hide();
}

void SettingsUI::CancelAndClose() {
    _editor->Revert();
    Hide();
}

// The screen is deactivated first, so that the host already finds it closed inside `OnClose`.
void SettingsUI::Hide() {
    SetActive(false);
    _host.OnClose();
}

bool SettingsUI::IsListeningForKeybind() const {
    return _window->IsListeningForKeybind();
}

bool SettingsUI::IsTypingRedeemCode() const {
    return _window->Redeem().IsTyping();
}

void SettingsUI::SelectTab(int index, bool focusFirstControl) {
    _window->SelectTab(index, focusFirstControl);
}

void SettingsUI::SelectRedeemTab() {
    _window->SelectTab(SettingsTabId::Redeem);
}

Core::Redemption::RedeemResult SettingsUI::SubmitRedeemCodeForTest(std::string_view code) {
    return _window->Redeem().TypeAndSubmit(code);
}

void SettingsUI::Update(const UiTime& time) {
    const Engine::Input& input = _context.Input;
    _editor->Tick(time.Delta, input.IsHeld(Engine::MouseButton::Left) || !input.Touches().empty());
    // During a key capture the gamepad is left unread, as a shoulder button would switch tabs and
    // thereby drop the capture.
    if (!IsListeningForKeybind()) {
        ReadGamepad();
    }
}

void SettingsUI::ReadGamepad() {
    using Engine::GamepadButton;
    const Engine::Input& input = _context.Input;
    if (input.WasPressed(GamepadButton::LeftShoulder)) {
        SelectTab(_window->ActiveTab() - 1, true);
    } else if (input.WasPressed(GamepadButton::RightShoulder)) {
        SelectTab(_window->ActiveTab() + 1, true);
    } else if (input.WasPressed(GamepadButton::East)) {
        // Consumed before closing, so that whatever reads the button later in the frame does not
        // act on the same press.
        _context.Input.Consume(GamepadButton::East);
        Close();
    }
}

void SettingsUI::OnDisable() {
    _editor->SaveIfPending();
}

} // namespace Tarnwick::UI
