#pragma once

#include "base/Callback.h"
#include "engine/canvas/UiControl.h"

namespace Tarnwick::Engine {

class UiButton : public UiControl {
public:
    using UiControl::UiControl;

    /// The handler may be empty. It may replace itself, destroy the button or load a scene.
    void SetOnClick(Callback<void()> onClick) { _onClick = std::move(onClick); }
    /// Does what a player's click does: nothing unless the button is shown and interactable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnSubmit() override { Click(); }

private:
    Callback<void()> _onClick;
};

} // namespace Tarnwick::Engine
