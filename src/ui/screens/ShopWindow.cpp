/*
 * Builds the item shop's window in one of two layouts and later refills it from the inventory and
 * the champion's stats. The constructor picks the layout and runs its builders, which leave behind
 * the gold and stats texts, the inventory slots and the item cards. Refresh writes into those, so
 * it relies on the building being complete. Clicks go out through the ShopRequests callbacks and
 * change nothing on show here; a trade becomes visible at the next Refresh.
 */
#include "ui/screens/ShopWindow.h"

#include "core/ArtBible.h"
#include "core/champion/ChampionStats.h"
#include "core/rewards/InventoryManager.h"
#include "ui/hud/HudChrome.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

using Core::InventoryManager;

/// The window's frame takes this much of its edges.
constexpr float Margin = 34.0f;
// The desktop header ends 16 + 72 = 88 units below the window's top, so a body starting at 94
// leaves a gap of 6.
constexpr float DesktopBodyTop = 94.0f;
constexpr int DesktopColumns = 3;

// Leaves a tenth of the parent free on each side. Both layouts use it, though the parent is a
// socket on a desktop and the button itself on a phone.
Place SlotIcon() {
    return Place::Zone({0.1f, 0.1f}, {0.9f, 0.9f});
}

// Empty without the passive, which drops the seal from the description altogether. With the
// passive, a count of zero is still a value and is shown.
std::optional<int> SealStacksOf(const InventoryManager& inventory) {
    return inventory.HasUniquePassive(Core::ItemUniquePassive::GrimletSealGlory)
               ? std::optional(inventory.GrimletSealStacks())
               : std::nullopt;
}

// One stat to a line, with the first six labels padded to equal length. Move speed keeps one
// decimal, so 6.48 reads 6.5, while the other stats are rounded to whole numbers.
std::string DescribeInColumn(const Core::ChampionStats& stats, std::optional<int> sealStacks) {
    const std::string text =
        fmt::format("Max HP:        {}\nAbility Power: {}\nAbility Haste: {}\nMove Speed:    {:.1f}\n"
                    "Magic Pen:     {}\nArmor:         {}",
                    RoundToInt(stats.MaxHp()), RoundToInt(stats.AbilityPower()), RoundToInt(stats.AbilityHaste()),
                    stats.MoveSpeed(), RoundToInt(stats.MagicPen()), RoundToInt(stats.Armor()));
    // This tests whether there is a value, not whether it is above zero, so a champion with the
    // passive and no stacks reads 0/10.
    return sealStacks ? fmt::format("{}\nGrimlet Seal:     {}/10", text, *sealStacks) : text;
}

// The same stats as in the column, packed into two lines for the low bar. The seal is appended to
// the second line, so the text gains no third one.
std::string DescribeInBar(const Core::ChampionStats& stats, std::optional<int> sealStacks) {
    const std::string text =
        fmt::format("HP: {}   •   AP: {}   •   HASTE: {}\nSPEED: {:.1f}   •   M.PEN: {}   •   ARMOR: {}",
                    RoundToInt(stats.MaxHp()), RoundToInt(stats.AbilityPower()), RoundToInt(stats.AbilityHaste()),
                    stats.MoveSpeed(), RoundToInt(stats.MagicPen()), RoundToInt(stats.Armor()));
    return sealStacks ? fmt::format("{}   •   SEAL: {}/10", text, *sealStacks) : text;
}

} // namespace

// The requests are moved into the member before the body runs, so the builders must read _requests
// and not the parameter. The layout is asked for once and kept, because Refresh has to word its
// texts for the widgets that were really built.
ShopWindow::ShopWindow(const UiSeat& seat, UiFactory& ui, ShopRequests requests)
    : UiImage(seat), _ui(ui), _requests(std::move(requests)), _isMobile(ui.IsMobileLayout()) {
    const Sprite& frame = ui[Art::FrameWindowOrnateSliced];
    // With the frame's art present this node stays clear and the frame gives the background;
    // without it a nearly opaque plum takes its place.
    SetColor(frame ? Colors::Clear : UiTheme::ZarnPlumDark.WithAlpha(0.97f));
    Attach<UiMaxWidthFitter>(_isMobile ? MaxWidthFit{.WidthFraction = 0.95f, .HeightFraction = 0.94f} : MaxWidthFit{});

    UiNode& window = CreateOrnatePanel(*this, "ShopWindow", Place::Fill(), frame);
    AddHeader(window);
    // Either branch has to set _stats, which Refresh uses without a null check, and to fill _slots
    // and _cards.
    if (_isMobile) {
        AddMobileBar(window);
        AddMobileList(window);
    } else {
        AddDesktopColumn(window);
        AddDesktopGrid(window);
    }
}

