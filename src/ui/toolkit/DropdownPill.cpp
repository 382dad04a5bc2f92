/*
 * Builds a button in the shape of a dropdown, with the value on the left and a chevron on the
 * right, and draws substitutes where the sprites are missing.
 */
#include "ui/toolkit/DropdownPill.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

DropdownPill::DropdownPill(const UiSeat& seat, UiFactory& ui, std::string_view initialValue, float fontSize,
                           OnClick onCycle)
    : UiButton(seat) {
    Sliced(ui[Art::DropdownPillFrame]).Or(Flat({0.08f, 0.06f, 0.14f, 0.92f}, 1.5f)).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.68f, 0.05f}, .HoverScale = 1.02f, .FocusRing = true}, std::move(onCycle));
    _valueLabel = &ui.CreateText(*this, "ValTxt", Place::Fill({16, 2}, {-38, -2}), initialValue, fontSize,
                                 UiTheme::ParchmentIvory, TextAlign::Left);
    _chevron = &CreateImage(*this, "Chevron", Place::At({1, 0.5f}, {-20, 0}, {16, 16}),
                            Icon(ui[Art::IconChevronDown], UiTheme::BronzeBright));
    // Without a sprite the image is only disabled, not removed: it still carries the letter as its
    // child, and `Chevron()` must have something to return.
    if (!_chevron->GetSprite()) {
        _chevron->SetEnabled(false);
        ui.CreateText(*_chevron, "ChevTxt", Place::Fill(), "v", 13.0f, UiTheme::BronzeBright, TextAlign::Center,
                      TextStyle::Bold);
    }
}

} // namespace Tarnwick::UI
