/*
 * Turns the events of one finger into press, steer, release and cast callbacks. A press claims the
 * finger, each drag stores its offset from the press point, and letting go reads that offset for a
 * cast direction before the finger is given up.
 */
#include "ui/screens/TouchSkillButton.h"

#include "core/TouchAimEvaluator.h"

namespace Tarnwick::UI {

namespace {

namespace Aim = Core::TouchAimEvaluator;

constexpr Vec2 CancelZoneOffset{-130.0f, 130.0f};
constexpr float CancelZoneRadius = 60.0f;

/// A finger that has moved only as far as a tap may leaves the attack on its own aim.
Vec2 SteeringOf(Vec2 dragDelta) {
    // Comparing squares saves a root, and a drag of zero length never reaches `Normalize`.
    return LengthSquared(dragDelta) > Square(Aim::LeastDrag) ? Normalize(dragDelta) : Vec2(0.0f);
}

} // namespace

void TouchSkillButton::Release() {
    // The finger is cleared before the callback runs, so a nested or repeated call does nothing.
    if (std::exchange(_finger, std::nullopt)) {
        _gesture.OnRelease();
    }
}

bool TouchSkillButton::OnPointerDown(const PointerEvent& event) {
    if (!IsHeld()) {
        _finger = event.Pointer;
        _lastDelta = Vec2(0.0f);
        _gesture.OnPress();
    }
    // Also true for a second finger, whose press changes nothing here.
    return true;
}

void TouchSkillButton::OnPointerDrag(const PointerEvent& event) {
    if (_finger == event.Pointer) {
        _lastDelta = event.Position - event.PressPosition;
        _gesture.OnSteer(SteeringOf(_lastDelta));
    }
}

void TouchSkillButton::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.Pointer) {
        return;
    }
    // Settled before `OnRelease` runs, so nothing which that callback changes can alter it.
    const std::optional<Vec2> direction = CastDirection(event.Position);
    Release();
    if (direction && !event.Cancelled) {
        _gesture.OnCast(*direction);
    }
}

std::optional<Vec2> TouchSkillButton::CastDirection(Vec2 releasePoint) const {
    if (_gesture.CancelZone == nullptr) {
        return Aim::EvaluateDragRelease(_lastDelta, CancelZoneOffset, CancelZoneRadius);
    }
    return _gesture.CancelZone->ContainsScreenPoint(releasePoint) ? std::nullopt
                                                                  : std::optional(Aim::DirectionOf(_lastDelta));
}

} // namespace Tarnwick::UI
