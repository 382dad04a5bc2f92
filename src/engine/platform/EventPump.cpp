/*
 * Empties SDL's event queue and translates it into calls on the input feed. Poll shows each event
 * to the four device handlers in turn, and each handler passes over the types it doesn't know. In
 * batch mode only quit requests get through. Pointer and touch positions leave here in pixels from
 * the bottom-left corner, and one gamepad at most is open at a time.
 */
#include "engine/platform/EventPump.h"

#include "engine/platform/QuitRequest.h"
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>

namespace Tarnwick::Engine {
namespace {

/// A trigger counts as a button. The gap between the two keeps a trembling finger from pressing it again.
constexpr float TriggerPressPoint = 0.5f;
constexpr float TriggerReleasePoint = 0.375f;

template <class Button>
struct Mapping {
    int Code;
    Button Meaning;
};

constexpr auto MouseButtons = std::to_array<Mapping<MouseButton>>({
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
    {SDL_BUTTON_X1, MouseButton::Back},
    {SDL_BUTTON_X2, MouseButton::Forward},
});

// The triggers are missing because SDL reports them as axes; they reach the feed through
// MoveGamepadAxis. A button without a row here is ignored.
constexpr auto GamepadButtons = std::to_array<Mapping<GamepadButton>>({
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
});

// Serves both the mouse and the gamepad table. A code that isn't in the table changes nothing.
template <class Table>
void FeedButton(InputFeed& feed, const Table& table, int code, Uint8 state) {
    const auto row = std::ranges::find(table, code, &Table::value_type::Code);
    if (row == table.end()) {
        return;
    }
    if (state == SDL_PRESSED) {
        feed.Press(row->Meaning);
    } else {
        feed.Release(row->Meaning);
    }
}

// A pull of 0.5 presses and one of 0.37 releases, while 0.4 does neither and leaves the button as
// it was.
void FeedTrigger(InputFeed& feed, GamepadButton trigger, float pull) {
    if (pull >= TriggerPressPoint) {
        feed.Press(trigger);
    } else if (pull < TriggerReleasePoint) {
        feed.Release(trigger);
    }
}

Vec2 ToVector(Resolution size) {
    return {static_cast<float>(size.Width), static_cast<float>(size.Height)};
}

} // namespace

EventPump::EventPump(const Window& window, const PlatformFacts& platform, InputFeed& feed, QuitRequest& quit)
    : _window(window), _feed(feed), _quit(quit), _readsDevices(!platform.IsBatch) {
    if (_readsDevices) {
        // Buttons go by position, not by the letters that some makers swap.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
        // The hint is set before the subsystem starts. Should the start fail, the other devices
        // still work, and the destructor knows that there is nothing to shut down.
        _gamepadsStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        ReadKeyLabels();
    }
}

EventPump::~EventPump() {
    // The gamepad has to be closed while its subsystem is still running.
    CloseGamepad();
    if (_gamepadsStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // Closing the window, SIGINT and SIGTERM all arrive as this one event.
        if (event.type == SDL_QUIT) {
            _quit.Request();
        } else if (_readsDevices) {
            HandleKeyboard(event);
            HandleMouse(event);
            HandleTouch(event);
            HandleGamepad(event);
        }
    }
}

void EventPump::HandleKeyboard(const SDL_Event& event) {
    if (event.type == SDL_KEYMAPCHANGED) {
        // The labels depend on the keyboard layout, so they are read again when the user switches
        // it.
        ReadKeyLabels();
    } else if (event.type == SDL_TEXTINPUT) {
        _feed.Type(event.text.text);
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        // A phone's back button does what Escape does.
        const SDL_Scancode scancode = event.key.keysym.scancode;
        // Keys are told apart by their place on the keyboard, not by the letter the layout puts
        // there; typed text comes separately, through SDL_TEXTINPUT.
        const Key key = scancode == SDL_SCANCODE_AC_BACK ? Key::Escape : KeyAtScancode(scancode);
        if (key == Key::None) {
            return;
        }
        if (event.type == SDL_KEYUP) {
            _feed.Release(key);
        } else if (event.key.repeat != 0) {
            // A held key keeps sending key-down events, marked as repeats. Treating them as
            // presses would make one long hold look like many.
            _feed.Repeat(key);
        } else {
            _feed.Press(key);
        }
    }
}

void EventPump::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        MoveMouse(event.motion.x, event.motion.y);
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        // The pointer moves first, so that the click lands where it happened even if no motion
        // event came before it.
        MoveMouse(event.button.x, event.button.y);
        FeedButton(_feed, MouseButtons, event.button.button, event.button.state);
    } else if (event.type == SDL_MOUSEWHEEL) {
        _feed.Scroll({event.wheel.preciseX, event.wheel.preciseY});
    }
}

