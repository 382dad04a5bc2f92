/*
 * Event handlers set flags and, where the ring depends on them, refresh its visibility; `Update`
 * reads the same flags each frame to ease the node's scale and pulse the ring's colour.
 * `RefreshRing` alone shows or hides the ring, so a handler that changes hover or selection must
 * call it afterwards. Disabling clears every flag and restores the scale at once.
 */
#include "ui/toolkit/UiButtonJuice.h"

#include "ui/toolkit/UiTheme.h"

namespace Tarnwick::UI {

namespace {

constexpr UiSound HoverSound{0.28f, 0.06f, "sfx_ui_hover"};
constexpr float ScaleRate = 18.0f;
// Within this gap the scale is left as it is, so a resting button stops writing to its node.
constexpr float SettledScale = 0.0005f;
constexpr double PulseRate = 5.5;
// With the swing of 0.22 either way the pulse runs from 0.56 to 1.0, so it never pushes an alpha
// above its own maximum.
constexpr float PulseMiddle = 0.78f;
constexpr float PulseSwing = 0.22f;
constexpr float SelectedAlpha = 0.92f;
constexpr float HoveredAlpha = 0.55f;

} // namespace

UiButtonJuice::UiButtonJuice(UiNode& node, UiSounds sounds, UiImage* focusFrame, float hoverScale)
    : _node(node), _sounds(sounds), _focusFrame(focusFrame), _hoverScale(hoverScale) {
    RefreshRing();
}

bool UiButtonJuice::IsInteractable() const {
    // A node that is no control counts as interactable.
    return _node.AsControl() == nullptr || _node.AsControl()->IsInteractable();
}

void UiButtonJuice::RefreshRing() {
    if (_focusFrame) {
        _focusFrame->SetEnabled(IsInteractable() && (_selected || _hovered));
    }
}

void UiButtonJuice::Update(const UiTime& time) {
    const float target = IsInteractable() && !_pressed && (_selected || _hovered) ? _hoverScale : 1.0f;
    if (std::abs(_scale - target) > SettledScale) {
        // At 60 frames a second the factor is 18 / 60 = 0.3, so each frame closes 30% of the
        // remaining gap.
        _scale = Lerp(_scale, target, time.Delta * ScaleRate);
        _node.SetScale(_scale);
    }
    if (_focusFrame && _focusFrame->IsEnabled()) {
        const float pulse = static_cast<float>(std::sin(time.Now * PulseRate)) * PulseSwing + PulseMiddle;
        _focusFrame->SetColor(_selected ? UiTheme::FocusGlow.WithAlpha(pulse * SelectedAlpha)
                                        : UiTheme::BronzeBright.WithAlpha(pulse * HoveredAlpha));
    }
}

void UiButtonJuice::OnDisable() {
    _hovered = false;
    _selected = false;
    _pressed = false;
    _scale = 1.0f;
    _node.SetScale(_scale);
    RefreshRing();
}

void UiButtonJuice::OnPointerEnter(const PointerEvent&) {
    _hovered = true;
    RefreshRing();
    if (IsInteractable()) {
        _sounds.Play(HoverSound);
    }
}

void UiButtonJuice::OnPointerExit(const PointerEvent&) {
    _hovered = false;
    // Leaving also ends the press, so coming back with the button still held swells the control
    // again.
    _pressed = false;
    RefreshRing();
}

bool UiButtonJuice::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    return true;
}

void UiButtonJuice::OnSelect() {
    _selected = true;
    RefreshRing();
}

void UiButtonJuice::OnDeselect() {
    _selected = false;
    RefreshRing();
}

} // namespace Tarnwick::UI
