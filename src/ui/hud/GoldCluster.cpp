/*
 * Builds a pill with the gold and a shop button, and a round pause button to its right. The sizes
 * derive mostly from the pill's height, so one style can scale the cluster for a layout. Where a
 * sprite is missing, a drawn shape, a glyph or a plain label takes its place. The constructor
 * hands each click action to its button and keeps only the gold's text, which Refresh rewrites.
 */
#include "ui/hud/GoldCluster.h"

#include "core/ArtBible.h"
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

namespace {

constexpr ButtonFeel HudButtonFeel{
    .Click = {0.72f, 0.05f},
    .Tints = ColorBlock{.Normal = {0.9f, 0.9f, 0.9f, 1.0f},
                        .Highlighted = Colors::White,
                        .Pressed = {0.72f, 0.7f, 0.66f, 1.0f},
                        .Selected = Colors::White,
                        .Disabled = {0.5f, 0.48f, 0.52f, 0.72f},
                        .FadeSeconds = 0.07f},
    .HoverScale = 1.05f,
};

constexpr float PauseButtonGap = 10.0f;
constexpr float IconTextGap = 7.0f;
// Of the pill's height.
constexpr float CoinInset = 0.34f;
constexpr float CoinSize = 0.52f;

std::string NameIn(const GoldClusterStyle& style, std::string_view name) {
    return std::string(style.Prefix).append(name);
}

void AddPauseButton(UiFactory& ui, UiNode& cluster, const GoldClusterStyle& style, OnClick onPause) {
    const Sprite& disc = ui[Art::FrameCircleGearBtn];
    // A square with the pill's height as its side, 46 on the desktop, in the cluster's top-right
    // corner.
    UiButton& button =
        ui.CreateCustomButton(cluster, NameIn(style, "PauseBtn"), Place::Pin({1, 1}, {0, 0}, Vec2(style.PillSize.y)),
                              Icon(disc).Or(ui.Circle(UiTheme::ZarnPlumDark)), HudButtonFeel, std::move(onPause));
    // Only the plain circle that stands in for the sprite is given a bronze edge.
    if (!disc) {
        button.SetOutline(Engine::UiOutline{UiTheme::BronzeMid, {2, -2}});
    }
    if (const Sprite& gear = ui[Art::IconHudGear]) {
        CreateImage(button, "GearIcon", Place::Zone({0.25f, 0.25f}, {0.75f, 0.75f}), Icon(gear));
    } else {
        CreateLabel(ui, button, "PauseGlyph", Place::Fill(), "II", {10, 22}, UiTheme::ChampagneGold);
    }
}

void AddShopButton(UiFactory& ui, UiNode& pill, const GoldClusterStyle& style, OnClick onShop) {
    const float height = style.PillSize.y;
    // The right edge stops 0.28 of the height short of the pill's end, which is about 13 units at
    // a height of 46.
    UiButton& button = ui.CreateCustomButton(pill, NameIn(style, "ShopBtn"),
                                             Place::Zone({0.56f, 0.06f}, {1, 0.94f}, {0, 0}, {-0.28f * height, 0}),
                                             Flat(Colors::Clear), HudButtonFeel, std::move(onShop));
    const Sprite& icon = ui[Art::IconHudShop];
    // A height of 46 gives an icon of about 22, so the label starts at about 29. Without an icon
    // the label has the whole button and is centred.
    const float iconSize = CoinSize * height * 0.92f;
    if (icon) {
        CreateImage(button, "ShopIcon", Place::Pin({0, 0.5f}, {2, 0}, Vec2(iconSize)), Icon(icon));
    }
    UiText& label = CreateLabel(ui, button, "Label", Place::Fill({icon ? iconSize + IconTextGap : 0.0f, 0}), "SHOP",
                                {0.7f * style.ShopFont, style.ShopFont}, UiTheme::ChampagneGold,
                                icon ? TextAlign::Left : TextAlign::Center);
    // The button's own graphic is clear, so tints for hovering and pressing would not show on it.
    // They go to the label instead.
    button.SetTargetGraphic(label.SetSpacing(1.5f));
}

/// Returns the text of the gold.
UiText& AddPurse(UiFactory& ui, UiNode& cluster, const GoldClusterStyle& style, OnClick onShop) {
    const float height = style.PillSize.y;
    // Shifted left by the pause button's width and the gap, 56 units at a height of 46.
    UiNode& pill = CreateSlicedChrome(cluster, NameIn(style, "GoldPill"),
                                      Place::Pin({1, 1}, {-(height + PauseButtonGap), 0}, style.PillSize),
                                      ui[Art::FrameTopRightPill], height);
    CreateImage(pill, "CoinIcon", Place::Pin({0, 0.5f}, {CoinInset * height, 0}, Vec2(CoinSize * height)),
                Icon(ui[Art::IconHudCoin]).Or(ui.Circle(Core::ArtBible::GoldCoin)));
    // The text starts where the coin ends, plus the gap: 0.86 * 46 + 7, or about 46.6. It stops
    // short of the divider, which stands at 0.545 of the width.
    UiText& gold =
        CreateLabel(ui, pill, NameIn(style, "GoldTxt"),
                    Place::Zone({0, 0}, {0.53f, 1}, {(CoinInset + CoinSize) * height + IconTextGap, 0}, {-4, 0}), "0 G",
                    {0.7f * style.GoldFont, style.GoldFont}, UiTheme::WarmCream, TextAlign::Left);
    // Both anchors share one x, so the offsets alone set the width: 1.5 units, however wide the
    // pill is.
    CreateImage(pill, "Divider", Place::Zone({0.545f, 0.24f}, {0.545f, 0.76f}, {-0.75f, 0}, {0.75f, 0}),
                Flat(UiTheme::ChampagneGold.WithAlpha(0.55f)));
    AddShopButton(ui, pill, style, std::move(onShop));
    return gold;
}

} // namespace

// The purse is built in the initialiser list because the readout needs its text from the start.
GoldCluster::GoldCluster(const UiSeat& seat, UiFactory& ui, const GoldClusterStyle& style, OnClick onShop,
                         OnClick onPause)
    : UiNode(seat), _gold(AddPurse(ui, *this, style, std::move(onShop))) {
    AddPauseButton(ui, *this, style, std::move(onPause));
}

} // namespace Tarnwick::UI
