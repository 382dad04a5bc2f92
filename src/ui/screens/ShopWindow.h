#pragma once

#include "ui/screens/ShopItemCard.h"

#include <vector>

namespace Tarnwick::Core {
class ChampionStats;
}

namespace Tarnwick::UI {

struct ShopRequests {
    Callback<void(const Core::ItemDefinition&)> Buy{};
    Callback<void(int slot)> Sell{};
    OnClick Close{};
};

/// All that the shop shows, in the layout that was in force when it was built. It centres itself in its parent.
/// On a desktop the champion has a column beside a grid of cards; on a phone a bar over a scrolling list of them.
class ShopWindow : public UiImage {
public:
    ShopWindow(const UiSeat& seat, UiFactory& ui, ShopRequests requests);

    bool IsMobileLayout() const { return _isMobile; }
    void Refresh(const Core::InventoryManager& inventory, const Core::ChampionStats& stats);

private:
    struct Slot {
        UiButton& Button;
        UiImage& Icon;
        UiText& Label;
    };

    void AddHeader(UiNode& window);
    void AddDesktopColumn(UiNode& window);
    void AddDesktopSlot(UiNode& column, int slot);
    void AddDesktopGrid(UiNode& window);
    void AddMobileBar(UiNode& window);
    void AddMobileSlot(UiNode& bar, int slot);
    void AddMobileList(UiNode& window);
    UiButton& AddSlotButton(UiNode& parent, std::string_view name, const Place& place, int slot);
    void AddCard(UiNode& parent, const Place& place, const Core::ItemDefinition& item);

    void ShowSlot(const Slot& slot, const Core::ItemDefinition* item) const;

    UiFactory& _ui;
    ShopRequests _requests;
    bool _isMobile;
    UiText* _gold = nullptr;
    UiText* _stats = nullptr;
    std::vector<Slot> _slots;
    std::vector<ShopItemCard> _cards;
};

} // namespace Tarnwick::UI
