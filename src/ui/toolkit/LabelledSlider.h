#pragma once

#include "ui/toolkit/CanvasTypes.h"

#include <functional>
#include <string>

namespace Tarnwick::UI {

class UiFactory;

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

} // namespace Tarnwick::UI
