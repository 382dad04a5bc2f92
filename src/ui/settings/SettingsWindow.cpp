/*
 * Builds the frame, one page per tab and the layers above them, and keeps exactly one page active.
 * Each page is filled from `SettingsRowsOf`, and its position in `_pages` matches the tab's
 * position in `_tabs`, so one index serves the rail and the pages alike. Switching tabs, restoring
 * defaults and disabling the window all drop an open list or key capture first. The layout is
 * fixed at construction; another one needs a new window.
 */
#include "ui/settings/SettingsWindow.h"

#include "engine/scene/Context.h"
#include "ui/settings/KeyListener.h"
#include "ui/settings/SettingsFrame.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

SettingsWindow::SettingsWindow(const UiSeat& seat, UiFactory& ui, const Engine::Context& context,
                               SettingsEditor& editor, Persistence::SkinProgressionRuntime& progression,
                               const SettingsWindowOptions& options)
    : UiNode(seat), _isMobile(ui.IsMobileLayout()), _tabs(SettingsTabsOf(_isMobile)),
      _frame(Add<SettingsFrame>("SettingsFrame", Place::Fill(), ui, _tabs, options.Arch,
                                SettingsFrameActions{.OnTab = [this](int index) { SelectTab(index, false); },
                                                     .OnRestoreDefaults =
                                                         [this, &editor] {
                                                             // The layers go first, so that no open list or key
                                                             // capture is left lying over rows whose values
                                                             // change beneath it.
                                                             DropLayers();
                                                             editor.RestoreDefaults();
                                                         },
                                                     .OnApply = options.OnApply,
                                                     .OnCancel = options.OnCancel})),
      _keyListener(Add<KeyListener>("KeyListener", Place::Fill(), ui.Sounds(), context.Time)),
      _dropdown(*this, ui, context.Time, _isMobile) {
    const SettingsOffer offer{editor.Runtime(), context.Display, _isMobile};
    for (const SettingsTab& tab : _tabs) {
        auto& page = _frame.GlassPane().Add<SettingsPage>(fmt::format("Page_{}", tab.Name),
                                                          Place::Fill({36, 30}, {-24, -30}), ui, editor, _dropdown);
        for (const SettingsRow& row : SettingsRowsOf(tab.Id, offer)) {
            page.AddRow(row);
        }
        // These come after the rows so that they follow them on the page. Mobile has no Controls
        // tab and leaves `_keybinds` empty. Redeem is in both layouts, so `_redeem` is set once
        // the constructor ends, which `Redeem()` relies on.
        if (tab.Id == SettingsTabId::Controls) {
            _keybinds.emplace(page, ui, editor, _keyListener);
        } else if (tab.Id == SettingsTabId::Redeem) {
            _redeem.emplace(page, ui, context.Time, progression);
        }
        _pages.push_back(&page);
    }
}

void SettingsWindow::SelectTab(int index, bool focusFirstControl) {
    DropLayers();
    // Adding the count brings a negative remainder back into range: with six tabs, -1 becomes (6 -
    // 1) % 6 = 5, and 6 becomes 0.
    _activeTab = static_cast<std::size_t>((TabCount() + index % TabCount()) % TabCount());
    _frame.ShowActiveTab(_activeTab);
    SettingsPage& active = *_pages[_activeTab];
    for (SettingsPage* page : _pages) {
        page->SetActive(page == &active);
    }
    // `Refresh` reaches only the open page, so this one may have missed changes while it was
    // hidden.
    active.Refresh();
    active.SetScrollPosition(1.0f);
    if (focusFirstControl) {
        SelectFirstInteractable(active);
    }
}

void SettingsWindow::SelectTab(SettingsTabId id) {
    // A tab that the layout lacks, such as Touch on the desktop, leaves the selection as it is.
    if (const auto tab = std::ranges::find(_tabs, id, &SettingsTab::Id); tab != _tabs.end()) {
        SelectTab(static_cast<int>(tab - _tabs.begin()), false);
    }
}

void SettingsWindow::Refresh() const {
    _pages[_activeTab]->Refresh();
}

bool SettingsWindow::DismissTopLayer() {
    if (IsListeningForKeybind()) {
        _keyListener.Cancel();
        return true;
    }
    _dropdown.CloseAndRefocus();
    return _dropdown.ClosedThisFrame();
}

bool SettingsWindow::IsListeningForKeybind() const {
    return _keyListener.IsListening() || _keyListener.CancelledThisFrame();
}

void SettingsWindow::DropLayers() {
    _keyListener.Abandon();
    _dropdown.Close();
}

} // namespace Tarnwick::UI
