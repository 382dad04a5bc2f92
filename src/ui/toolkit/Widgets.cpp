/*
 * Builds composite widgets out of child images and labels, taking art from `UiFactory` and in many
 * places falling back to plain shapes or flat colours when a sprite is missing. The button widgets
 * wire their click handler during construction and keep hold of the parts that are restyled later.
 * Tabs and pill toggles then change their state only when the owner tells them which one to show.
 * A labelled slider instead ties its track to a text, so that showing a value also formats it.
 */
#include "ui/toolkit/Widgets.h"

#include "ui/toolkit/UiFactory.h"

#include <fmt/format.h>

namespace Tarnwick::UI {

namespace {

Place Margins(Vec2 inset) {
    return Place::Fill(inset, -inset);
}

/// A slider that writes its value on a label whenever it changes.
class SliderTrack : public UiSlider {
public:
    // The base is built before the label reference and the formatter, so a `ShowValue` call made
    // by the base constructor would not reach the override below. An empty formatter falls back to
    // `FormatPercent`, because calling an empty `std::function` throws.
    SliderTrack(const UiSeat& seat, SliderOptions options, UiText& label)
        : UiSlider(seat, options.Min, options.Max, options.Initial), _label(label),
          _formatter(options.Formatter ? std::move(options.Formatter) : FormatPercent) {
        SetOnChanged(std::move(options.OnChanged));
    }

private:
    // Hooking the display step instead of `OnChanged` leaves that callback free for the owner.
    void ShowValue() override {
        UiSlider::ShowValue();
        _label.SetText(_formatter(Value()));
    }

    // The label has to outlive the track. `LabelledSlider` makes both as its own children, the
    // label first.
    UiText& _label;
    std::function<std::string(float)> _formatter;
};

// The inset shortens the handle's area at both ends: 14 on a track 256 wide leaves 228. As 14 is
// also half of the 28-wide art, a handle centred on either end of that area stays within the
// track.
UiImage& AddSliderHandle(UiNode& track, float inset, const Sprite& art, float fallbackSize) {
    UiNode& area = track.Add("HandleArea", Margins({inset, 0}));
    UiImage& handle = art ? CreateImage(area, "Handle", Place::Centered({28, 28}), Stretched(art))
                          : CreateDiamond(area, "Handle", Place::Centered(Vec2(fallbackSize)), UiTheme::BronzeBright);
    handle.SetHitTarget(true);
    return handle;
}

void DressOrnate(UiSlider& track, UiFactory& ui) {
    CreateOrnatePanel(track, "TroughBg", Place::Zone({0, 0.24f}, {1, 0.76f}), ui[Art::FrameBarGauge])
        .SetHitTarget(false);
    // The fill lies between 0.28 and 0.72 of the height, inside the trough's 0.24 to 0.76, and 4
    // units in from the sides, so the trough stays visible around it.
    UiNode& area = track.Add("FillArea", Place::Zone({0, 0.28f}, {1, 0.72f}, {4, 0}, {-4, 0}));
    UiImage& fill =
        CreateImage(area, "Fill", Place::Fill(),
                    Stretched(ui[Art::FillLiquidGloss], Lerp(UiTheme::ZarnPlumAccent, UiTheme::BronzeMid, 0.45f)));
    track.SetParts(fill, AddSliderHandle(track, 14.0f, ui[Art::FrameTouchKnob], 20.0f));
}

void DressDiamond(UiSlider& track, UiFactory& ui) {
    // Both anchors sit at half height, so the offsets alone set the thickness: 5 units, however
    // tall the track is. The background and the fill area share this place and must keep doing so
    // to line up.
    const Place rail = Place::Zone({0, 0.5f}, {1, 0.5f}, {0, -2.5f}, {0, 2.5f});
    CreateImage(track, "RailBg", rail, Flat({0.16f, 0.14f, 0.22f, 0.85f}));
    UiImage& fill = CreateImage(track.Add("FillArea", rail), "Fill", Place::Fill(), Flat(UiTheme::BronzeBright));
    track.SetParts(fill, AddSliderHandle(track, 13.0f, ui[Art::SliderDiamondHandle], 16.0f));
}

} // namespace

TabButton::TabButton(const UiSeat& seat, UiFactory& ui, std::string_view label, float fontSize, OnClick onClick)
    : UiButton(seat) {
    Sliced(ui[Art::FrameButtonTab]).Or(Flat(UiTheme::ZarnPlumDark, 2.0f)).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.65f, 0.06f}, .HoverScale = 1.025f, .FocusRing = true}, std::move(onClick));
    _label = &ui.CreateText(*this, "Label", Margins({6, 2}), label, fontSize, UiTheme::ParchmentMuted,
                            TextAlign::Center, TextStyle::Bold);
    _underline =
        &Add<UiImage>("ActiveUnderline", Place::Zone({0.08f, 0}, {0.92f, 0}, {0, 2}, {0, 5}), UiTheme::BronzeBright);
    _underline->SetActive(false);
}

