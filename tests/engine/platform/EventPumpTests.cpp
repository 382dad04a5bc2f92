/*
 * Sends events through the real SDL queue and checks what Input reports after the pump has
 * translated them. A test pushes events or changes a virtual gamepad, calls NextFrame, then reads
 * Devices.
 */
#include "engine/platform/EventPump.h"
#include "engine/platform/Input.h"
#include "engine/platform/QuitRequest.h"
#include "engine/platform/Window.h"
#include "support/Matchers.h"

#include <SDL.h>

namespace Tarnwick::Engine {
namespace {

using Testing::Near;

class EventPumpSlow : public testing::Test {
protected:
    // SDL drops gamepad events while no window has the focus, and this off-screen window may not
    // get it.
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void NextFrame() {
        // Polling comes first, since BeginFrame turns what was fed so far into this frame's state.
        Pump.Poll();
        Devices.BeginFrame();
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static SDL_Joystick* PlugInGamepad() {
        return SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                          SDL_CONTROLLER_BUTTON_MAX, 0));
    }

    Window Screen{"Test", {200, 100}, Window::Visibility::OffScreen};
    Input Devices;
    QuitRequest Quit;
    // Last of the members, because it is built from the three above.
    EventPump Pump{Screen, PlatformFacts(), Devices.Feed(), Quit};
};

TEST_F(EventPumpSlow, KeysGoByPositionAndPointersCountFromTheBottom) {
    SDL_Event key{.type = SDL_KEYDOWN};
    // The W position carries the letter Z, as on a French keyboard; the position must win.
    key.key.keysym = {.scancode = SDL_SCANCODE_W, .sym = SDLK_z, .mod = 0, .unused = 0};
    Push(key);
    SDL_Event click{.type = SDL_MOUSEBUTTONDOWN};
    click.button.button = SDL_BUTTON_X1;
    click.button.state = SDL_PRESSED;
    click.button.x = 30;
    click.button.y = 10;
    Push(click);
    SDL_Event finger{.type = SDL_FINGERDOWN};
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    NextFrame();

    EXPECT_TRUE(Devices.WasPressed(Key::W));
    EXPECT_EQ(Devices.KeyLabel(Key::Semicolon), ";");
    EXPECT_TRUE(Devices.IsHeld(MouseButton::Back));
    // Positions mean pixel centres and y is flipped: 100 - 10 - 0.5 = 89.5. The finger's fractions
    // scale to the window, giving 0.5 * 200 = 100 and 0.75 * 100 = 75.
    EXPECT_THAT(Devices.MousePosition(), Near(Vec2{30.5f, 89.5f}));
    ASSERT_EQ(Devices.Touches().size(), 1U);
    EXPECT_THAT(Devices.Touches()[0].Position, Near(Vec2{100, 75}));
}

TEST_F(EventPumpSlow, AGamepadCanComeAndGoAtAnyTime) {
    NextFrame();
    // A real gamepad would answer in place of the virtual one and upset the values below.
    if (Devices.HasGamepad()) {
        GTEST_SKIP() << "a real gamepad is plugged in";
    }
    SDL_Joystick* pad = PlugInGamepad();
    NextFrame();
    ASSERT_TRUE(Devices.HasGamepad());

    // SDL counts up as negative, so the axis minimum must read as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    NextFrame();
    EXPECT_THAT(Devices.LeftStick(), Near(Vec2{0, 1}));
    EXPECT_TRUE(Devices.WasPressed(GamepadButton::RightTrigger));
    EXPECT_TRUE(Devices.IsHeld(GamepadButton::West));

    // Unplugged while the stick and button are still held, so the checks show that no input stays
    // stuck.
    SDL_JoystickDetachVirtual(0);
    NextFrame();
    EXPECT_FALSE(Devices.HasGamepad());
    EXPECT_FALSE(Devices.IsHeld(GamepadButton::West));
    EXPECT_EQ(Devices.LeftStick(), Vec2(0));
}

} // namespace
} // namespace Tarnwick::Engine
