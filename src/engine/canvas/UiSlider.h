#pragma once

#include "base/Callback.h"
#include "engine/canvas/UiControl.h"

namespace Tarnwick::Engine {

/// A continuous left-to-right slider. It draws nothing itself, and can be pressed anywhere in its rectangle.
class UiSlider : public UiControl {
public:
    UiSlider(const UiSeat& seat, float min, float max, float value);

    /// Two descendants that show the value within their own parents: `fill` is stretched up to it, and `handle` is
    /// anchored at it. The handle's parent is the span that the pointer is measured against.
    void SetParts(UiNode& fill, UiGraphic& handle);
    void SetOnChanged(Callback<void(float)> onChanged) { _onChanged = std::move(onChanged); }

    /// Clamps into the range, and calls the handler if the value changed.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Value() const { return _value; }

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent&) override { return IsInteractable(); }
    bool OnNavigate(NavDirection direction) override;

protected:
    /// After every change, silent or not.
    virtual void ShowValue();

private:
    static constexpr float StepFraction = 0.1f;

    float _min;
    float _max;
    float _value;
    /// From the handle's middle to where it was grabbed, in pixels, so that grabbing it does not move it.
    float _grabOffset = 0.0f;
    UiHandle<> _fill;
    UiHandle<> _handle;
    Callback<void(float)> _onChanged;
};

} // namespace Tarnwick::Engine
