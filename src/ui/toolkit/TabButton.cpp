/*
 * Builds a tab from a button, a label and an underline, and switches their look between open and
 * closed. A click only runs the handler; the owner decides which tab is open and tells each one
 * through `SetTabVisualState`.
 */
#include "ui/toolkit/TabButton.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

TabButton::TabButton(const UiSeat& seat, UiFactory& ui, std::string_view label, float fontSize, OnClick onClick)
    : UiButton(seat) {
    Sliced(ui[Art::FrameButtonTab]).Or(Flat(UiTheme::ZarnPlumDark, 2.0f)).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.65f, 0.06f}, .HoverScale = 1.025f, .FocusRing = true}, std::move(onClick));
    _label = &ui.CreateText(*this, "Label", Place::Fill({6, 2}, {-6, -2}), label, fontSize, UiTheme::ParchmentMuted,
                            TextAlign::Center, TextStyle::Bold);
    // The bar is 3 units thick and starts 2 units above the bottom edge.
    _underline =
        &Add<UiImage>("ActiveUnderline", Place::Zone({0.08f, 0}, {0.92f, 0}, {0, 2}, {0, 5}), UiTheme::BronzeBright);
    _underline->SetActive(false);
}

void TabButton::SetTabVisualState(bool active) {
    // Over a sprite the colour is a tint, and values above 1 brighten the art. Without one it is
    // the whole fill, so theme colours are used instead.
    if (GetSprite()) {
        SetColor(active ? Color{1.18f, 1.12f, 1.02f, 1.0f} : Color{0.66f, 0.62f, 0.72f, 0.92f});
    } else {
        SetColor(active ? UiTheme::ZarnPlumAccent : UiTheme::ZarnPlumDark);
    }
    _label->SetColor(UiTheme::ParchmentMuted);
    UiTheme::ApplyEngravedSerifStyle(*_label, active ? TextStyle::GoldHeader : TextStyle::Bold);
    _underline->SetActive(active);
}

} // namespace Tarnwick::UI
