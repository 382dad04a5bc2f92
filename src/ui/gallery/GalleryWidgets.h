#pragma once

#include "ui/toolkit/UiFactory.h"

// What the gallery's header, details and cards have in common.
namespace Tarnwick::UI {

struct SkinBadge;

/// A dark button with no label yet.
UiButton& CreateGalleryButton(UiFactory& ui, UiNode& parent, std::string_view name, const Place& place, UiSound click,
                              float hoverScale, OnClick onClick);
/// Bold, and centred on the whole of its parent.
UiText& CreateGalleryLabel(const UiFactory& ui, UiNode& parent, std::string_view name, std::string_view text,
                           float fontSize, Color color);
void ShowBadge(UiImage& plate, UiText& label, const SkinBadge& badge);

} // namespace Tarnwick::UI
