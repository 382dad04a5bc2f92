#pragma once

#include "ui/settings/SettingsRows.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

class DropdownPopup;

/// The scrolling rows of one tab. They keep no values: each shows the live settings whenever the page is refreshed.
class SettingsPage : public UiScrollView {
public:
    SettingsPage(const UiSeat& seat, UiFactory& ui, SettingsEditor& editor, DropdownPopup& popup);

    void AddRow(const SettingsRow& row);
    /// Empty rows, for the caller to fill.
    UiNode& AddShell(std::string_view name, float height);
    UiNode& AddRuledShell(std::string_view name, float height);
    void AddRefresher(std::function<void(const SettingsData&)> refresher) {
        _refreshers.push_back(std::move(refresher));
    }

    void Refresh() const;

private:
    void Build(const SectionRow& row);
    void Build(const ToggleRow& row);
    void Build(const SliderRow& row);
    void Build(const DropdownRow& row);
    void Build(const PresetImpactRow& row);
    UiNode& AddLabelledShell(std::string_view label, float labelMaxX);

    UiFactory& _ui;
    SettingsEditor& _editor;
    DropdownPopup& _popup;
    std::vector<std::function<void(const SettingsData&)>> _refreshers;
};

} // namespace Tarnwick::UI
