/*
 * Creates the simple images, panels, dividers and borders that screens are put together from.
 * Dressed images go through `CreateImage`, which adds a child and lets its `Look` set picture,
 * tint, mode and border; the panels then also turn on pointer hits. Diamonds and dividers skip
 * `Look` and are plain coloured images.
 */
#include "ui/toolkit/Panels.h"

#include "ui/toolkit/SafeAreaFitter.h"
#include "ui/toolkit/UiTheme.h"

namespace Tarnwick::UI {

void Look::ApplyTo(UiImage& image) const {
    image.SetSprite(Picture);
    image.SetColor(Tint);
    image.SetMode(Mode);
    // The border is made of child images, so applying a bordered look twice to one image adds a
    // second set of strips.
    if (Border > 0.0f) {
        AddEngravedBronzeBorder(image, Border);
    }
}

UiImage& CreateImage(UiNode& parent, std::string_view name, const Place& place, const Look& look) {
    auto& image = parent.Add<UiImage>(name, place);
    look.ApplyTo(image);
    return image;
}

UiImage& CreatePanel(UiNode& parent, std::string_view name, const Place& place, Color color, float border) {
    UiImage& panel = CreateImage(parent, name, place, Flat(color, border));
    panel.SetHitTarget(true);
    return panel;
}

UiImage& CreateOrnatePanel(UiNode& parent, std::string_view name, const Place& place, const Sprite& chrome, Color tint,
                           bool sliced) {
    // The fallback is tinted too. A tint may go above 1 to brighten art, so the alpha is clamped
    // before it is used for a flat fill.
    const Color plum = tint * UiTheme::ZarnPlumDark;
    const Look art = sliced ? Sliced(chrome, tint) : Stretched(chrome, tint);
    UiImage& panel = CreateImage(parent, name, place, art.Or(Flat(plum.WithAlpha(Clamp01(plum.A)), 3.0f)));
    panel.SetHitTarget(true);
    return panel;
}

void AddEngravedBronzeBorder(UiNode& node, float thickness) {
    // Each strip is anchored to one edge and grows inwards: a thickness of 3 fills the last 3
    // units below the top edge. The side strips run the full height, so they overlap the other two
    // at the corners.
    node.Add<UiImage>("B_Top", Place::Zone({0, 1}, {1, 1}, {0, -thickness}, {0, 0}), UiTheme::BronzeBright);
    node.Add<UiImage>("B_Bot", Place::Zone({0, 0}, {1, 0}, {0, 0}, {0, thickness}), UiTheme::BronzeDark);
    node.Add<UiImage>("B_Left", Place::Zone({0, 0}, {0, 1}, {0, 0}, {thickness, 0}), UiTheme::BronzeMid);
    node.Add<UiImage>("B_Right", Place::Zone({1, 0}, {1, 1}, {-thickness, 0}, {0, 0}), UiTheme::BronzeDark);
}

void FitSlicedToHeight(UiImage& image, float targetHeight) {
    const Sprite& sprite = image.GetSprite();
    // Both borders together, in canvas units at a multiplier of 1.
    const float borders = (sprite.Border.Bottom + sprite.Border.Top) * sprite.UnitsPerPixel();
    if (targetHeight > 1.0f && borders >= 0.5f) {
        // Borders of 192 in a height of 96 give a multiplier of 2, which halves them to fit. In a
        // height of 400 the ratio is 0.48 and `max` keeps 1, so corners are never enlarged. Very
        // small heights or borders leave the image's current multiplier as it was.
        image.SetPixelsPerUnitMultiplier(std::max(1.0f, borders / targetHeight));
    }
}

UiImage& CreateDiamond(UiNode& parent, std::string_view name, const Place& place, Color color) {
    auto& diamond = parent.Add<UiImage>(name, place, color);
    diamond.SetRotation(45.0f);
    return diamond;
}

UiImage& CreateDivider(UiNode& parent, std::string_view name, const Place& place) {
    auto& divider = parent.Add<UiImage>(name, place, UiTheme::BronzeDark);
    divider.Add<UiImage>("CenterGlow", Place::Zone({0.12f, 0}, {0.88f, 1}), UiTheme::BronzeBright.WithAlpha(0.72f));
    return divider;
}

UiImage& CreateDiamondHairline(UiNode& parent, std::string_view name, const Place& place, float alpha) {
    auto& line = parent.Add<UiImage>(name, place, UiTheme::BronzeMid.WithAlpha(alpha));
    // The diamond is stronger than its line: the default 0.36 gives 0.684. From about 0.53 upwards
    // the product passes 1 and is clamped.
    CreateDiamond(line, "CenterDiamond", Place::Centered({7, 7}),
                  UiTheme::BronzeBright.WithAlpha(Clamp01(alpha * 1.9f)));
    return line;
}

UiImage& CreateArchPinMask(UiNode& archFrame, std::string_view name, float yMin, float yMax) {
    // The strip is 0.0104 of the frame wide, about 20 units in a frame 1920 wide.
    return archFrame.Add<UiImage>(name, Place::Zone({0.2474f, yMin}, {0.2578f, yMax}), UiTheme::ArchColumnObsidian);
}

UiNode& CreateSafeArea(UiNode& parent, std::string_view name) {
    UiNode& area = parent.Add(name);
    // No place is given above because the fitter sets one as soon as it is constructed.
    area.Attach<SafeAreaFitter>();
    return area;
}

} // namespace Tarnwick::UI
