#pragma once

#include "base/Callback.h"
#include "ui/toolkit/CanvasTypes.h"

#include <optional>

namespace Tarnwick::UI {

/// What an orb listens for. Directions are on the screen: unit vectors, or zero while the finger has hardly moved.
struct TouchGesture {
    Callback<void()> OnPress{};
    Callback<void(Vec2 direction)> OnSteer{};
    /// However the gesture ends.
    Callback<void()> OnRelease{};
    /// After `OnRelease`, unless the finger came up in the cancel zone or the gesture was broken off.
    Callback<void(Vec2 direction)> OnCast{};
    /// Without it the cancel zone is a circle up and to the left of the press.
    const UiNode* CancelZone = nullptr;
};

/// Follows one finger from its press on a node to its release. Other fingers on the node are ignored meanwhile.
class TouchSkillButton : public UiListener {
public:
    TouchSkillButton(UiNode& /*orb*/, TouchGesture gesture) : _gesture(std::move(gesture)) {}

    bool IsHeld() const { return _finger.has_value(); }
    /// Lets go without casting. The finger counts for nothing until it presses again.
    void Release();

    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::optional<Vec2> CastDirection(Vec2 releasePoint) const;

    TouchGesture _gesture;
    std::optional<PointerId> _finger;
    Vec2 _lastDelta{0.0f};
};

} // namespace Tarnwick::UI
