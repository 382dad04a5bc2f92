#pragma once

#include "ui/toolkit/CanvasTypes.h"
#include "ui/toolkit/UiArt.h"

// The pieces that need no art of their own. Only the two kinds of panel stop the pointer.
namespace Tarnwick::UI {

/// How an image is dressed. Without a picture it is a flat colour.
struct Look {
    Sprite Picture{};
    Color Tint = Colors::White;
    ImageMode Mode = ImageMode::Simple;
    /// The thickness of an engraved bronze border; 0 for none.
    float Border = 0.0f;

    /// This look, or the fallback when the picture is missing.
    Look Or(const Look& fallback) const { return Picture ? *this : fallback; }
    /// For a new image, and before it has other children: it adds the border.
    void ApplyTo(UiImage& image) const;
};

inline Look Flat(Color color, float border = 0.0f) {
    return {.Tint = color, .Border = border};
}
inline Look Stretched(const Sprite& picture, Color tint = Colors::White) {
    return {picture, tint};
}
/// Keeps its shape.
inline Look Icon(const Sprite& picture, Color tint = Colors::White) {
    return {picture, tint, ImageMode::KeepAspect};
}
/// Nine-sliced if the picture has a border.
inline Look Sliced(const Sprite& picture, Color tint = Colors::White) {
    return {picture, tint, picture.HasBorder() ? ImageMode::Sliced : ImageMode::Simple};
}
/// Fills from the left.
inline Look Filled(const Sprite& picture, Color tint = Colors::White) {
    return {picture, tint, ImageMode::FillFromLeft};
}

inline constexpr float GoldBorder = 2.5f;

UiImage& CreateImage(UiNode& parent, std::string_view name, const Place& place, const Look& look);
/// Pass `GoldBorder` for the usual border.
UiImage& CreatePanel(UiNode& parent, std::string_view name, const Place& place, Color color, float border = 0.0f);
/// Without the art, a plum panel with a bronze border.
UiImage& CreateOrnatePanel(UiNode& parent, std::string_view name, const Place& place, const Sprite& chrome,
                           Color tint = Colors::White, bool sliced = true);
/// Four strips inside the node's edges, lit from the upper left.
void AddEngravedBronzeBorder(UiNode& node, float thickness);
/// Shrinks a sliced frame's corners until its top and bottom borders fit in that height.
void FitSlicedToHeight(UiImage& image, float targetHeight);

/// A square of flat colour, standing on its corner.
UiImage& CreateDiamond(UiNode& parent, std::string_view name, const Place& place, Color color);
UiImage& CreateDivider(UiNode& parent, std::string_view name, const Place& place);
UiImage& CreateDiamondHairline(UiNode& parent, std::string_view name, const Place& place, float alpha = 0.36f);
/// Paints out the arch's column between two heights, which are fractions of `archFrame`.
UiImage& CreateArchPinMask(UiNode& archFrame, std::string_view name, float yMin, float yMax);

/// A child of a node that covers the screen, kept inside the safe area.
UiNode& CreateSafeArea(UiNode& parent, std::string_view name);

} // namespace Tarnwick::UI