// The plaque hangs 16 units below the top edge. On a phone it reaches down to 16 + 74 = 90, just
// clear of the bar that starts at 96, so a change of height must be matched there and in
// DesktopBodyTop.
void ShopWindow::AddHeader(UiNode& window) {
    const float inset = _isMobile ? 96.0f : 104.0f;
    const float height = _isMobile ? 74.0f : 72.0f;
    UiNode& header = _ui.CreateBannerPlaque(window, "Header",
                                            Place::Zone({0, 1}, {1, 1}, {inset, -16 - height}, {-inset, -16}), height);
    _ui.CreateText(header, "Title", Place::Fill({44, 0}, {-240, 0}), "QUARN ITEM SHOP", _isMobile ? 28.0f : 30.0f,
                   UiTheme::BronzeBright, TextAlign::Left, TextStyle::GoldHeader)
        .SetWrap(false);
    // The text is a placeholder until the first Refresh.
    _gold = &_ui.CreateText(header, "Gold", Place::Fill(), "0 GOLD", 28, Core::ArtBible::GoldCoin, TextAlign::Center,
                            TextStyle::Bold)
                 .SetWrap(false);
    // Anchored to the header's right end. The desktop button is 246 - 34 = 212 units wide to hold
    // the key hints, the phone's 186 - 34 = 152.
    _ui.CreateOrnateButton(
        header, "CloseShop", Place::Zone({1, 0.14f}, {1, 0.86f}, {_isMobile ? -186 : -246, 0}, {-34, 0}),
        _isMobile ? "CLOSE" : "CLOSE [B / ESC]", ButtonStyle::Secondary, _isMobile ? 19.0f : 17.5f, _requests.Close);
}

// The portrait and stats are measured from the column's top and the inventory from its bottom, so
// a change in the window's height is taken up by the stats text between them.
void ShopWindow::AddDesktopColumn(UiNode& window) {
    UiNode& column =
        CreatePanel(window, "LeftCol", Place::Zone({0, 0}, {0.275f, 1}, Vec2(Margin), {-8, -DesktopBodyTop}),
                    UiTheme::ObsidianInlay.WithAlpha(0.84f), GoldBorder);
    _ui.CreatePortraitMedallion(column, "ShopZarnPortrait", Place::Pin({0, 1}, {14, -12}, {76, 76}), false);
    _ui.CreateText(column, "StatsHead", Place::Fill({100, 0}, {-12, -34}), "ZARN STATS", 21, UiTheme::BronzeBright,
                   TextAlign::TopLeft, TextStyle::GoldHeader);
    CreateDivider(column, "StatsDiv", Place::Zone({0.05f, 1}, {0.95f, 1}, {0, -98}, {0, -95}));
    // Ends 250 units above the column's bottom, one above the upper edge of the inventory divider.
    _stats = &_ui.CreateText(column, "StatsBody", Place::Fill({16, 250}, {-12, -108}), "", 17, UiTheme::ParchmentIvory,
                             TextAlign::TopLeft)
                  .SetLineSpacing(4.0f);

    CreateDivider(column, "InvDiv", Place::Zone({0.05f, 0}, {0.95f, 0}, {0, 246}, {0, 249}));
    // The rate is plain text, while the prices come from InventoryManager::SellPrice. A change of
    // rate there has to be repeated here and in the phone's caption.
    _ui.CreateText(column, "InvHead", Place::Zone({0, 0}, {1, 0}, {16, 218}, {-12, 244}),
                   "INVENTORY (Click to Sell 70%)", 14.5f, UiTheme::BronzeBright, TextAlign::BottomLeft,
                   TextStyle::Bold);
    for (int slot = 0; slot < InventoryManager::MaxSlots; ++slot) {
        AddDesktopSlot(column, slot);
    }
}

