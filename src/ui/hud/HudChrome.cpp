/*
 * Builds the shared pieces of the HUD: sliced frames, gauge bezels, pill and gloss pictures, and
 * one-line labels. The picture helpers ask the theme for art in order of preference, and the
 * frames all pass through DressAsChrome, which supplies a flat panel when there is no sprite.
 */
#include "ui/hud/HudChrome.h"

namespace Tarnwick::UI {

void DressAsChrome(UiImage& image, const Sprite& sprite, float targetHeight) {
    Sliced(sprite).Or(Flat(UiTheme::ZarnPlumDark, 3.0f)).ApplyTo(image);
    if (sprite.HasBorder()) {
        // A sprite 108 high shown at 54 gets a multiplier of 2.
        image.SetPixelsPerUnitMultiplier(sprite.Size().y / targetHeight);
    }
}

UiImage& CreateSlicedChrome(UiNode& parent, std::string_view name, const Place& place, const Sprite& sprite,
                            float targetHeight) {
    auto& image = parent.Add<UiImage>(name, place);
    DressAsChrome(image, sprite, targetHeight);
    return image;
}

UiImage* AddGaugeBezel(UiFactory& ui, UiNode& gauge, std::string_view name, const ArtPath& art, float targetHeight) {
    const Sprite& bezel = ui.Theme().FirstOf({art, Art::FrameBarGauge});
    // Null when neither picture exists, so a caller must allow for a gauge without a bezel.
    return bezel ? &CreateSlicedChrome(gauge, name, Place::Fill(), bezel, targetHeight) : nullptr;
}

const Sprite& PillSprite(UiFactory& ui) {
    return ui.Theme().FirstOf({Art::FrameFountainPill7CSliced, Art::FrameTopRightPill});
}

const Sprite& GlossSprite(UiFactory& ui) {
    return ui.Theme().FirstOf({Art::FillBarGlossNeutral, Art::FillLiquidGloss});
}

UiText& CreateLabel(UiFactory& ui, UiNode& parent, std::string_view name, const Place& place, std::string_view text,
                    Engine::AutoSizeRange sizes, Color color, TextAlign align, TextStyle style) {
    return ui.CreateText(parent, name, place, text, sizes.Max, color, align, style).FitOneLine(sizes.Min, sizes.Max);
}

void ThickenRim(UiText& text) {
    // Starting from the text's present effects leaves all but the outline width unchanged.
    Engine::TextEffects effects = text.Effects();
    effects.OutlineWidth = 0.115f;
    text.SetEffects(effects);
}

} // namespace Tarnwick::UI
