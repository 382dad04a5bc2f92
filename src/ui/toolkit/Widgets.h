#pragma once

#include "ui/toolkit/UiLuxuryRowHighlight.h"

#include <functional>

// The widgets whose parts a screen goes on to work. `UiFactory` makes them.
namespace Tarnwick::UI {

class UiFactory;

using OnClick = Callback<void()>;

class TabButton : public UiButton {
public:
    TabButton(const UiSeat& seat, UiFactory& ui, std::string_view label, float fontSize, OnClick onClick);

    /// Lights the open tab and dims the others. Until it is called the tab is neither.
    void SetTabVisualState(bool active);

private:
    UiText* _label;
    UiImage* _underline;
};

/// A row of the main menu or the settings rail: an icon and a label that light up together.
class MenuRow : public UiButton {
public:
    MenuRow(const UiSeat& seat, UiFactory& ui, const Engine::Sprite& icon, std::string_view label, float fontSize,
            OnClick onClick);

    UiImage& IconImage() const { return _icon; }
    UiText& Label() const { return _label; }
    UiLuxuryRowHighlight& Highlight() const { return _highlight; }

private:
    UiImage& _glow;
    UiImage& _icon;
    UiText& _label;
    UiLuxuryRowHighlight& _highlight;
};

/// It keeps no value: the owner flips its own in the handler, and shows the result with `SyncVisual`.
class PillToggle : public UiButton {
public:
    static constexpr Vec2 StandardSize{70.0f, 34.0f};

    PillToggle(const UiSeat& seat, UiFactory& ui, bool initial, OnClick onToggle);

    void SyncVisual(bool on);

private:
    UiImage& _knob;
};

/// It keeps no value: the owner cycles its own or opens a list in the handler, and writes the label.
class DropdownPill : public UiButton {
public:
    DropdownPill(const UiSeat& seat, UiFactory& ui, std::string_view initialValue, float fontSize, OnClick onCycle);

    UiText& ValueLabel() const { return *_valueLabel; }
    UiImage& Chevron() const { return *_chevron; }

private:
    UiText* _valueLabel;
    UiImage* _chevron;
};

/// 0.5 is "50%".
std::string FormatPercent(float value);

struct SliderOptions {
    float Min = 0.0f;
    float Max = 1.0f;
    float Initial = 0.0f;
    Callback<void(float)> OnChanged{};
    std::function<std::string(float)> Formatter = FormatPercent;
};

enum class SliderStyle { Ornate, Diamond };

/// A slider's track with its value written to the right of it. The label follows silent changes too.
class LabelledSlider : public UiNode {
public:
    static constexpr Vec2 OrnateSize{320.0f, 38.0f};
    static constexpr Vec2 DiamondSize{350.0f, 36.0f};

    LabelledSlider(const UiSeat& seat, UiFactory& ui, SliderStyle style, SliderOptions options);

    UiSlider& Slider() const { return *_slider; }
    UiText& ValueLabel() const { return *_valueLabel; }

private:
    UiSlider* _slider;
    UiText* _valueLabel;
};

/// The champion's portrait in its round frame.
class PortraitMedallion : public UiNode {
public:
    PortraitMedallion(const UiSeat& seat, UiFactory& ui, bool withLevelGem);

    /// Null without the gem.
    UiText* LevelText() const { return _levelText; }

private:
    void AddLevelGem(UiFactory& ui, bool framed);

    UiText* _levelText = nullptr;
};

} // namespace Tarnwick::UI
