#pragma once

#include "engine/canvas/UiControl.h"

namespace Tarnwick::Engine {

/// The controls that can take the focus in and under a node, in tree order.
std::vector<UiControl*> FocusableControlsIn(UiNode& root);

/// The one control that the keyboard and the gamepad are working, and how they move on to another.
class UiFocus {
public:
    explicit UiFocus(UiNode& screen) : _screen(screen) {}

    UiControl* Current() const { return _current.Get(); }
    /// Null clears the focus, and so does a control that is hidden. Scroll views bring the control into view.
    void Set(UiControl* control);
    /// Focuses the first control that can take it in or under `root`, which is told so even if it had it already.
    void SelectFirst(UiNode& root);
    /// The modal that is drawn last, or null while none is shown.
    UiNode* TopModal() const;

    /// For capturing a key binding: directions and submit do nothing until they are resumed, or `screen` is gone
    /// from view.
    void SuspendNavigation(UiNode& screen) { _suspendedBy = screen; }
    void ResumeNavigation() { _suspendedBy = {}; }
    /// One step. If the focus is not in the top modal, it goes to that modal's first control instead.
    void Move(NavDirection direction);
    /// Returns whether a control took the press.
    bool Submit();

    /// Once a frame, with the direction being held: moves at once, and then repeats.
    void Steer(std::optional<NavDirection> held, float unscaledDt);
    /// Once a frame, before the keys are read as navigation.
    void PassTyping(Input& input);
    /// A press landed on this node, or on nothing.
    void OnPointerPress(UiNode* hit);
    /// Outside every modal the focus lasts only as long as the press, or attacking would press a HUD button again.
    void OnPointerRelease();

private:
    static constexpr float RepeatDelaySeconds = 0.4f;
    static constexpr float RepeatIntervalSeconds = 0.11f;

    bool IsSuspended() const { return _suspendedBy && _suspendedBy->IsShown(); }
    void Change(UiControl* control);
    /// The focused control, unless a modal has opened over it.
    UiControl* Reachable() const;
    UiControl* Neighbour(const UiControl& from, NavDirection direction) const;

    UiNode& _screen;
    UiHandle<UiControl> _current;
    /// The control that the last pointer press gave the focus to.
    UiHandle<UiControl> _pressFocused;
    UiHandle<> _suspendedBy;
    std::optional<NavDirection> _held;
    UiHandle<> _modalWhenPressed;
    float _untilRepeat = 0.0f;
};

} // namespace Tarnwick::Engine
