/*
 * Holds the button, the label and the badge painting that the gallery's parts share, so that they
 * look alike.
 */
#include "ui/gallery/GalleryWidgets.h"

#include "ui/gallery/SkinCaptions.h"

namespace Tarnwick::UI {
namespace {

constexpr ColorBlock ButtonTints{
    .Highlighted = {1.14f, 1.09f, 1.01f, 1.0f},
    .Pressed = {0.84f, 0.78f, 0.72f, 1.0f},
    .Selected = {1.18f, 1.12f, 1.03f, 1.0f},
    .Disabled = {0.7f, 0.66f, 0.72f, 0.85f},
    .FadeSeconds = 0.08f,
};

} // namespace

UiButton& CreateGalleryButton(UiFactory& ui, UiNode& parent, std::string_view name, const Place& place, UiSound click,
                              float hoverScale, OnClick onClick) {
    const Look look = Sliced(ui[Art::ButtonDarkActionCancelSliced]).Or(Flat(UiTheme::ObsidianInlay));
    return ui.CreateCustomButton(parent, name, place, look,
                                 {.Click = click, .Tints = ButtonTints, .HoverScale = hoverScale}, std::move(onClick));
}

UiText& CreateGalleryLabel(const UiFactory& ui, UiNode& parent, std::string_view name, std::string_view text,
                           float fontSize, Color color) {
    return ui.CreateText(parent, name, Place::Fill(), text, fontSize, color, TextAlign::Center, TextStyle::Bold);
}

void ShowBadge(UiImage& plate, UiText& label, const SkinBadge& badge) {
    plate.SetColor(badge.Background);
    // Read before the engraved style goes on and put back after it, so each label keeps the letter
    // spacing that its builder chose.
    const float spacing = label.Format().CharacterSpacing;
    UiTheme::ApplyEngravedSerifStyle(label, TextStyle::Bold).SetSpacing(spacing);
    label.SetText(badge.Text).SetColor(badge.TextColor);
    // Of the captions' badges, only EQUIPPED has letters of this colour. The style is applied
    // afresh on each call, so a label that goes back to a light badge gets its rim again.
    if (badge.TextColor == UiTheme::ObsidianInlay) {
        // The engraving's dark rim would only smudge dark letters.
        label.SetEffects({});
    }
}

} // namespace Tarnwick::UI