void TabButton::SetTabVisualState(bool active) {
    // With art, the colour multiplies the sprite, and components above 1 push it brighter than it
    // was painted. Without art, the colour is all there is to see, so plain theme colours are
    // used.
    if (GetSprite()) {
        SetColor(active ? Color{1.18f, 1.12f, 1.02f, 1.0f} : Color{0.66f, 0.62f, 0.72f, 0.92f});
    } else {
        SetColor(active ? UiTheme::ZarnPlumAccent : UiTheme::ZarnPlumDark);
    }
    // The muted colour goes on before the style, so a colour set by the style is the one that
    // stays.
    _label->SetColor(UiTheme::ParchmentMuted);
    UiTheme::ApplyEngravedSerifStyle(*_label, active ? TextStyle::GoldHeader : TextStyle::Bold);
    _underline->SetActive(active);
}

// Members are initialised in the order the class declares them, and the highlight takes the glow,
// icon and label by reference. It must therefore stay declared last. The glow is also made first,
// so the icon and label come after it among the children.
MenuRow::MenuRow(const UiSeat& seat, UiFactory& ui, const Sprite& icon, std::string_view label, float fontSize,
                 OnClick onClick)
    : UiButton(seat, Colors::Clear),
      _glow(CreateImage(*this, "HoverGlow", Place::Fill(),
                        Stretched(ui[Art::ButtonMenuRowHover]).Or(Flat(UiTheme::BronzeMid)))),
      _icon(CreateImage(*this, "Icon", Place::At({0, 0.5f}, {36, 0}, {28, 28}),
                        Icon(icon).Or(ui.Circle(UiTheme::BronzeMid)))),
      _label(ui.CreateText(*this, "Label", Place::Fill({70, 0}, {-18, 0}), label, fontSize, UiTheme::ParchmentMuted,
                           TextAlign::Left, TextStyle::Bold)),
      _highlight(Attach<UiLuxuryRowHighlight>(
          ui.Sounds(), RowHighlightParts{
                           .HoverBg = _glow,
                           .Icon = _icon,
                           .Label = _label,
                           .Underline = _label.Add<UiImage>(
                               "HoverUnderline", Place::Zone({0, 0.15f}, {0.62f, 0.15f}, {0, -0.8f}, {0, 0.8f})),
                       })) {
    _label.SetSpacing(3.5f).SetWrap(false);
    ui.WireButton(*this, {.Click = {0.7f, 0.05f}, .Tints = std::nullopt}, std::move(onClick));
}

PillToggle::PillToggle(const UiSeat& seat, UiFactory& ui, bool initial, OnClick onToggle)
    : UiButton(seat),
      _knob(CreateImage(*this, "Knob", Place::Centered({26, 26}), Stretched(ui[Art::TogglePillKnob]).Or(ui.Circle()))) {
    Sliced(ui[Art::TogglePillTrack]).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.68f, 0.06f}, .HoverScale = 1.05f, .FocusRing = true}, std::move(onToggle));
    SyncVisual(initial);
}

// Only the look changes here; the toggle handler is not called, so an owner may call this from
// inside that handler. At the standard width of 70, a travel of 17 puts the 26-wide knob's centre
// at 18 or 52, which leaves 5 units to the nearer end.
void PillToggle::SyncVisual(bool on) {
    constexpr float KnobTravel = 17.0f;
    SetColor(on ? Color{1.05f, 0.88f, 0.52f, 1.0f} : Color{0.32f, 0.3f, 0.4f, 0.9f});
    _knob.SetPosition({on ? KnobTravel : -KnobTravel, 0.0f});
    _knob.SetColor(on ? Colors::White : Color{0.76f, 0.74f, 0.8f, 0.95f});
}

DropdownPill::DropdownPill(const UiSeat& seat, UiFactory& ui, std::string_view initialValue, float fontSize,
                           OnClick onCycle)
    : UiButton(seat) {
    Sliced(ui[Art::DropdownPillFrame]).Or(Flat({0.08f, 0.06f, 0.14f, 0.92f}, 1.5f)).ApplyTo(*this);
    ui.WireButton(*this, {.Click = {0.68f, 0.05f}, .HoverScale = 1.02f, .FocusRing = true}, std::move(onCycle));
    _valueLabel = &ui.CreateText(*this, "ValTxt", Place::Fill({16, 2}, {-38, -2}), initialValue, fontSize,
                                 UiTheme::ParchmentIvory, TextAlign::Left);
    _chevron = &CreateImage(*this, "Chevron", Place::At({1, 0.5f}, {-20, 0}, {16, 16}),
                            Icon(ui[Art::IconChevronDown], UiTheme::BronzeBright));
    // Only the image is switched off, not the node, because the letter that replaces it is a child
    // of that node. `Chevron` still returns a valid image in this case.
    if (!_chevron->GetSprite()) {
        _chevron->SetEnabled(false);
        ui.CreateText(*_chevron, "ChevTxt", Place::Fill(), "v", 13.0f, UiTheme::BronzeBright, TextAlign::Center,
                      TextStyle::Bold);
    }
}

