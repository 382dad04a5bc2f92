/*
 * Runs the shop screen: it opens and closes it, and passes the window's requests on to the
 * inventory. The window calls back into `TryBuyItem`, `TrySellSlot` and `Close`. A trade that
 * succeeds plays its sound and ends in `FinishTrade`, which tells the owner and redraws the
 * window; one that fails changes nothing here.
 */
#include "ui/screens/ShopUI.h"

#include "core/champion/ChampionStats.h"
#include "core/rewards/InventoryManager.h"
#include "engine/canvas/UiSystem.h"
#include "engine/platform/Input.h"
#include "skins/SkinVoiceEventMapper.h"
#include "ui/screens/ShopWindow.h"

namespace Tarnwick::UI {

namespace {

constexpr UiSound BuySound{.Volume = 0.9f, .Cue = "sfx_shop_buy"};
constexpr UiSound SellSound{.Volume = 0.7f, .Cue = "sfx_pickup_gold"};

} // namespace

// `BuildWindow` runs among the initialisers and uses `_ui`, so `_ui` has to be declared ahead of
// `_window`.
ShopUI::ShopUI(const UiSeat& seat, UiFactory& ui, Core::InventoryManager& inventory, const Core::ChampionStats& stats,
               ShopActions actions)
    : UiImage(seat, UiTheme::ObsidianScrim), _ui(ui), _inventory(inventory), _stats(stats),
      _actions(std::move(actions)), _window(&BuildWindow()) {
    SetHitTarget(true);
    SetModal(true);
    SetActive(false);
}

ShopWindow& ShopUI::BuildWindow() {
    return Add<ShopWindow>("ShopWindowBg", {}, _ui,
                           ShopRequests{.Buy = [this](const Core::ItemDefinition& item) { TryBuyItem(item); },
                                        .Sell = [this](int slot) { TrySellSlot(slot); },
                                        .Close = [this] { Close(); }});
}

void ShopUI::Open() {
    // A window keeps the layout it was built with, so it is replaced here if the layout has
    // changed since.
    if (_window->IsMobileLayout() != _ui.IsMobileLayout()) {
        _window->Destroy();
        _window = &BuildWindow();
    }
    MoveToFront();
    SetActive(true);
    // Gold, items and stats may have changed while the shop was closed.
    _window->Refresh(_inventory, _stats);
    SelectFirstInteractable(*this);
}

void ShopUI::Close() {
    // The test makes `OnClose` run once for each opening, and the screen is already hidden when it
    // does.
    if (IsOpen()) {
        SetActive(false);
        _actions.OnClose();
    }
}

void ShopUI::Update(const UiTime&) {
    // The same button dashes. This runs after the champion's step, which has therefore met it while still paused.
    if (System().GetInput().WasPressed(Engine::GamepadButton::East)) {
        Close();
    }
}

void ShopUI::TryBuyItem(const Core::ItemDefinition& item) {
    // Read before the trade, because afterwards the stats may already hold the new value. If the
    // maximum goes from 1000 to 1300, the callback is handed 1000 and can tell what was gained.
    const float previousMaxHp = _stats.MaxHp();
    if (_inventory.TryBuy(item)) {
        _ui.Sounds().Play(BuySound);
        _ui.Sounds().Say(Core::Skins::ZarnVoiceEvent::ShopBuy);
        FinishTrade(previousMaxHp);
    }
}

void ShopUI::TrySellSlot(int slot) {
    const float previousMaxHp = _stats.MaxHp();
    if (_inventory.TrySell(slot)) {
        _ui.Sounds().Play(SellSound);
        FinishTrade(previousMaxHp);
    }
}

void ShopUI::FinishTrade(float previousMaxHp) {
    // The callback comes first, so that the window shows whatever it changes.
    _actions.OnStatsChanged(previousMaxHp);
    _window->Refresh(_inventory, _stats);
}

} // namespace Tarnwick::UI
