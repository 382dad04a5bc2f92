/*
 * Shows the inventory as a row of sockets, each with a frame, an icon and a small stack badge.
 * ItemRack creates the sockets at the places its arrangement gives, and on Refresh hands each one
 * its item and the shared seal count. A socket redraws its icon and frame only when its item
 * changes, while the badge is checked every time.
 */
#include "ui/hud/ItemRack.h"

#include "ui/hud/Readout.h"
#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

namespace {

constexpr Color EmptyFrame{0.76f, 0.72f, 0.78f, 0.9f};
constexpr Color LegendaryFrame{1.18f, 1.06f, 0.78f, 1.0f};
constexpr Color BadgeColor{0.14f, 0.05f, 0.22f, 0.95f};

} // namespace

// One place in the rack. It remembers the item it last drew as a plain pointer, and compares by
// address: a definition altered in place would not be drawn again.
class ItemRack::Socket : public UiImage {
public:
    Socket(const UiSeat& seat, UiFactory& ui)
        : UiImage(seat, ui.Theme().FirstOf({Art::FrameItemRackSlot, Art::FrameSocketItem})), _theme(ui.Theme()),
          _icon(Add<UiImage>("ItemIcon", Place::Zone({0.11f, 0.11f}, {0.89f, 0.89f}))),
          _badge(CreateImage(*this, "StackBadge", Place::Zone({1, 0}, {1, 0}, {-22, 2}, {-2, 18}),
                             Flat(BadgeColor, GoldBorder))),
          _stacks(ui.CreateText(_badge, "StackTxt", Place::Fill(), "", 11, UiTheme::BronzeBright, TextAlign::Center,
                                TextStyle::Bold)) {
        if (!GetSprite()) {
            UiNode& border = Add("SocketBorder");
            AddEngravedBronzeBorder(border, GoldBorder);
            border.MoveToBack();
        }
        // An empty socket needs this first call: _item starts as null, so a Refresh with null sees
        // no change and would leave the frame untinted.
        ShowItem();
        _badge.SetActive(false);
    }

    void Refresh(const Core::ItemDefinition* item, int sealStacks) {
        if (std::exchange(_item, item) != item) {
            ShowItem();
        }
        // The count belongs to the whole inventory, so only a socket that holds the seal may show
        // it, and only above zero.
        const bool isSeal = item != nullptr && item->UniquePassive == Core::ItemUniquePassive::GrimletSealGlory;
        _badge.SetActive(isSeal && sealStacks > 0);
        if (_badge.IsActive()) {
            _stacks.Show("{}", sealStacks);
        }
    }

private:
    void ShowItem() {
        _icon.SetEnabled(_item != nullptr);
        if (_item == nullptr) {
            TintFrame(EmptyFrame);
            return;
        }
        const bool legendary = _item->Tier == Core::ItemTier::Legendary;
        // Without an icon, a flat colour still tells a legendary item from the rest.
        Stretched(_theme.GetItemIcon(_item->Id))
            .Or(Flat(legendary ? UiTheme::ZarnPlumAccent : UiTheme::ZarnPlumMid))
            .ApplyTo(_icon);
        TintFrame(legendary ? LegendaryFrame : Colors::White);
    }

    /// The tints are meant for the art: a bare socket would turn white under them.
    void TintFrame(Color tint) { SetColor(GetSprite() ? tint : UiTheme::ObsidianInlay); }

    UiTheme& _theme;
    UiImage& _icon;
    UiImage& _badge;
    Readout<int> _stacks;
    const Core::ItemDefinition* _item = nullptr;
};

ItemRack::ItemRack(const UiSeat& seat, UiFactory& ui, Arrangement arrangement) : UiNode(seat) {
    for (int index = 0; Socket * &socket : _sockets) {
        socket = &Add<Socket>(fmt::format("ItemSlot_{}", index), arrangement(index), ui);
        ++index;
    }
}

void ItemRack::Refresh(const Core::InventoryManager& inventory) {
    const auto items = inventory.Slots();
    for (std::size_t index = 0; index < _sockets.size(); ++index) {
        // Sockets past the end of the list get null, which empties them.
        _sockets[index]->Refresh(index < items.size() ? items[index] : nullptr, inventory.GrimletSealStacks());
    }
}

} // namespace Tarnwick::UI
