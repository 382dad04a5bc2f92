/*
 * Builds a slider with its value written beside it, in an ornate or a diamond style.
 * `LabelledSlider` creates the label and the track, and one of the two dressing functions gives
 * the track its fill and handle. From then on `SliderTrack` keeps the label current by hooking
 * into `ShowValue`, so the owner does not have to write it.
 */
#include "ui/toolkit/LabelledSlider.h"

#include "ui/toolkit/UiFactory.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

/// A slider that writes its value on a label whenever it changes.
class SliderTrack : public UiSlider {
public:
    // An options struct may carry an empty formatter despite its default, and calling an empty
    // `std::function` would throw, so percent takes its place.
    SliderTrack(const UiSeat& seat, SliderOptions options, UiText& label)
        : UiSlider(seat, options.Min, options.Max, options.Initial), _label(label),
          _formatter(options.Formatter ? std::move(options.Formatter) : FormatPercent) {
        SetOnChanged(std::move(options.OnChanged));
    }

private:
    void ShowValue() override {
        UiSlider::ShowValue();
        _label.SetText(_formatter(Value()));
    }

    UiText& _label;
    std::function<std::string(float)> _formatter;
};

// The inset shortens the stretch the handle travels. With 14, half of the sprite's 28, a handle
// centred on either end stays within the track. Without a sprite a diamond of `fallbackSize` is
// drawn instead.
UiImage& AddSliderHandle(UiNode& track, float inset, const Sprite& art, float fallbackSize) {
    UiNode& area = track.Add("HandleArea", Place::Fill({inset, 0}, {-inset, 0}));
    UiImage& handle = art ? CreateImage(area, "Handle", Place::Centered({28, 28}), Stretched(art))
                          : CreateDiamond(area, "Handle", Place::Centered(Vec2(fallbackSize)), UiTheme::BronzeBright);
    handle.SetHitTarget(true);
    return handle;
}

void DressOrnate(UiSlider& track, UiFactory& ui) {
    CreateOrnatePanel(track, "TroughBg", Place::Zone({0, 0.24f}, {1, 0.76f}), ui[Art::FrameBarGauge])
        .SetHitTarget(false);
    UiNode& area = track.Add("FillArea", Place::Zone({0, 0.28f}, {1, 0.72f}, {4, 0}, {-4, 0}));
    UiImage& fill =
        CreateImage(area, "Fill", Place::Fill(),
                    Stretched(ui[Art::FillLiquidGloss], Lerp(UiTheme::ZarnPlumAccent, UiTheme::BronzeMid, 0.45f)));
    track.SetParts(fill, AddSliderHandle(track, 14.0f, ui[Art::FrameTouchKnob], 20.0f));
}

void DressDiamond(UiSlider& track, UiFactory& ui) {
    const Place rail = Place::Zone({0, 0.5f}, {1, 0.5f}, {0, -2.5f}, {0, 2.5f});
    CreateImage(track, "RailBg", rail, Flat({0.16f, 0.14f, 0.22f, 0.85f}));
    UiImage& fill = CreateImage(track.Add("FillArea", rail), "Fill", Place::Fill(), Flat(UiTheme::BronzeBright));
    track.SetParts(fill, AddSliderHandle(track, 13.0f, ui[Art::SliderDiamondHandle], 16.0f));
}

} // namespace

std::string FormatPercent(float value) {
    // Rounds to whole percent, so 0.856 shows as "86%".
    return fmt::format("{}%", RoundToInt(value * 100.0f));
}

LabelledSlider::LabelledSlider(const UiSeat& seat, UiFactory& ui, SliderStyle style, SliderOptions options)
    : UiNode(seat) {
    const bool ornate = style == SliderStyle::Ornate;
    // The label has to exist before the track, which takes a reference to it. Its column is 60
    // wide in the ornate style and the track ends 64 before the edge, which leaves a gap of 4.
    _valueLabel = &ui.CreateText(*this, "ValLabel", Place::Zone({1, 0}, {1, 1}, {ornate ? -60 : -62, 0}, {0, 0}), "",
                                 17.0f, ornate ? UiTheme::BronzeBright : UiTheme::ParchmentIvory, TextAlign::Right,
                                 ornate ? TextStyle::Bold : TextStyle::Normal);
    _slider = &Add<SliderTrack>("SliderTrack", Place::Fill({0, 0}, {ornate ? -64 : -68, 0}), std::move(options),
                                *_valueLabel);
    // The track was added after the label, so it is moved behind it in the order of the children.
    _slider->MoveToBack();
    (ornate ? DressOrnate : DressDiamond)(*_slider, ui);
    _slider->SetColors(OrnateButtonColors);
    _slider->Attach<UiButtonJuice>(ui.Sounds(), &ui.CreateFocusRingOverlay(*_slider), 1.015f);
}

} // namespace Tarnwick::UI
