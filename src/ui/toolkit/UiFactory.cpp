/*
 * Builds widgets by adding nodes to a parent and dressing them in theme art, often with a flat
 * look to fall back on. The buttons made here go through `CreateCustomButton`, which adds the
 * node, applies the look and leaves the tints, handler, click sound and hover swell to
 * `WireButton`; the labelled kinds then add their text as a child. Bars come back as a root and a
 * fill, so that the caller can drive the fill directly.
 */
#include "ui/toolkit/UiFactory.h"

#include "engine/canvas/Canvas.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::UI {

namespace {

// Only volume and pitch spread are given for the click, so these three feels keep the default cue
// "sfx_ui_click" and the default tints, `OrnateButtonColors`.
constexpr ButtonFeel PlainFeel{.Click = {0.72f, 0.05f}, .HoverScale = 1.028f, .FocusRing = true};
constexpr ButtonFeel PrimaryFeel{.Click = {0.82f, 0.04f}, .HoverScale = 1.038f, .FocusRing = true};
constexpr ButtonFeel SecondaryFeel{.Click = {0.7f, 0.04f}, .HoverScale = 1.026f, .FocusRing = true};

class ClickSound : public UiListener {
public:
    // `Attach` passes a listener its node first; this one has no use for it.
    ClickSound(UiNode& /*button*/, UiSounds sounds, const UiSound& sound) : _sounds(sounds), _sound(sound) {}

    void OnActivate() override { _sounds.Play(_sound); }

private:
    UiSounds _sounds;
    UiSound _sound;
};

} // namespace

Engine::Canvas& UiFactory::CreateRootCanvas(Engine::Scene& scene, std::string_view name, int sortOrder) {
    return scene.CreateObject(std::string(name)).AddComponent<Engine::Canvas>(sortOrder, ReferenceSize);
}

// With `TextStyle::GoldHeader` the `color` given here is replaced by white, because the style
// brings its own gradient.
UiText& UiFactory::CreateText(UiNode& parent, std::string_view name, const Place& place, std::string_view text,
                              float fontSize, Color color, TextAlign align, TextStyle style) const {
    const Engine::TextFormat format{.Size = fontSize, .Align = align};
    return UiTheme::ApplyEngravedSerifStyle(parent.Add<UiText>(name, place, _theme.Serif(), text, format, color),
                                            style);
}

UiImage& UiFactory::CreateBannerPlaque(UiNode& parent, std::string_view name, const Place& place,
                                       float targetHeight) const {
    const Look look =
        Sliced(_theme[Art::FrameBannerPlaque]).Or(Flat(UiTheme::ObsidianInlay.WithAlpha(0.9f), GoldBorder));
    UiImage& plaque = CreateImage(parent, name, place, look);
    FitSlicedToHeight(plaque, targetHeight);
    return plaque;
}

Bar UiFactory::CreateFillBar(UiNode& parent, std::string_view name, const Place& place, Color background,
                             Color fill) const {
    UiImage& root = CreatePanel(parent, name, place, background);
    // The inset leaves 2 units of the background showing around the fill as a rim.
    return {root, CreateImage(root, "Fill", Place::Inset(2.0f), Filled(_theme[Art::FillLiquidGloss], fill))};
}

Bar UiFactory::CreateBeveledBar(UiNode& parent, std::string_view name, const Place& place, Color fill) const {
    UiImage& root = CreateImage(parent, name, place, Flat(UiTheme::ObsidianInlay));
    UiImage& liquid = CreateImage(root, "LiquidFill", Place::Inset(1.5f), Filled(_theme[Art::FillLiquidGloss], fill));
    // The glass strip covers 0.58 to 0.9 of the root's height, with 2 units free at either end. It
    // hangs under the root and not the liquid, so it spans the bar however low the fill is.
    CreateImage(root, "GlassSpecular", Place::Zone({0, 0.58f}, {1, 0.9f}, {2, 0}, {-2, 0}),
                Flat({1.0f, 0.98f, 0.92f, 0.2f}));
    AddEngravedBronzeBorder(root, 1.4f);
    return {root, liquid};
}

