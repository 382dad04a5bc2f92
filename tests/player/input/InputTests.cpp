/*
 * Feeds keyboard, mouse, gamepad, touch and scripted input to a router and checks the movement,
 * aim and presses that come out. Key labels, the parsing of binding tokens and the capture of a
 * new key are covered as well. A router test sets the devices, runs a frame and reads the router,
 * whose press events arrive in `heard` by name and in order. Devices keep their state between
 * frames, so a source that was outranked takes over once the one above it lets go.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiButton.h"
#include "engine/canvas/UiImage.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "player/input/KeyCapture.h"
#include "player/input/PlayerInputRouter.h"
#include "support/Matchers.h"
#include "support/TestRuntime.h"

namespace Tarnwick::Player {
namespace {

using Engine::GamepadButton;
using Engine::Key;
using Engine::MouseButton;
using Persistence::GameActionId;
using testing::ElementsAre;
using Testing::Near;

// The router stands at the origin, and there is no camera until a test adds one; W then simply
// walks north.
class InputRouter : public testing::Test {
protected:
    InputRouter() {
        connections += router.OnPausePressed.Connect([this] { heard.emplace_back("pause"); });
        connections += router.OnShopTogglePressed.Connect([this] { heard.emplace_back("shop"); });
        connections += router.OnPotionPressed.Connect([this] { heard.emplace_back("potion"); });
        connections += router.OnDashPressed.Connect([this] { heard.emplace_back("dash"); });
        connections += router.OnRecallPressed.Connect([this] { heard.emplace_back("recall"); });
        connections += router.OnSpellPressed.Connect([this](int slot, Vec2 aim) {
            // Builds a string of one character, so slot 2 is heard as "E".
            heard.emplace_back(1, "QWER"[slot]);
            spellAim = aim;
        });
    }

    // Changes pile up in `settings`, so earlier bindings of the same test stay in force. A
    // secondary that is left out is set to "None", which keeps a second binding the action may
    // have had from firing too.
    void Bind(GameActionId action, std::string primary, std::string secondary = "None") {
        Persistence::KeybindEntry& entry = settings.Keybinds[static_cast<std::size_t>(action)];
        entry.Primary = std::move(primary);
        entry.Secondary = std::move(secondary);
        router.ApplySettings(settings);
    }

    /// Ten metres south of the champion and as high, unless turned.
    Engine::Camera& AddCamera(float yaw = 0.0f) {
        auto& camera = game.Spawn<Engine::Camera>();
        camera.GetTransform().SetPositionAndRotation({0.0f, 10.0f, -10.0f}, Euler(45.0f, yaw, 0.0f));
        return camera;
    }

    void PointAt(const Engine::Camera& camera, Vec3 ground) {
        // Goes through the camera's own projection, so that tests can name points on the ground
        // instead of pixels.
        game.Feed().MoveMouse(Vec2(camera.WorldToScreenPoint(ground)));
    }

    Testing::TestRuntime game;
    Persistence::SettingsData settings;
    PlayerInputRouter& router = game.Spawn<PlayerInputRouter>(settings);
    std::vector<std::string> heard;
    Vec2 spellAim{};
    // Declared last and therefore destroyed first, while the list and the aim that its handlers
    // write to still exist.
    Connections connections;
};

TEST_F(InputRouter, KeysWalkRelativeToTheCamera) {
    AddCamera(90.0f);
    game.Feed().Press(Key::W);
    game.Feed().Press(Key::D);
    game.RunFrames();
    // The camera looks east, so W gives +x and D gives -z, and the sum is brought to length 1.
    EXPECT_THAT(router.MoveInput(), Near(Vec2{0.70711f, -0.70711f}));

    game.Feed().Press(Key::S);
    game.RunFrames();
    // W is still held and cancels S, which leaves D alone.
    EXPECT_THAT(router.MoveInput(), Near(Vec2{0.0f, -1.0f}));
}

TEST_F(InputRouter, TouchOutranksTheStickWhichOutranksTheKeys) {
    game.Feed().Press(Key::W);
    // A tilt this small counts as rest, so the W key still decides.
    game.Feed().SetLeftStick({0.17f, 0.0f});
    game.RunFrames();
    EXPECT_THAT(router.MoveInput(), Near(Vec2{0.0f, 1.0f}));

    game.Feed().SetLeftStick({0.5f, 0.0f});
    game.RunFrames();
    // 0.5 comes through as it is: the range ignored near rest is not subtracted from larger tilts.
    EXPECT_THAT(router.MoveInput(), Near(Vec2{0.5f, 0.0f}));

    router.SetTouchMove({0.0f, -0.3f});
    game.RunFrames();
    EXPECT_THAT(router.MoveInput(), Near(Vec2{0.0f, -0.3f}));
    EXPECT_TRUE(router.IsUsingTouch());

    router.SetTouchMove({});
    game.RunFrames();
    EXPECT_FALSE(router.IsUsingTouch());
}

TEST_F(InputRouter, AimsWithTouchThenStickThenPointerThenFeet) {
    const Engine::Camera& camera = AddCamera();
    PointAt(camera, {3.0f, 0.0f, 4.0f});
    // All four sources are set at once, and each step below removes the one on top.
    game.Feed().SetLeftStick({0.0f, -1.0f});
    game.Feed().SetRightStick({-0.5f, 0.0f});
    router.SetTouchBasicHeld(true, {2.0f, 0.0f});
    game.RunFrames();
    // The touch vector gives only a direction. The aim point lies 9 metres out for a vector of
    // length 2, just as it does for the stick's 0.5 below.
    EXPECT_THAT(router.AimWorldPoint(), Near(Vec3{9.0f, 0.0f, 0.0f}));

    router.SetTouchBasicHeld(false, {});
    game.RunFrames();
    EXPECT_THAT(router.AimWorldPoint(), Near(Vec3{-9.0f, 0.0f, 0.0f}));
    EXPECT_THAT(router.PointerViewportOffset(), Near(Vec2{-0.5f, 0.0f}));

    game.Feed().SetRightStick({});
    game.RunFrames();
    // The ground point (3, 4) is 5 metres away, which makes (0.6, 0.8).
    EXPECT_THAT(router.AimDirection2D(), Near(Vec2{0.6f, 0.8f}, 0.001f));

    game.Feed().SetMousePresent(false);
    game.RunFrames();
    // With no pointer left, the aim follows the walk and lies 8 metres ahead.
    EXPECT_THAT(router.AimWorldPoint(), Near(Vec3{0.0f, 0.0f, -8.0f}));
}

TEST_F(InputRouter, APointerOnTheChampionCastsAlongTheLastAim) {
    const Engine::Camera& camera = AddCamera();
    PointAt(camera, {-5.0f, 0.0f, 0.0f});
    game.RunFrames();
    // Five centimetres from the champion is too close to give a direction, so the cast uses the
    // aim to the west, which the frame before had to establish.
    PointAt(camera, {0.05f, 0.0f, 0.0f});
    game.Tap(GamepadButton::West);
    EXPECT_THAT(spellAim, Near(Vec2{-8.0f, 0.0f}, 0.01f));
}

TEST_F(InputRouter, TheGamepadMapIsFixed) {
    for (const GamepadButton button :
         {GamepadButton::East, GamepadButton::LeftShoulder, GamepadButton::West, GamepadButton::North,
          GamepadButton::RightShoulder, GamepadButton::LeftTrigger}) {
        game.Tap(button);
    }
    EXPECT_THAT(heard, ElementsAre("dash", "dash", "Q", "W", "E", "R"));

    // South is released without a frame of its own, so the frame that sees RightTrigger go down
    // also sees South come up. That must count as a new press and not as one long hold.
    for (const GamepadButton button : {GamepadButton::South, GamepadButton::RightTrigger}) {
        game.Feed().Press(button);
        game.RunFrames();
        EXPECT_TRUE(router.BasicHeld() && router.BasicPressedThisFrame());
        game.Feed().Release(button);
    }
}

// Press and release both come before the frame. The router has to remember the press until one
// frame has shown it, and forget it in the next.
TEST_F(InputRouter, ATouchShorterThanAFrameIsOneFreshPress) {
    router.SetTouchBasicHeld(true, {});
    router.SetTouchBasicHeld(false, {});
    game.RunFrames();
    EXPECT_TRUE(router.BasicPressedThisFrame());
    game.RunFrames();
    EXPECT_FALSE(router.BasicPressedThisFrame());
}

TEST_F(InputRouter, TheInterfaceTakesClicksAndTheWheelButNotKeysOrAim) {
    Bind(GameActionId::BasicAttack, "Mouse:Left", "Key:J");
    Engine::UiNode& root = game.Spawn<Engine::Canvas>(0, Vec2{1920.0f, 1080.0f}).Root();
    // Fills the whole canvas, so the pointer is over the interface wherever a test puts it.
    root.Add<Engine::UiButton>("Cover", Engine::Place::Fill());
    PointAt(AddCamera(), {5.0f, 0.0f, 0.0f});
    game.RunFrames();

    game.Feed().Press(MouseButton::Left);
    game.Feed().Scroll({0.0f, 1.0f});
    game.RunFrames();
    EXPECT_FALSE(router.BasicHeld() || router.BasicPressedThisFrame());
    EXPECT_EQ(router.ZoomScrollDelta(), 0.0f);
    // Over the interface the pointer's offset reads zero, while the aim still follows the pointer
    // east.
    EXPECT_EQ(router.PointerViewportOffset(), Vec2(0.0f));
    EXPECT_THAT(router.AimDirection2D(), Near(Vec2{1.0f, 0.0f}, 0.001f));

    // Same action, other binding: the cover holds back the mouse button but not the key.
    game.Feed().Press(Key::J);
    game.RunFrames();
    EXPECT_TRUE(router.BasicHeld());
}

TEST_F(InputRouter, AZoomStepIsHalfANotchToThree) {
    // The sign is kept and the size held between 0.5 and 3, so 5 notches give 3 and 0.1 gives 0.5.
    // Zero must stay zero, or the zoom would creep without any scrolling.
    for (const auto& [notches, step] : {std::pair{5.0f, 3.0f}, {-1.0f, -1.0f}, {0.1f, 0.5f}, {0.0f, 0.0f}}) {
        game.Feed().Scroll({0.0f, notches});
        game.RunFrames();
        EXPECT_FLOAT_EQ(router.ZoomScrollDelta(), step);
    }
}

TEST_F(InputRouter, ActionsSharingAKeyAllFireButAScriptLetsOnlyTheMenusThrough) {
    for (const GameActionId action : {GameActionId::Recall, GameActionId::SpellE, GameActionId::Dash,
                                      GameActionId::Potion, GameActionId::Shop, GameActionId::MoveUp}) {
        Bind(action, "Key:K");
    }
    game.Tap(Key::K);
    // The order is the router's own and not that of the bindings above, which begin with recall.
    EXPECT_THAT(heard, ElementsAre("shop", "potion", "dash", "E", "recall"));

    heard.clear();
    router.SetScriptOverride(true, {-0.4f, 0.0f});
    // K gets no frame here; the tap that follows runs one, and both keys are new in it.
    game.Feed().Press(Key::K);
    game.Tap(Key::Escape);
    EXPECT_THAT(heard, ElementsAre("pause", "shop", "potion"));
    // MoveUp is bound to K as well, yet the script's vector comes out, with its length of 0.4
    // unchanged.
    EXPECT_THAT(router.MoveInput(), Near(Vec2{-0.4f, 0.0f}));
}

TEST_F(InputRouter, LabelsFollowTheBindingAndTheKeyboard) {
    const KeyLabels labels(game.GetContext().Input, "fr");
    Bind(GameActionId::SpellQ, "Key:Q");
    // No such key exists, so the label has to come from the secondary binding.
    Bind(GameActionId::Dash, "Key:NoSuchKey", "Mouse:Right");
    EXPECT_EQ(router.GetSlotKeyDisplayLabel(0), "Q");
    EXPECT_EQ(router.GetSlotKeyDisplayLabel(4), labels.FormatBindingToken("Mouse:Right", settings, true));
    EXPECT_EQ(router.GetSlotKeyDisplayLabel(5), "");

    using Layout = Persistence::KeyboardLayoutPreset;
    // A token names a key by its place on a US keyboard, and on a French one that place carries an
    // A.
    EXPECT_EQ(labels.FormatBindingToken("Key:Q", settings), "A");
    game.Feed().Layout().Name = "de";
    // The layout that the keyboard reports goes before the "fr" given above, and the mode in the
    // settings goes before both.
    EXPECT_EQ(labels.ResolveEffectiveLayout(settings), Layout::Qwertz);
    settings.KeyboardLayoutMode = 9;
    EXPECT_EQ(labels.ResolveEffectiveLayout(settings), Layout::Colemak);
}

TEST(CompiledBinding, SpellsTokensCanonicallyAndRefusesTheRest) {
    // Upper and lower case are mended to one spelling. Escape is a real key but is refused like an
    // unknown one; during key capture it means cancel.
    for (const auto& [token, canonical] : {std::pair{"key:space", "Key:Space"},
                                           {"mouse:left", "Mouse:Left"},
                                           {"Mouse:Forward", "Mouse:Forward"},
                                           {"Key:Escape", "None"},
                                           {"Key:None", "None"},
                                           {"Key:", "None"},
                                           {"Key:Banana", "None"},
                                           {"Mouse:Sixth", "None"},
                                           {"", "None"}}) {
        EXPECT_EQ(CompiledBinding::Compile(token).RawToken(), canonical) << token;
    }
}

TEST(KeyCapture, TakesKeysBeforeClicksAndEscapeBeforeBoth) {
    Testing::TestRuntime game;
    // Taps all the given buttons ahead of a single frame, so that they compete within it.
    const auto capture = [&game](auto... buttons) {
        (game.Feed().Tap(buttons), ...);
        game.RunFrames();
        return TryCaptureNextBindableToken(game.GetContext().Input);
    };
    EXPECT_EQ(capture(MouseButton::Left, Key::CapsLock).Token, "Key:CapsLock");
    // PrintScreen cannot be bound and is passed over, which lets the click through. LeftMeta below
    // has no click to fall back on.
    EXPECT_EQ(capture(Key::PrintScreen, MouseButton::Back).Token, "Mouse:Back");
    EXPECT_FALSE(capture(Key::LeftMeta).Token);

    const KeyCapture cancelled = capture(Key::A, Key::Escape);
    EXPECT_TRUE(cancelled.CancelledByEscape);
    EXPECT_FALSE(cancelled.Token);
}

} // namespace
} // namespace Tarnwick::Player
