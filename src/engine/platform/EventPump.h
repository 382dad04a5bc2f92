#pragma once

#include "engine/platform/InputFeed.h"

#include <optional>

union SDL_Event;

namespace Tarnwick::Engine {

class QuitRequest;
class Window;
struct PlatformFacts;

/// Passes what happens to the window and the devices on to the game.
class EventPump {
public:
    /// An unattended run takes no notice of the devices, only of being told to quit.
    EventPump(const Window& window, const PlatformFacts& platform, InputFeed& feed, QuitRequest& quit);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    void Poll();

private:
    void HandleKeyboard(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void HandleGamepad(const SDL_Event& event);
    void MoveMouse(int x, int y);
    void MoveGamepadAxis(int axis, float value);
    void OpenFirstGamepad();
    void CloseGamepad();
    void ReadKeyLabels();

    const Window& _window;
    InputFeed& _feed;
    QuitRequest& _quit;
    bool _readsDevices;
    bool _gamepadsStarted = false;
    /// SDL's instance id of the gamepad in use.
    std::optional<std::int32_t> _gamepad;
    Vec2 _leftStick{0.0f};
    Vec2 _rightStick{0.0f};
};

} // namespace Tarnwick::Engine
