/*
 * Collects device events in `_state` between frames; `Drain` then hands over a copy and clears
 * what belongs to one frame only. Held buttons, stick tilts, the mouse position and live touches
 * carry over. An ended touch stays until the next drain, but takes no more changes.
 */
#include "engine/platform/InputFeed.h"

#include <algorithm>

namespace Tarnwick::Engine {

void InputFeed::Press(GamepadButton button) {
    _state.HasGamepad = true;
    _state.GamepadButtons.Set(button, true);
}

void InputFeed::SetLeftStick(Vec2 tilt) {
    _state.HasGamepad = true;
    _state.LeftStick = tilt;
}

void InputFeed::SetRightStick(Vec2 tilt) {
    _state.HasGamepad = true;
    _state.RightStick = tilt;
}

void InputFeed::BeginTouch(std::int64_t id, Vec2 position) {
    // A live touch with this id ends first, so `FindLiveTouch` has at most one match.
    EndTouch(id);
    _state.Touches.push_back({.Id = id, .Position = position, .Began = true});
}

void InputFeed::MoveTouch(std::int64_t id, Vec2 position) {
    if (Touch* touch = FindLiveTouch(id)) {
        touch->Position = position;
    }
}

void InputFeed::EndTouch(std::int64_t id) {
    if (Touch* touch = FindLiveTouch(id)) {
        touch->Ended = true;
    }
}

void InputFeed::SetGamepadPresent(bool present) {
    _state.HasGamepad = present;
    if (!present) {
        // Marks the held buttons as released too.
        _state.GamepadButtons.ReleaseAll();
        _state.LeftStick = Vec2(0.0f);
        _state.RightStick = Vec2(0.0f);
    }
}

void InputFeed::Drain(InputState& frame) {
    frame = _state;

    _state.Keys.ClearEdges();
    _state.MouseButtons.ClearEdges();
    _state.GamepadButtons.ClearEdges();
    _state.RepeatedKeys.reset();
    _state.TypedText.clear();
    _state.Scroll = Vec2(0.0f);
    // Ended touches go only now, after the copy, so the game sees each `Ended` once.
    std::erase_if(_state.Touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : _state.Touches) {
        touch.Began = false;
    }
}

Touch* InputFeed::FindLiveTouch(std::int64_t id) {
    const auto touch = std::ranges::find_if(_state.Touches, [id](const Touch& it) { return it.Id == id && !it.Ended; });
    return touch != _state.Touches.end() ? &*touch : nullptr;
}

} // namespace Tarnwick::Engine
