#pragma once

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::Core {
class InventoryManager;
struct ItemDefinition;
} // namespace Tarnwick::Core

namespace Tarnwick::UI {

/// An item of the catalogue with its picture, its summary and today's price: greyed out when it cannot be bought.
class ShopItemCard {
public:
    /// Builds the card under `parent`, which owns its nodes.
    ShopItemCard(UiFactory& ui, UiNode& parent, const Place& place, const Core::ItemDefinition& item, OnClick onBuy);

    void Refresh(const Core::InventoryManager& inventory) const;

private:
    const Core::ItemDefinition& _item;
    UiButton& _button;
    UiText* _price;
};

} // namespace Tarnwick::UI
