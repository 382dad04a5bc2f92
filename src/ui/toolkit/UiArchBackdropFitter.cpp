/*
 * Draws one painting as three vertical slices, so that a wide screen stretches only the middle
 * one. The constructor picks the art and creates the children; `Apply` then sizes everything from
 * the node's height and reports the result through the callback. `Update` repeats that only after
 * the watched size has changed, while being enabled always does. The content frame keeps the width
 * of the unstretched painting, and the portrait is placed inside it.
 */
#include "ui/toolkit/UiArchBackdropFitter.h"

#include "ui/toolkit/UiFactory.h"

namespace Tarnwick::UI {

namespace {

// The cuts, as fractions of the painting's width: the left slice takes 45%, the middle 49% and the
// right 6%. Neighbouring slices share a cut, so no part is lost or shown twice.
constexpr float LeftUvSplit = 0.45f;
constexpr float RightUvStart = 0.94f;
constexpr float ArchAspect = ReferenceSize.x / ReferenceSize.y;
constexpr Vec2 AstrolabeCentre{ChromeMetrics::ArchAstrolabeCx, ChromeMetrics::ArchAstrolabeCy};
// The ring's diameter as a fraction of the arch's height: 168 / 1080, about 0.156.
constexpr float AstrolabeDiamNormH = ChromeMetrics::ArchAstrolabeInnerDiamPx / ReferenceSize.y;
/// The middle slice reaches this far over its neighbours, to hide the seams.
constexpr float SeamOverlap = 0.5f;

/// A full-height strip against the left (0) or right (1) edge.
Place Column(float edge, float x, float width) {
    // The anchors already span the height, so a size of 0 there adds nothing to it. The pivot lies
    // on the same edge as the anchors, so `x` is measured from that edge.
    return {.AnchorMin = {edge, 0.0f},
            .AnchorMax = {edge, 1.0f},
            .Pivot = {edge, 0.5f},
            .Position = {x, 0.0f},
            .Size = {width, 0.0f}};
}

void ShowSlice(UiImage& slice, const Sprite& arch, float uvMin, float uvMax) {
    slice.SetSprite(arch);
    slice.SetUvRect({{uvMin, 0.0f}, {uvMax, 1.0f}});
    slice.SetEnabled(static_cast<bool>(arch));
}

} // namespace

UiArchBackdropFitter::UiArchBackdropFitter(const UiSeat& seat, UiFactory& ui, ArchVisuals visuals,
                                           ArchLayoutCallback onLayoutUpdated)
    : UiNode(seat), _left(Add<UiImage>("ArchLeft")), _middle(Add<UiImage>("ArchMiddle")),
      _right(Add<UiImage>("ArchRight")), _contentFrame(Add("ArchContentFrame")),
      _onLayoutUpdated(std::move(onLayoutUpdated)), _size(*this) {
    const Sprite arch = visuals == ArchVisuals::None ? Sprite{} : ui[Art::MainMenuArchOverlay];
    ShowSlice(_left, arch, 0.0f, LeftUvSplit);
    ShowSlice(_middle, arch, LeftUvSplit, RightUvStart);
    ShowSlice(_right, arch, RightUvStart, 1.0f);
    // Missing art is told apart from art that was not asked for. `ShowSlice` has just disabled all
    // three slices, so the left one is turned back on as a plain dark column.
    if (visuals != ArchVisuals::None && !arch) {
        _left.SetEnabled(true);
        _left.SetColor(UiTheme::ZarnPlumDark.WithAlpha(0.84f));
    }
    if (visuals == ArchVisuals::ArchWithPortrait) {
        _portrait = &_contentFrame.Add("AstrolabeZarnPortrait");
        CreateImage(*_portrait, "PortraitBacking", Place::Fill(), ui.Circle(UiTheme::ObsidianInlay));
        CreateImage(*_portrait, "PortraitImg", Place::Fill(),
                    Icon(ui[Art::PortraitZarn]).Or(ui.Circle(UiTheme::ZarnPlumAccent)));
    }
    Apply();
}

float UiArchBackdropFitter::RightPillarWidth() const {
    return ArchWidth() * (1.0f - RightUvStart);
}

void UiArchBackdropFitter::Update(const UiTime&) {
    if (_size.HasChanged()) {
        Apply();
    }
}

void UiArchBackdropFitter::Apply() {
    // Taking the size also records it, which keeps `Update` quiet until the next change.
    const Vec2 size = _size.Take();
    _archSize = {size.y * ArchAspect, size.y};
    const float left = ArchWidth() * LeftUvSplit;
    // At 2560 x 1080 the arch is 1920 wide, the left slice 864 and the right 115.2, which leaves
    // 1580.8. On a node narrower than the two outer slices this is 0, and the middle is hidden.
    const float middle = std::max(0.0f, size.x - left - RightPillarWidth());

    _left.SetPlace(Column(0.0f, 0.0f, left));
    _middle.SetActive(middle > SeamOverlap);
    _middle.SetPlace(Column(0.0f, left - SeamOverlap, middle + 2.0f * SeamOverlap));
    _right.SetPlace(Column(1.0f, 0.0f, RightPillarWidth()));
    _contentFrame.SetPlace(Column(0.0f, 0.0f, ArchWidth()));
    if (_portrait != nullptr) {
        _portrait->SetPlace(Place::At(AstrolabeCentre, Vec2(0.0f), Vec2(size.y * AstrolabeDiamNormH)));
    }
    // Called last, so a handler that reads the content frame or `ArchWidth` finds the new layout.
    _onLayoutUpdated(ArchWidth(), size.x, size.y);
}

} // namespace Tarnwick::UI
