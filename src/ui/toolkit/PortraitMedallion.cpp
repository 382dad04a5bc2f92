/*
 * Stacks a dark backing, the portrait and the frame as children in that order, then optionally a
 * gem with the level text. Whether the frame art loaded decides the proportions of nearly
 * everything else, since the painted ring and the plain circle leave different openings.
 */
#include "ui/toolkit/PortraitMedallion.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

PortraitMedallion::PortraitMedallion(const UiSeat& seat, UiFactory& ui, bool withLevelGem) : UiNode(seat) {
    const Sprite& frame = ui[Art::FramePortraitMedallion];
    CreateImage(*this, "PortraitBg",
                frame ? Place::Zone({0.203f, 0.17f}, {0.795f, 0.76f}) : Place::Zone(Vec2(0.08f), Vec2(0.92f)),
                ui.Circle(UiTheme::ObsidianInlay));
    // The portrait sits slightly inside the backing, by 0.012 of the node on each side with the
    // frame and 0.02 without, so a thin dark rim shows around it.
    UiNode& opening = Add("PortraitMask", frame ? Place::Zone({0.215f, 0.182f}, {0.783f, 0.748f})
                                                : Place::Zone(Vec2(0.1f), Vec2(0.9f)));
    CreateImage(opening, "ZarnPortrait", Place::Fill(),
                Icon(ui[Art::PortraitZarn]).Or(ui.Circle(UiTheme::ZarnPlumAccent)));
    CreateImage(*this, "MedallionFrame", Place::Fill(), Icon(frame).Or(ui.Circle(UiTheme::BronzeMid.WithAlpha(0.25f))));
    if (withLevelGem) {
        AddLevelGem(ui, static_cast<bool>(frame));
    }
}

void PortraitMedallion::AddLevelGem(UiFactory& ui, bool framed) {
    // Read once, so the gem does not follow a later resize. For a node 120 wide, the framed gem is
    // max(24, 18) = 24 and the unframed one is 33.6.
    const float gemSize = framed ? std::max(Size().x * 0.2f, 18.0f) : Clamp(Size().x * 0.28f, 26.0f, 40.0f);
    UiImage& gem = CreateImage(*this, "LevelGem", Place::At({0.771f, 0.229f}, {0, 0}, Vec2(gemSize)),
                               ui.Circle(UiTheme::BronzeMid));
    // The frame has its gem painted in.
    gem.SetEnabled(!framed);
    if (!framed) {
        CreateImage(gem, "Core", Place::Zone(Vec2(0.1f), Vec2(0.9f)), ui.Circle(UiTheme::ZarnPlumDark));
    }
    // A gem of 24 gives text of 14.88. This is also the upper limit for `FitOneLine`, which may
    // shrink longer levels down to 9.
    const float fontSize = Clamp(gemSize * 0.62f, 12.0f, 21.0f);
    _levelText = &ui.CreateText(gem, "LvlTxt", Place::Fill(), "1", fontSize, UiTheme::BronzeBright,
                                TextAlign::CenterGlyphs, TextStyle::GoldHeader)
                      .SetSpacing(0.0f)
                      .FitOneLine(9.0f, fontSize);
}

} // namespace Tarnwick::UI