// Two slots to a row, with slot 0 at the upper left. Slot 3 goes right, with its bottom at (2 - 1)
// * 66 + 14 = 80; rows are 58 high with 8 between them. The 2 allows for three rows: a seventh
// slot would land at -52, below the column.
void ShopWindow::AddDesktopSlot(UiNode& column, int slot) {
    const float left = slot % 2 == 0 ? 0.0f : 0.5f;
    const int bottom = (2 - slot / 2) * 66 + 14;
    UiButton& button = AddSlotButton(column, fmt::format("InvSlot_{}", slot),
                                     Place::Zone({left, 0}, {left + 0.5f, 0}, {10, bottom}, {-10, bottom + 58}), slot);
    UiNode& socket =
        CreateOrnatePanel(button, "IconSock", Place::Pin({0, 0.5f}, {12, 0}, {40, 40}), _ui[Art::FrameSocketItem]);
    // A slot's position in this vector must equal its slot number, since Refresh pairs the two by
    // index. The callers add them in ascending order.
    _slots.push_back({button, socket.Add<UiImage>("Icon", SlotIcon()),
                      _ui.CreateText(button, "SlotLbl", Place::Fill({58, 8}, {-12, -8}), "", 12.5f,
                                     UiTheme::ParchmentMuted, TextAlign::Left, TextStyle::Bold)
                          .SetAutoSize(9.5f, 12.5f)});
}

// Cells are fractions of the panel, so the whole catalogue fits without scrolling and more rows
// make lower cards.
void ShopWindow::AddDesktopGrid(UiNode& window) {
    UiNode& grid =
        CreatePanel(window, "RightGrid", Place::Zone({0.275f, 0}, {1, 1}, {8, Margin}, {-Margin, -DesktopBodyTop}),
                    UiTheme::ObsidianInlay.WithAlpha(0.55f));
    const auto items = Core::ItemCatalog::All();
    // Rounds up, so a partly filled last row counts: 10 items give (10 + 2) / 3 = 4 rows, 9 give
    // 3.
    const int rows = (static_cast<int>(items.size()) + DesktopColumns - 1) / DesktopColumns;
    const Vec2 cellSize = 1.0f / Vec2(DesktopColumns, rows);
    for (int index = 0; index < std::ssize(items); ++index) {
        // Heights run upwards, so the row is counted back from the top. With 4 rows, item 4 is in
        // column 1 and row 4 - 1 - 1 = 2, which puts its lower-left corner at (1/3, 1/2).
        const Vec2 corner = cellSize * Vec2(index % DesktopColumns, rows - 1 - index / DesktopColumns);
        AddCard(grid, Place::Zone(corner, corner + cellSize, {6, 6}, {-6, -6}), items[index]);
    }
}

void ShopWindow::AddMobileBar(UiNode& window) {
    UiNode& bar = CreatePanel(window, "MobileTopBar", Place::Zone({0, 1}, {1, 1}, {Margin, -208}, {-Margin, -96}),
                              UiTheme::ObsidianInlay.WithAlpha(0.86f), GoldBorder);
    _stats = &_ui.CreateText(bar, "MobStats", Place::Zone({0, 0}, {0.45f, 1}, {16, 6}, {-8, -6}), "", 16.5f,
                             UiTheme::ParchmentIvory, TextAlign::Left, TextStyle::Bold);
    _ui.CreateText(bar, "MobInvCap", Place::Zone({0.46f, 0}, {1, 1}, {0, 0}, {-14, -6}), "TAP ITEM TO SELL (70%)", 13,
                   UiTheme::BronzeBright, TextAlign::TopRight, TextStyle::Bold);
    for (int slot = 0; slot < InventoryManager::MaxSlots; ++slot) {
        AddMobileSlot(bar, slot);
    }
}

// Placed from the bar's right end, so that the last slot sits 14 units from it and the numbers
// still rise from left to right. The step of 82 is a 74 unit button and a gap of 8.
void ShopWindow::AddMobileSlot(UiNode& bar, int slot) {
    const int slotsToItsRight = InventoryManager::MaxSlots - 1 - slot;
    UiButton& button = AddSlotButton(bar, fmt::format("MobInv_{}", slot),
                                     Place::Pin({1, 0}, {-14 - 82 * slotsToItsRight, 10}, {74, 74}), slot);
    _slots.push_back({button, button.Add<UiImage>("Icon", SlotIcon()),
                      _ui.CreateText(button, "SlotLbl", Place::Fill({2, 2}, {-2, -44}), "", 11, UiTheme::ParchmentMuted,
                                     TextAlign::Bottom, TextStyle::Bold)});
    // The price lies across the lower part of the icon and needs the heavier rim to stay readable.
    ThickenRim(_slots.back().Label);
}

