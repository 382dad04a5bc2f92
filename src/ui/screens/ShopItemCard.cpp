/*
 * Builds a shop entry once and afterwards changes only what a trade can alter. The constructor
 * picks sizes by layout and colours by tier, then adds the picture, name, price and summary to a
 * button. The price stays blank until the first `Refresh`, which asks the inventory for the cost
 * and whether the item can be bought.
 */
#include "ui/screens/ShopItemCard.h"

#include "core/ArtBible.h"
#include "core/rewards/InventoryManager.h"

#include <fmt/core.h>

namespace Tarnwick::UI {

namespace {

struct CardMetrics {
    float Socket;
    /// Where the name and the price end, above the card's lower edge.
    float HeadingBottom;
    /// What the name leaves free on its right.
    float PriceWidth;
    // How far below the card's upper edge the summary's area begins.
    float SummaryDepth;
    Engine::AutoSizeRange NameFont;
    float PriceFont;
    Engine::AutoSizeRange SummaryFont;
};

constexpr CardMetrics DesktopCard{.Socket = 56,
                                  .HeadingBottom = 44,
                                  .PriceWidth = 96,
                                  .SummaryDepth = 38,
                                  .NameFont = {12.5f, 15.5f},
                                  .PriceFont = 16,
                                  .SummaryFont = {10.5f, 12.5f}};
constexpr CardMetrics MobileCard{.Socket = 76,
                                 .HeadingBottom = 64,
                                 .PriceWidth = 112,
                                 .SummaryDepth = 46,
                                 .NameFont = {15, 19},
                                 .PriceFont = 20,
                                 .SummaryFont = {12, 14.5f}};

// The colours that set one tier apart from another. `MissingIcon` fills the socket when the item
// has no picture.
struct TierLook {
    ButtonStyle Style;
    Color Card;
    Color Socket;
    Color MissingIcon;
    Color Name;
};

// The socket's red and green are above 1 and its blue below, which pulls the art towards gold.
constexpr TierLook LegendaryLook{.Style = ButtonStyle::PrimaryWithoutSheen,
                                 .Card = {0.95f, 0.88f, 1.0f},
                                 .Socket = {1.16f, 1.04f, 0.78f},
                                 .MissingIcon = UiTheme::ZarnPlumAccent,
                                 .Name = UiTheme::BronzeBright};
constexpr TierLook OrdinaryLook{.Style = ButtonStyle::Secondary,
                                .Card = {0.88f, 0.88f, 0.92f},
                                .Socket = Colors::White,
                                .MissingIcon = UiTheme::ZarnPlumMid,
                                .Name = UiTheme::ParchmentIvory};

// Any tier but Legendary gets the ordinary look.
const TierLook& LookOf(const Core::ItemDefinition& item) {
    return item.Tier == Core::ItemTier::Legendary ? LegendaryLook : OrdinaryLook;
}

} // namespace

// The card keeps a reference to `item`, which must therefore outlive it. The layout is read only
// here, so a card has to be built again when the layout changes.
ShopItemCard::ShopItemCard(UiFactory& ui, UiNode& parent, const Place& place, const Core::ItemDefinition& item,
                           OnClick onBuy)
    : _item(item), _button(ui.CreateOrnateButton(parent, fmt::format("ShopItem_{}", item.Id), place, "",
                                                 LookOf(item).Style, 16, std::move(onBuy))) {
    const CardMetrics& metrics = ui.IsMobileLayout() ? MobileCard : DesktopCard;
    const TierLook& look = LookOf(item);
    // The tint is for the art: it would turn a flat button nearly white.
    if (_button.GetSprite()) {
        _button.SetColor(look.Card);
    }

    UiNode& socket = CreateOrnatePanel(_button, "ItemIconSocket", Place::Pin({0, 0.5f}, {18, 0}, Vec2(metrics.Socket)),
                                       ui[Art::FrameSocketItem], look.Socket);
    CreateImage(socket, "Icon", Place::Zone({0.1f, 0.1f}, {0.9f, 0.9f}),
                Stretched(ui.Theme().GetItemIcon(item.Id)).Or(Flat(look.MissingIcon)));

    // The socket starts 18 units from the left edge, and 10 more are left free after it. On the
    // desktop the texts thus begin at 18 + 56 + 10 = 84, on mobile at 104.
    const float left = metrics.Socket + 28.0f;
    // The name ends `PriceWidth` before the right edge, while the price ends 18 before it. On the
    // desktop this leaves 96 - 18 = 78 units to the price alone. A long name shrinks down to the
    // smaller font size.
    ui.CreateText(_button, "Name", Place::Fill({left, metrics.HeadingBottom}, {-metrics.PriceWidth, -16}),
                  item.DisplayName, metrics.NameFont.Max, look.Name, TextAlign::TopLeft, TextStyle::Bold)
        .SetAutoSize(metrics.NameFont.Min, metrics.NameFont.Max);
    // Spans the same area as the name but is aligned to the right, so the two share a line.
    // `PriceWidth` is what keeps them apart.
    _price = &ui.CreateText(_button, "Price", Place::Fill({left, metrics.HeadingBottom}, {-18, -16}), "",
                            metrics.PriceFont, Core::ArtBible::GoldCoin, TextAlign::TopRight, TextStyle::Bold);
    // Hangs from the lower edge, as the name does from the upper one, so spare height opens up
    // between them. With markup off, the summary's text is printed as written.
    ui.CreateText(_button, "Desc", Place::Fill({left, 16}, {-18, -metrics.SummaryDepth}), item.Summary,
                  metrics.SummaryFont.Max, UiTheme::ParchmentMuted, TextAlign::BottomLeft)
        .SetAutoSize(metrics.SummaryFont.Min, metrics.SummaryFont.Max)
        .SetMarkup(false);
}

// Must run again after anything that may change the cost or the right to buy, since the card does
// not watch the inventory.
void ShopItemCard::Refresh(const Core::InventoryManager& inventory) const {
    const int price = inventory.GetEffectiveCost(_item);
    const bool reduced = price < _item.BaseCost;
    const bool canBuy = inventory.CanBuy(_item);
    const Color affordable = reduced ? UiTheme::LiquidEmerald : Core::ArtBible::GoldCoin;
    _button.SetInteractable(canBuy);
    // An item of base cost 3000 that now costs 2200 reads 2200 G* in green; at the full 3000 it
    // reads 3000 G in gold. Red overrides both colours when it cannot be bought, but the star
    // stays.
    _price->SetText(fmt::format("{} G{}", price, reduced ? "*" : ""))
        .SetColor(canBuy ? affordable : Core::ArtBible::DangerRed);
}

} // namespace Tarnwick::UI