void EventPump::HandleTouch(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) {
        return;
    }
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // SDL gives fingers as shares of the window from its top-left corner, so y is turned over
    // before scaling. In a window of 800 by 600 pixels, (0.25, 0.25) becomes (200, 450).
    const Vec2 position = Vec2(finger.x, 1.0f - finger.y) * ToVector(_window.Size());
    if (event.type == SDL_FINGERDOWN) {
        _feed.BeginTouch(finger.fingerId, position);
        return;
    }
    // A lifted finger is moved as well, so the touch ends at its final position.
    _feed.MoveTouch(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) {
        _feed.EndTouch(finger.fingerId);
    }
}

void EventPump::HandleGamepad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL also sends this event for gamepads that were plugged in before the start, so they
        // need no search of their own. If one is already open, the call does nothing.
        OpenFirstGamepad();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == _gamepad) {
        // Only the loss of the gamepad in use matters. Another that is still connected then takes
        // its place.
        CloseGamepad();
        OpenFirstGamepad();
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        // The sender isn't checked: SDL reports buttons and axes only for opened gamepads, and no
        // second one is opened.
        FeedButton(_feed, GamepadButtons, event.cbutton.button, event.cbutton.state);
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        // The raw range is lopsided, from -32768 to 32767. Dividing by 32767 takes the lowest
        // value just past -1, hence the clamp.
        MoveGamepadAxis(event.caxis.axis,
                        std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX));
    }
}

void EventPump::MoveMouse(int x, int y) {
    // SDL reports the mouse in points from the top-left corner, and on a dense screen a point
    // covers several pixels. With 800 by 600 points on 1600 by 1200 pixels, (0, 0) becomes (0.5,
    // 599.5) in points and (1, 1199) in pixels.
    const Vec2 points = ToVector(_window.SizeInPoints());
    // The middle of the point, so that the pointer is inside the screen along all four edges.
    const Vec2 fromBottomLeft(static_cast<float>(x) + 0.5f, points.y - static_cast<float>(y) - 0.5f);
    _feed.MoveMouse(fromBottomLeft * (ToVector(_window.Size()) / points));
}

// Each event carries a single axis, so the sticks are kept as members and the other half retains
// its last value. SDL counts y downwards, and the sign is flipped to make up positive.
void EventPump::MoveGamepadAxis(int axis, float value) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: _leftStick.x = value; break;
    case SDL_CONTROLLER_AXIS_LEFTY: _leftStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: _rightStick.x = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: _rightStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: FeedTrigger(_feed, GamepadButton::LeftTrigger, value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: FeedTrigger(_feed, GamepadButton::RightTrigger, value); break;
    default: break;
    }
    _feed.SetLeftStick(_leftStick);
    _feed.SetRightStick(_rightStick);
}

void EventPump::OpenFirstGamepad() {
    // Stops at the first device that SDL knows as a game controller and can open; one that fails
    // to open is passed over.
    for (int device = 0; !_gamepad && device < SDL_NumJoysticks(); ++device) {
        if (SDL_IsGameController(device) == SDL_TRUE && SDL_GameControllerOpen(device) != nullptr) {
            // The instance ID is kept because the device index can shift as devices come and go,
            // and because the removal event names the instance.
            _gamepad = SDL_JoystickGetDeviceInstanceID(device);
            _feed.SetGamepadPresent(true);
        }
    }
}

void EventPump::CloseGamepad() {
    if (_gamepad) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(*_gamepad));
        _gamepad.reset();
        // Without this reset, the first axis event of the next gamepad would be combined with the
        // old one's last position.
        _leftStick = Vec2(0.0f);
        _rightStick = Vec2(0.0f);
        _feed.SetGamepadPresent(false);
    }
}

void EventPump::ReadKeyLabels() {
    for (std::size_t key = 0; key < KeyCount; ++key) {
        // Goes from the key's place to the symbol the current layout puts there, and then to its
        // name. On a French layout the key in the Q position is labelled A.
        const auto scancode = static_cast<SDL_Scancode>(ScancodeOf(static_cast<Key>(key)));
        _feed.Layout().Labels[key] = SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
    }
}

} // namespace Tarnwick::Engine
