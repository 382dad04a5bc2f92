#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Core {
class ChampionStats;
class InventoryManager;
struct ItemDefinition;
} // namespace Tarnwick::Core

namespace Tarnwick::UI {

class ShopWindow;

struct ShopActions {
    /// After the shop has closed.
    OnClick OnClose{};
    /// After a purchase or a sale, with the champion's maximum health from before it.
    Callback<void(float previousMaxHp)> OnStatsChanged{};
};

/// The modal item shop, to be stretched over the canvas. It starts hidden. The rules of trade are the inventory's, and
/// pausing the run is the owner's business.
class ShopUI : public UiImage {
public:
    ShopUI(const UiSeat& seat, UiFactory& ui, Core::InventoryManager& inventory, const Core::ChampionStats& stats,
           ShopActions actions);

    bool IsOpen() const { return IsActive(); }
    void Open();
    /// Does nothing when it is closed already.
    void Close();

    void Update(const UiTime&) override;

private:
    ShopWindow& BuildWindow();
    void TryBuyItem(const Core::ItemDefinition& item);
    void TrySellSlot(int slot);
    void FinishTrade(float previousMaxHp);

    UiFactory& _ui;
    Core::InventoryManager& _inventory;
    const Core::ChampionStats& _stats;
    ShopActions _actions;
    ShopWindow* _window;
};

} // namespace Tarnwick::UI
