#pragma once

#include "ui/hud/GameplayHUD.h"
#include "ui/hud/PerfHudOverlay.h"
#include "ui/screens/BoonSelectionUI.h"
#include "ui/screens/PauseAndSummaryUI.h"
#include "ui/screens/ShopUI.h"
#include "ui/screens/TouchControlsUI.h"
#include "ui/settings/SettingsUI.h"

namespace Tarnwick::Game {

class ArenaStage;
struct GameServices;
struct RunProgress;

/// What the screens ask of the run that they cannot do on the stage alone.
struct ArenaScreenActions {
    Callback<void()> ToggleShop;
    Callback<void()> OnShopClosed;
    Callback<void()> TogglePause;
    Callback<void()> RestartRun;
    Callback<void()> ReturnToMainMenu;
    Callback<void()> ContinueEndless;
};

/// The whole in-run interface, from back to front. Its canvas owns the nodes.
class ArenaScreens {
public:
    ArenaScreens(const ArenaStage& stage, RunProgress& progress, GameServices& services,
                 const ArenaScreenActions& actions);

    /// Once a frame, paused or not.
    void Refresh() const;
    void ApplySettings(const Persistence::SettingsData& settings) const;

    Engine::UiNode& Root;
    Engine::UiNode& SafeArea;
    UI::GameplayHUD& Hud;
    UI::TouchControlsUI& Touch;
    UI::BoonSelectionUI& Boons;
    UI::ShopUI& Shop;
    UI::SettingsUI& Settings;
    UI::PerfHudOverlay& Perf;
    UI::PauseAndSummaryUI& PauseAndSummary;

private:
    const ArenaStage& _stage;
    const RunProgress& _progress;
};

} // namespace Tarnwick::Game
