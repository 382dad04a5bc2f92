/*
 * Runs one key capture at a time on an invisible image that is active only while needed. `Listen`
 * stores the slot and suspends navigation, `Update` polls the input from the next frame on, and a
 * key or a cancel ends in `Stop` before the matching outcome runs. Navigation comes back in
 * `Update`, not in `Stop`, so the node outlives the capture until no arrow key is held.
 */
#include "ui/settings/KeyListener.h"

#include "engine/canvas/UiSystem.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "player/input/KeyCapture.h"

#include <algorithm>

namespace Tarnwick::UI {

namespace {

using Engine::Key;

constexpr UiSound CapturedSound{0.78f, 0.04f};
constexpr UiSound CancelledSound{0.55f, 0.04f};

bool IsArrowHeld(const Engine::Input& input) {
    return std::ranges::any_of(std::array{Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow},
                               [&](Key key) { return input.IsHeld(key); });
}

/// A gamepad and a finger can begin a capture but have nothing to bind, so each needs its way out.
bool AsksToLeave(const Engine::Input& input) {
    return input.WasPressed(Engine::GamepadButton::East) || std::ranges::any_of(input.Touches(), &Engine::Touch::Began);
}

} // namespace

KeyListener::KeyListener(const UiSeat& seat, UiSounds sounds, const Engine::Time& time)
    : UiImage(seat, Colors::Clear), _sounds(sounds), _time(time) {
    SetActive(false);
}

void KeyListener::Listen(UiControl& slot, Outcomes outcomes) {
    _slot = &slot;
    _outcomes = std::move(outcomes);
    _startFrame = _time.FrameCount();
    MoveToFront();
    SetActive(true);
    SetHitTarget(true);
    System().Focus().SuspendNavigation(*this);
}

void KeyListener::Update(const UiTime&) {
    // The press that began the capture belongs to the start frame and must not be taken as the new
    // key.
    if (IsListening() && _time.FrameCount() > _startFrame) {
        Poll();
    }
    // An arrow key that has just been bound would start to repeat, and walk the focus away.
    if (!IsListening() && !IsArrowHeld(System().GetInput())) {
        System().Focus().ResumeNavigation();
        SetActive(false);
    }
}

void KeyListener::Poll() {
    const Engine::Input& input = System().GetInput();
    const Player::KeyCapture capture = Player::TryCaptureNextBindableToken(input);
    if (capture.Token) {
        _sounds.Play(CapturedSound);
        // `IsListening` is already false when the outcome runs, so a refresh from there no longer
        // sees this slot as waiting.
        Stop();
        _outcomes.OnCaptured(*capture.Token);
    } else if (capture.CancelledByEscape || AsksToLeave(input)) {
        _sounds.Play(CancelledSound);
        Cancel();
    }
}

void KeyListener::Cancel() {
    if (IsListening()) {
        // `Abandon` clears the slot, so a second `Cancel` reports nothing.
        Abandon();
        _outcomes.OnCancelled();
    }
}

void KeyListener::Abandon() {
    if (IsListening()) {
        Stop();
        _cancelledFrame = _time.FrameCount();
    }
}

void KeyListener::Stop() {
    SetHitTarget(false);
    // The slot is cleared before it takes the focus, and one that still has the focus is left
    // alone.
    if (UiControl* slot = std::exchange(_slot, nullptr); !slot->IsFocused()) {
        slot->Focus();
    }
}

bool KeyListener::CancelledThisFrame() const {
    return _cancelledFrame == _time.FrameCount();
}

} // namespace Tarnwick::UI
