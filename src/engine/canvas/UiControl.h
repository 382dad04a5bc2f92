#pragma once

#include "engine/canvas/UiImage.h"

#include <optional>

namespace Tarnwick::Engine {

class Input;

enum class NavDirection { Up, Down, Left, Right };

enum class NavigationMode {
    /// The keyboard, the gamepad and the pointer never give this control the focus.
    None,
    /// To the nearest control in the direction pressed.
    Automatic,
    /// Only along the control's own links.
    Explicit,
};

/// What a control multiplies its target graphic by in each state.
struct ColorBlock {
    Color Normal = Colors::White;
    Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Selected{0.96f, 0.96f, 0.96f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float FadeSeconds = 0.1f;
};

/// An image that can be pressed and can hold the focus. It takes the same constructor arguments as `UiImage`.
class UiControl : public UiImage {
public:
    template <typename... Args>
    explicit UiControl(const UiSeat& seat, Args&&... image) : UiImage(seat, std::forward<Args>(image)...) {
        SetHitTarget(true);
    }

    /// A control that is not interactable still stops the pointer, and the focus can still leave it.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable; }

    /// Empty for no colour transition.
    void SetColors(const std::optional<ColorBlock>& colors);
    /// The graphic that the colours tint, in place of the control's own image.
    void SetTargetGraphic(UiGraphic& target);

    void SetNavigation(NavigationMode mode) { _navigation = mode; }
    NavigationMode Navigation() const { return _navigation; }
    /// Makes the navigation explicit and sets one link; null leads nowhere.
    void SetLink(NavDirection direction, UiControl* target);
    UiControl* Link(NavDirection direction) const { return _links[static_cast<std::size_t>(direction)].Get(); }
    /// Shown, interactable and navigable.
    bool CanTakeFocus() const { return IsShown() && _interactable && _navigation != NavigationMode::None; }

    void Focus();
    bool IsFocused() const;

    /// Enter or the south button, while focused and interactable.
    virtual void OnSubmit() {}
    /// A direction, while focused and interactable. True uses it up, so that the focus stays.
    virtual bool OnNavigate(NavDirection) { return false; }
    /// While true, the focused control reads the keyboard itself through `OnTyping`, and a phone shows its keyboard.
    virtual bool IsTyping() const { return false; }
    virtual void OnTyping(Input&) {}
    UiControl* AsControl() final { return this; }

    void OnDisable() override;
    void Update(const UiTime& time) override;
    void OnPointerEnter(const PointerEvent&) override { _hovered = true; }
    void OnPointerExit(const PointerEvent&) override { _hovered = false; }
    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

private:
    Color WantedTint() const;
    UiGraphic& Target() { return _target ? *_target : *this; }

    std::optional<ColorBlock> _colors = ColorBlock{};
    UiHandle<UiGraphic> _target;
    Color _fadeFrom = Colors::White;
    /// Empty until the first frame on screen, which shows the state's tint at once.
    std::optional<Color> _fadeTo;
    float _fadeElapsed = 0.0f;

    NavigationMode _navigation = NavigationMode::Automatic;
    std::array<UiHandle<UiControl>, 4> _links;
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

} // namespace Tarnwick::Engine
