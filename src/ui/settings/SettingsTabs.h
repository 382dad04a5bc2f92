#pragma once

#include "ui/settings/SettingsRows.h"
#include "ui/toolkit/UiArt.h"

#include <span>

namespace Tarnwick::Engine {
class Display;
}

namespace Tarnwick::UI {

enum class SettingsTabId { Display, Graphics, Audio, Controls, Touch, Gameplay, Redeem };

struct SettingsTab {
    SettingsTabId Id;
    /// For naming its nodes.
    std::string_view Name;
    std::string_view Title;
    ArtPath Icon;
};

/// In the order of the rail.
std::span<const SettingsTab> SettingsTabsOf(bool isMobileLayout);

/// What decides which rows and choices are on offer.
struct SettingsOffer {
    const Persistence::SettingsRuntime& Runtime;
    const Engine::Display& Display;
    bool IsMobileLayout;
};

/// The key bindings and the reward-code form are not among them: each follows its tab's rows.
std::vector<SettingsRow> SettingsRowsOf(SettingsTabId tab, const SettingsOffer& offer);

} // namespace Tarnwick::UI
