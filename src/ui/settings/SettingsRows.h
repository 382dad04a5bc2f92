#pragma once

#include "ui/settings/SettingsEditor.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

// What the rows of a settings page show and edit. `SettingsPage` turns them into widgets.
namespace Tarnwick::UI {

using Persistence::SettingsData;

struct SectionRow {
    std::string_view Title;
};

struct ToggleRow {
    std::string_view Label;
    bool SettingsData::*Field;
    EditEffect Effect = EditEffect::Immediate;
    bool ShowsCursor = false;
};

struct SliderRow {
    std::string_view Label;
    float SettingsData::*Field;
    float Min = 0.0f;
    float Max = 1.0f;
    /// The value snaps to multiples of one over this; 0 for none.
    float StepsPerUnit = 0.0f;
    EditEffect Effect = EditEffect::Immediate;
};

struct DropdownRow {
    std::string_view Label;
    /// Asked each time the list opens.
    std::function<std::vector<std::string>()> Options;
    /// An index outside the list marks nothing.
    std::function<int(const SettingsData&)> Selected;
    std::function<void(SettingsData&, int index)> Choose;
    /// What the pill says. Without it, the selected option, or "Custom" when there is none.
    std::function<std::string(const SettingsData&)> Caption{};
    EditEffect Effect = EditEffect::Immediate;
};

/// The line that says what the quality preset does.
struct PresetImpactRow {};

using SettingsRow = std::variant<SectionRow, ToggleRow, SliderRow, DropdownRow, PresetImpactRow>;

} // namespace Tarnwick::UI
