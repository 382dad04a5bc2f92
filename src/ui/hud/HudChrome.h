#pragma once

#include "ui/toolkit/UiFactory.h"

// What the widgets of the HUD are made of. None of it stops the pointer.
namespace Tarnwick::UI {

namespace HudColors {
inline constexpr Color DrainBar{1.0f, 0.84f, 0.54f, 0.94f};
inline constexpr Color ShieldOverlay{0.78f, 0.96f, 1.0f, 0.92f};
inline constexpr Color DoomReadyCyan{0.48f, 0.94f, 1.0f, 1.0f};
} // namespace HudColors

/// Slices the image's picture so that its border keeps the proportion it was painted in, at that height. Without the
/// picture it becomes a plum panel.
void DressAsChrome(UiImage& image, const Sprite& sprite, float targetHeight);
UiImage& CreateSlicedChrome(UiNode& parent, std::string_view name, const Place& place, const Sprite& sprite,
                            float targetHeight);
/// A frame over the whole of a gauge; none when the art is missing.
UiImage* AddGaugeBezel(UiFactory& ui, UiNode& gauge, std::string_view name, const ArtPath& art, float targetHeight);

/// The backing of the hints and the small bars.
const Sprite& PillSprite(UiFactory& ui);
/// A near-white fill, to be tinted.
const Sprite& GlossSprite(UiFactory& ui);

/// One line, as large as fits within the range of sizes.
UiText& CreateLabel(UiFactory& ui, UiNode& parent, std::string_view name, const Place& place, std::string_view text,
                    Engine::AutoSizeRange sizes, Color color, TextAlign align = TextAlign::Center,
                    TextStyle style = TextStyle::Bold);

/// Thickens the dark rim of a text that lies over a bright fill or a picture.
void ThickenRim(UiText& text);

} // namespace Tarnwick::UI