// Starts 220 units below the window's top, 12 below the end of the bar at 208.
void ShopWindow::AddMobileList(UiNode& window) {
    auto& list = window.Add<UiScrollView>("MobileCatalogScroll", Place::Fill(Vec2(Margin), {-Margin, -220}),
                                          ScrollOptions{.Viewport = Place::Inset(8.0f),
                                                        .Padding = {.Left = 6, .Right = 6, .Top = 6, .Bottom = 12},
                                                        .Spacing = 12.0f,
                                                        .Sensitivity = 40.0f});
    Flat(UiTheme::ObsidianInlay.WithAlpha(0.65f), GoldBorder).ApplyTo(list);

    const auto items = Core::ItemCatalog::All();
    // Two cards to a row. Five items give rows 0, 1 and 2, the last with a left card alone, which
    // is why the second index is checked before use.
    for (std::size_t first = 0; first < items.size(); first += 2) {
        UiNode& row = list.Content().Add(fmt::format("Row_{}", first / 2), Place::Item(128));
        AddCard(row, Place::Zone({0, 0}, {0.494f, 1}), items[first]);
        if (first + 1 < items.size()) {
            AddCard(row, Place::Zone({0.506f, 0}, {1, 1}), items[first + 1]);
        }
    }
}

// The click carries the slot's number, not its item, so the handler sells what the slot holds at
// that moment. The button's own caption stays empty because each layout adds its own label.
UiButton& ShopWindow::AddSlotButton(UiNode& parent, std::string_view name, const Place& place, int slot) {
    return _ui.CreateOrnateButton(parent, name, place, "", ButtonStyle::Secondary, 13,
                                  [this, slot] { _requests.Sell(slot); });
}

// The click keeps a reference to the item, so the definition passed in must outlive the card.
void ShopWindow::AddCard(UiNode& parent, const Place& place, const Core::ItemDefinition& item) {
    _cards.emplace_back(_ui, parent, place, item, [this, &item] { _requests.Buy(item); });
}

// Rewrites everything on each call and tracks no changes, so it has to be called after whatever
// alters the gold, the items or the stats.
void ShopWindow::Refresh(const InventoryManager& inventory, const Core::ChampionStats& stats) {
    _gold->SetText(fmt::format("{} GOLD", inventory.Gold()));
    const std::optional<int> sealStacks = SealStacksOf(inventory);
    _stats->SetText(_isMobile ? DescribeInBar(stats, sealStacks) : DescribeInColumn(stats, sealStacks));

    const auto owned = inventory.Slots();
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        // The inventory's list may be shorter than the row of slots; those past its end are shown
        // as empty.
        ShowSlot(_slots[index], index < owned.size() ? owned[index] : nullptr);
    }
    for (const ShopItemCard& card : _cards) {
        card.Refresh(inventory);
    }
}

// A null item means an empty slot. Its button is disabled, so a click there asks for no sale, and
// its icon is hidden because the picture of the last item is not cleared.
void ShopWindow::ShowSlot(const Slot& slot, const Core::ItemDefinition* item) const {
    slot.Button.SetInteractable(item != nullptr);
    slot.Icon.SetEnabled(item != nullptr);
    if (item == nullptr) {
        slot.Label.SetText(_isMobile ? "" : "Empty Slot").SetColor(UiTheme::ParchmentMuted);
        return;
    }
    Stretched(_ui.Theme().GetItemIcon(item->Id)).Or(Flat(UiTheme::ZarnPlumAccent)).ApplyTo(slot.Icon);
    const int price = InventoryManager::SellPrice(*item);
    // The colour tag covers just the price line on a desktop. The name, or the phone's bare price,
    // takes the colour set by the item's tier.
    slot.Label
        .SetText(_isMobile ? fmt::format("{}G", price)
                           : fmt::format("{}\n<color=#F6C945>+{} G</color>", item->DisplayName, price))
        .SetColor(item->Tier == Core::ItemTier::Legendary ? UiTheme::BronzeBright : UiTheme::ParchmentIvory);
}

} // namespace Tarnwick::UI
