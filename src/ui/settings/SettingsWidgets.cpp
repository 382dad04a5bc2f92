/*
 * Supplies the pieces that the parts of the settings screen share: the inlay look, two helpers
 * that place things around the middle of the parent's height, and a button whose art, click and
 * text style all follow from Gold or Dark.
 */
#include "ui/settings/SettingsWidgets.h"

namespace Tarnwick::UI {

namespace {

constexpr ColorBlock ActionTints{
    .Highlighted = {1.15f, 1.11f, 1.03f, 1.0f},
    .Pressed = {0.84f, 0.8f, 0.74f, 1.0f},
    .Selected = {1.2f, 1.14f, 1.04f, 1.0f},
};

} // namespace

Look PillLook(const UiFactory& ui) {
    return Sliced(ui[Art::DropdownPillFrame]).Or(Flat(UiTheme::ObsidianInlay));
}

// Both anchors sit at half height, so the offsets alone make the strip: a height of 40 reaches
// from -20 to 20 and does not grow with the parent.
Place MiddleBand(float minX, float maxX, float height) {
    return Place::Zone({minX, 0.5f}, {maxX, 0.5f}, {0, -height / 2}, {0, height / 2});
}

// The band is given no height, because the aspect mode derives it from the width.
Place MiddleSquare(float minX, float maxX) {
    return MiddleBand(minX, maxX, 0.0f).WithAspect(AspectMode::HeightFromWidth, 1.0f);
}

ChamferedActionButton::ChamferedActionButton(const UiSeat& seat, UiFactory& ui, std::string_view label,
                                             ActionStyle style, OnClick onClick)
    : UiButton(seat) {
    const bool gold = style == ActionStyle::Gold;
    const Sprite& art = ui[gold ? Art::ButtonGoldActionApplySliced : Art::ButtonDarkActionCancelSliced];
    Sliced(art).Or(Flat(gold ? UiTheme::BronzeMid : UiTheme::ZarnPlumDark)).ApplyTo(*this);
    // The sheen goes only onto the gold sprite, not onto the flat colour that stands in when the
    // sprite is missing.
    if (art && gold) {
        SetMaterial(ui.Theme().SheenMaterial());
    }
    ui.WireButton(
        *this, {.Click = {gold ? 0.82f : 0.7f, 0.04f}, .Tints = ActionTints, .HoverScale = 1.038f, .FocusRing = true},
        std::move(onClick));
    _label = &ui.CreateText(*this, "Label", Place::Fill(), label, FontSize, UiTheme::ParchmentMuted, TextAlign::Center,
                            gold ? TextStyle::GoldHeader : TextStyle::Bold)
                  .SetSpacing(3.8f);
}

} // namespace Tarnwick::UI
