#pragma once

#include "core/UiPlatformProfile.h"
#include "ui/toolkit/DropdownPill.h"
#include "ui/toolkit/LabelledSlider.h"
#include "ui/toolkit/MenuRow.h"
#include "ui/toolkit/Navigation.h"
#include "ui/toolkit/Panels.h"
#include "ui/toolkit/PillToggle.h"
#include "ui/toolkit/PortraitMedallion.h"
#include "ui/toolkit/SafeAreaFitter.h"
#include "ui/toolkit/TabButton.h"
#include "ui/toolkit/UiArchBackdropFitter.h"
#include "ui/toolkit/UiButtonJuice.h"
#include "ui/toolkit/UiMaxWidthFitter.h"
#include "ui/toolkit/UiTheme.h"

namespace Tarnwick::Engine {
class Canvas;
class Scene;
} // namespace Tarnwick::Engine

namespace Tarnwick::UI {

inline constexpr ColorBlock OrnateButtonColors{
    .Normal = Colors::White,
    .Highlighted = {1.16f, 1.12f, 1.02f, 1.0f},
    .Pressed = {0.8f, 0.76f, 0.72f, 1.0f},
    .Selected = {1.22f, 1.16f, 1.05f, 1.0f},
    .Disabled = {0.45f, 0.43f, 0.48f, 0.72f},
    .FadeSeconds = 0.07f,
};

/// How a button answers the player.
struct ButtonFeel {
    /// Played before the handler runs. A volume of 0 is no sound.
    UiSound Click{0.0f};
    /// Empty for no colour transition.
    std::optional<ColorBlock> Tints = OrnateButtonColors;
    /// Adds a `UiButtonJuice`, and so the hover sound.
    std::optional<float> HoverScale{};
    /// Needs `HoverScale`.
    bool FocusRing = false;
};

enum class ButtonStyle {
    /// Gold, with the moving sheen.
    Primary,
    PrimaryWithoutSheen,
    Secondary,
};

struct PlainButtonLook {
    Color Background;
    Color Label;
    float FontSize = 18.0f;
    bool GoldBorder = true;
};

struct Bar {
    UiImage& Root;
    /// Drive it with `SetFillAmount`.
    UiImage& Fill;
};

/// Makes the game's widgets, and is all that a screen needs to be given: it carries the theme, the layout profile and
/// the sounds. Every widget has a flat fallback for missing art. docs/interface.md shows how screens are built.
class UiFactory {
public:
    /// `audio` may be null. All three must outlive the widgets.
    UiFactory(UiTheme& theme, const Core::UiPlatformProfile& profile, Audio::AudioManager* audio)
        : _theme(theme), _profile(profile), _sounds(audio) {}

    UiTheme& Theme() const { return _theme; }
    /// `ui[Art::IconHudCoin]`; empty when the file is missing.
    const Sprite& operator[](const ArtPath& art) const { return _theme[art]; }
    Look Circle(Color color = Colors::White) const { return Stretched(_theme.CircleSprite(), color); }
    bool IsMobileLayout() const { return _profile.IsMobileLayout(); }
    UiSounds Sounds() const { return _sounds; }

    /// A new scene object with a canvas on which all of `ReferenceSize` shows.
    static Engine::Canvas& CreateRootCanvas(Engine::Scene& scene, std::string_view name, int sortOrder = 10);

    UiText& CreateText(UiNode& parent, std::string_view name, const Place& place, std::string_view text, float fontSize,
                       Color color, TextAlign align = TextAlign::Center, TextStyle style = TextStyle::Normal) const;
    UiImage& CreateBannerPlaque(UiNode& parent, std::string_view name, const Place& place, float targetHeight) const;
    Bar CreateFillBar(UiNode& parent, std::string_view name, const Place& place, Color background, Color fill) const;
    Bar CreateBeveledBar(UiNode& parent, std::string_view name, const Place& place, Color fill) const;

    /// A button of any look, with no label.
    UiButton& CreateCustomButton(UiNode& parent, std::string_view name, const Place& place, const Look& look,
                                 const ButtonFeel& feel, OnClick onClick) const;
    /// Gives a button its sound, tints, swell and handler. Call it once; a later `SetOnClick` keeps the rest.
    void WireButton(UiButton& button, const ButtonFeel& feel, OnClick onClick) const;
    /// Starts hidden, for a `UiButtonJuice` to show.
    UiImage& CreateFocusRingOverlay(UiNode& parent) const;

    /// These two have a child "Label" unless the label is empty.
    UiButton& CreateButton(UiNode& parent, std::string_view name, const Place& place, std::string_view label,
                           const PlainButtonLook& look, OnClick onClick) const;
    UiButton& CreateOrnateButton(UiNode& parent, std::string_view name, const Place& place, std::string_view label,
                                 ButtonStyle style, float fontSize, OnClick onClick) const;

    TabButton& CreateOrnateTabButton(UiNode& parent, std::string_view name, const Place& place, std::string_view label,
                                     float fontSize, OnClick onClick) {
        return parent.Add<TabButton>(name, place, *this, label, fontSize, std::move(onClick));
    }
    MenuRow& CreateLuxuryMenuRow(UiNode& parent, std::string_view name, const Place& place, const Sprite& icon,
                                 std::string_view label, float fontSize, OnClick onClick) {
        return parent.Add<MenuRow>(name, place, *this, icon, label, fontSize, std::move(onClick));
    }
    LabelledSlider& CreateOrnateSlider(UiNode& parent, std::string_view name, const Place& place,
                                       SliderOptions options) {
        return parent.Add<LabelledSlider>(name, place, *this, SliderStyle::Ornate, std::move(options));
    }
    LabelledSlider& CreateDiamondSlider(UiNode& parent, std::string_view name, const Place& place,
                                        SliderOptions options) {
        return parent.Add<LabelledSlider>(name, place, *this, SliderStyle::Diamond, std::move(options));
    }
    PillToggle& CreatePillToggle(UiNode& parent, std::string_view name, const Place& place, bool initial,
                                 OnClick onToggle) {
        return parent.Add<PillToggle>(name, place, *this, initial, std::move(onToggle));
    }
    DropdownPill& CreateDropdownPill(UiNode& parent, std::string_view name, const Place& place,
                                     std::string_view initialValue, float fontSize, OnClick onCycle) {
        return parent.Add<DropdownPill>(name, place, *this, initialValue, fontSize, std::move(onCycle));
    }
    /// Give it a square place: the gem is sized from its width.
    PortraitMedallion& CreatePortraitMedallion(UiNode& parent, std::string_view name, const Place& place,
                                               bool withLevelGem) {
        return parent.Add<PortraitMedallion>(name, place, *this, withLevelGem);
    }
    /// Stretched over the parent.
    UiArchBackdropFitter& CreateResponsiveArchBackdrop(UiNode& parent, std::string_view name, ArchVisuals visuals,
                                                       ArchLayoutCallback onLayoutUpdated) {
        return parent.Add<UiArchBackdropFitter>(name, Place::Fill(), *this, visuals, std::move(onLayoutUpdated));
    }

private:
    UiTheme& _theme;
    const Core::UiPlatformProfile& _profile;
    UiSounds _sounds;
};

} // namespace Tarnwick::UI