UiButton& UiFactory::CreateCustomButton(UiNode& parent, std::string_view name, const Place& place, const Look& look,
                                        const ButtonFeel& feel, OnClick onClick) const {
    auto& button = parent.Add<UiButton>(name, place);
    look.ApplyTo(button);
    WireButton(button, feel, std::move(onClick));
    return button;
}

// Tints and handler are replaced by a second call, but listeners are added: two click sounds would
// play, and two `UiButtonJuice` would both write the node's scale.
void UiFactory::WireButton(UiButton& button, const ButtonFeel& feel, OnClick onClick) const {
    button.SetColors(feel.Tints);
    button.SetOnClick(std::move(onClick));
    if (feel.Click.Volume > 0.0f) {
        button.Attach<ClickSound>(_sounds, feel.Click);
    }
    // The ring is made only together with the juice, since it starts hidden and nothing else here
    // would ever show it.
    if (feel.HoverScale) {
        button.Attach<UiButtonJuice>(_sounds, feel.FocusRing ? &CreateFocusRingOverlay(button) : nullptr,
                                     *feel.HoverScale);
    }
}

UiImage& UiFactory::CreateFocusRingOverlay(UiNode& parent) const {
    // A negative inset grows the ring 3 units beyond the parent on each side.
    UiImage& ring =
        CreateImage(parent, "FocusRing", Place::Inset(-3.0f), Sliced(_theme[Art::FrameSocketItem], UiTheme::FocusGlow));
    ring.SetEnabled(false);
    return ring;
}

UiButton& UiFactory::CreateButton(UiNode& parent, std::string_view name, const Place& place, std::string_view label,
                                  const PlainButtonLook& look, OnClick onClick) const {
    // How far the background colour is moved towards white before it tints the frame art: a
    // channel of 0.1 becomes 0.1 + 0.9 * 0.42 = 0.478. The flat looks take the colour unchanged.
    constexpr float Lightening = 0.42f;
    const Look dress = look.GoldBorder
                           ? Sliced(_theme[Art::FrameButtonSecondary], Lerp(look.Background, Colors::White, Lightening))
                                 .Or(Flat(look.Background, 2.0f))
                           : Flat(look.Background);
    UiButton& button = CreateCustomButton(parent, name, place, dress, PlainFeel, std::move(onClick));
    if (!label.empty()) {
        CreateText(button, "Label", Place::Fill(), label, look.FontSize, look.Label, TextAlign::Center,
                   TextStyle::Bold);
    }
    return button;
}

UiButton& UiFactory::CreateOrnateButton(UiNode& parent, std::string_view name, const Place& place,
                                        std::string_view label, ButtonStyle style, float fontSize,
                                        OnClick onClick) const {
    // Both primary styles share their art, feel and gold lettering; only the sheen further down
    // tells them apart.
    const bool primary = style != ButtonStyle::Secondary;
    const Sprite& art = primary ? _theme.FirstOf({Art::ButtonGoldActionApply, Art::FrameButtonPrimary})
                                : _theme.FirstOf({Art::ButtonDarkActionCancel, Art::FrameButtonSecondary});
    const Look fallback = primary ? Flat(UiTheme::ZarnPlumAccent, 3.0f) : Flat(UiTheme::ZarnPlumMid, 2.2f);
    UiButton& button = CreateCustomButton(parent, name, place, Sliced(art).Or(fallback),
                                          primary ? PrimaryFeel : SecondaryFeel, std::move(onClick));
    // The sheen goes on only over real art. When neither picture was found, `art` is empty and the
    // flat fallback keeps its plain material.
    if (art && style == ButtonStyle::Primary) {
        button.SetMaterial(_theme.SheenMaterial());
    }
    if (!label.empty()) {
        // The ivory shows on secondary labels only, as `GoldHeader` overrides it on primary ones.
        CreateText(button, "Label", Place::Fill({12, 2}, {-12, -2}), label, fontSize, UiTheme::ParchmentIvory,
                   TextAlign::Center, primary ? TextStyle::GoldHeader : TextStyle::Bold);
    }
    return button;
}

} // namespace Tarnwick::UI
