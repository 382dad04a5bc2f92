/*
 * Turns a control's state into a tint on its target graphic. Pointer events and focus only change
 * the state; Update compares the tint it calls for with the last one wanted and starts a fade when
 * they differ.
 */
#include "engine/canvas/UiControl.h"

#include "engine/canvas/UiSystem.h"

namespace Tarnwick::Engine {

void UiControl::SetColors(const std::optional<ColorBlock>& colors) {
    _colors = colors;
    _fadeTo.reset();
    Target().SetStateTint(WantedTint());
}

void UiControl::SetTargetGraphic(UiGraphic& target) {
    // The old target would otherwise keep the tint of its last state.
    Target().SetStateTint(Colors::White);
    _target = target;
    _fadeTo.reset();
}

void UiControl::SetLink(NavDirection direction, UiControl* target) {
    _navigation = NavigationMode::Explicit;
    _links[static_cast<std::size_t>(direction)] = target;
}

void UiControl::Focus() {
    System().Focus().Set(this);
}

bool UiControl::IsFocused() const {
    return System().Focus().Current() == this;
}

void UiControl::OnDisable() {
    _hovered = false;
    _pressed = false;
    _fadeTo.reset();
    if (IsFocused()) {
        System().Focus().Set(nullptr);
    }
}

bool UiControl::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    return true;
}

Color UiControl::WantedTint() const {
    if (!_colors) {
        return Colors::White;
    }
    // The first match wins: disabled hides a press, a press hides the focus, and the focus hides
    // hovering.
    if (!_interactable) {
        return _colors->Disabled;
    }
    if (_pressed) {
        return _colors->Pressed;
    }
    if (IsFocused()) {
        return _colors->Selected;
    }
    return _hovered ? _colors->Highlighted : _colors->Normal;
}

void UiControl::Update(const UiTime& time) {
    if (!_colors) {
        return;
    }
    const Color wanted = WantedTint();
    if (_fadeTo != wanted) {
        // A fade that is interrupted goes on from the tint on show, so nothing jumps.
        _fadeFrom = _fadeTo ? Target().StateTint() : wanted;
        _fadeTo = wanted;
        _fadeElapsed = 0.0f;
    }
    _fadeElapsed += time.Delta;
    const bool fading = _fadeElapsed < _colors->FadeSeconds;
    // With a fade time of zero, fading is false and the division is not reached.
    Target().SetStateTint(fading ? Lerp(_fadeFrom, wanted, _fadeElapsed / _colors->FadeSeconds) : wanted);
}

} // namespace Tarnwick::Engine