// The value is multiplied before rounding and is not clamped: 0.456 gives "46%" and 1.2 gives
// "120%".
std::string FormatPercent(float value) {
    return fmt::format("{}%", RoundToInt(value * 100.0f));
}

LabelledSlider::LabelledSlider(const UiSeat& seat, UiFactory& ui, SliderStyle style, SliderOptions options)
    : UiNode(seat) {
    const bool ornate = style == SliderStyle::Ornate;
    _valueLabel = &ui.CreateText(*this, "ValLabel", Place::Zone({1, 0}, {1, 1}, {ornate ? -60 : -62, 0}, {0, 0}), "",
                                 17.0f, ornate ? UiTheme::BronzeBright : UiTheme::ParchmentIvory, TextAlign::Right,
                                 ornate ? TextStyle::Bold : TextStyle::Normal);
    // The track stops short of the label's column: 64 against 60 units leaves a gap of 4 in the
    // ornate style, 68 against 62 a gap of 6 in the other. The label must exist by now, since the
    // track keeps a reference to it.
    _slider = &Add<SliderTrack>("SliderTrack", Place::Fill({0, 0}, {ornate ? -64 : -68, 0}), std::move(options),
                                *_valueLabel);
    _slider->MoveToBack();
    (ornate ? DressOrnate : DressDiamond)(*_slider, ui);
    _slider->SetColors(OrnateButtonColors);
    _slider->Attach<UiButtonJuice>(ui.Sounds(), &ui.CreateFocusRingOverlay(*_slider), 1.015f);
}

// Creation order sets the layers: background, portrait, frame, then gem. The background reaches
// slightly past the portrait's opening on each side, so no gap shows at its rim. The uneven
// fractions follow the hole in the frame art; the even ones serve the plain circle.
PortraitMedallion::PortraitMedallion(const UiSeat& seat, UiFactory& ui, bool withLevelGem) : UiNode(seat) {
    const Sprite& frame = ui[Art::FramePortraitMedallion];
    CreateImage(*this, "PortraitBg",
                frame ? Place::Zone({0.203f, 0.17f}, {0.795f, 0.76f}) : Place::Zone(Vec2(0.08f), Vec2(0.92f)),
                ui.Circle(UiTheme::ObsidianInlay));
    UiNode& opening = Add("PortraitMask", frame ? Place::Zone({0.215f, 0.182f}, {0.783f, 0.748f})
                                                : Place::Zone(Vec2(0.1f), Vec2(0.9f)));
    CreateImage(opening, "ZarnPortrait", Place::Fill(),
                Icon(ui[Art::PortraitZarn]).Or(ui.Circle(UiTheme::ZarnPlumAccent)));
    CreateImage(*this, "MedallionFrame", Place::Fill(), Icon(frame).Or(ui.Circle(UiTheme::BronzeMid.WithAlpha(0.25f))));
    if (withLevelGem) {
        AddLevelGem(ui, static_cast<bool>(frame));
    }
}

// The size is read from the medallion's own width, so that must be settled before construction
// gets here. A width of 120 gives a gem of 24 with the frame and 33.6 without it.
void PortraitMedallion::AddLevelGem(UiFactory& ui, bool framed) {
    const float gemSize = framed ? std::max(Size().x * 0.2f, 18.0f) : Clamp(Size().x * 0.28f, 26.0f, 40.0f);
    UiImage& gem = CreateImage(*this, "LevelGem", Place::At({0.771f, 0.229f}, {0, 0}, Vec2(gemSize)),
                               ui.Circle(UiTheme::BronzeMid));
    // The frame has its gem painted in.
    gem.SetEnabled(!framed);
    if (!framed) {
        CreateImage(gem, "Core", Place::Zone(Vec2(0.1f), Vec2(0.9f)), ui.Circle(UiTheme::ZarnPlumDark));
    }
    // A gem of 24 gets a font size of 14.88, while one of 18 would get 11.16 and is held at 12.
    // Longer level numbers may shrink down to 9 to stay on one line.
    const float fontSize = Clamp(gemSize * 0.62f, 12.0f, 21.0f);
    _levelText = &ui.CreateText(gem, "LvlTxt", Place::Fill(), "1", fontSize, UiTheme::BronzeBright,
                                TextAlign::CenterGlyphs, TextStyle::GoldHeader)
                      .SetSpacing(0.0f)
                      .FitOneLine(9.0f, fontSize);
}

} // namespace Tarnwick::UI
