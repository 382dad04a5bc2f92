/*
 * Rebinds keys through the settings screen's Controls page. Clicking a slot starts a capture, and
 * the next key or mouse press becomes the binding, is refused or cancels. The tests then compare
 * the status line and key labels with the entries read back from the saved file. Much of the care
 * goes into the press that ends a capture, which must not also work a button, move the focus or
 * close the screen.
 */
#include "ui/settings/SettingsScreenTest.h"

namespace Tarnwick::UI {
namespace {

using Engine::MouseButton;
using Persistence::GameActionId;

class KeyRebinding : public SettingsScreenTest {
protected:
    KeyRebinding() { OpenAt(ControlsTab); }

    Persistence::KeybindEntry SavedEntry(GameActionId action) const {
        return Persistence::KeybindProfile::GetEntry(Saved().Keybinds, action);
    }
    std::string Status() const { return TextOf("KeybindStatus"); }
};

TEST_F(KeyRebinding, SwapsRefusesClearsAndResets) {
    Click("Pri_Potion");
    EXPECT_EQ(TextOf("Pri_Potion", "KeyLbl"), "PRESS KEY...");
    Game.Tap(Key::V);
    EXPECT_EQ(Status(), "Bound Health Potion to [V]  •  Swapped with Recall to Fountain [F]");
    // Potion took V from Recall, so Recall receives F, the key Potion held before; neither action
    // is left without a primary key.
    EXPECT_EQ(TextOf("Pri_Recall", "KeyLbl"), "F");
    EXPECT_EQ(SavedEntry(GameActionId::Potion).Primary, "Key:V");

    Click("Sec_Potion");
    Game.Tap(Key::F);
    // A secondary slot never swaps: a key that is another action's primary is refused. The refusal
    // also ends the capture, and Potion still has no secondary key to clear.
    EXPECT_EQ(Status(),
              "[F] is already primary for Recall to Fountain — rebind its primary slot or choose another key.");
    EXPECT_NE(TextOf("Sec_Potion", "KeyLbl"), "PRESS KEY...");
    EXPECT_FALSE(Get("Clr_Potion").IsActive());

    Click("Sec_Potion");
    Game.Tap(Key::G);
    EXPECT_EQ(Status(), "Bound Health Potion (secondary) to [G].");
    Click("Clr_Potion");
    EXPECT_EQ(Status(), "Cleared secondary binding for Health Potion.");
    EXPECT_EQ(SavedEntry(GameActionId::Potion).Secondary, "None");
    // Clearing moves the focus from the clear button to the slot beside it.
    EXPECT_EQ(FocusedName(), "Sec_Potion");

    Choose("Keyboard Layout", 2);
    EXPECT_EQ(Status(), "Active keyboard legends: AZERTY (physical scancodes stay ergonomically aligned).");
    Click("ResetKeybindsBtn");
    EXPECT_EQ(Saved().Keybinds, Persistence::KeybindProfile::CreateDefaults());
    // The reset restores the keys but leaves the layout at AZERTY, where the key that QWERTY calls
    // W is labelled Z.
    EXPECT_EQ(TextOf("Pri_MoveUp", "KeyLbl"), "Z");
}

TEST_F(KeyRebinding, AListMissingSomeActionsStillHoldsTheirDefaultKeys) {
    // With no entries at all, Space must still count as the dash's key, both for the refusal and
    // for the swap that hands Q to the dash.
    Live().Keybinds.clear();
    Click("Sec_SpellQ");
    Game.Tap(Key::Space);
    EXPECT_EQ(Status(),
              "[SPACE] is already primary for Shadow Step (Dash) — rebind its primary slot or choose another key.");

    Click("Pri_SpellQ");
    Game.Tap(Key::Space);
    EXPECT_EQ(SavedEntry(GameActionId::Dash).Primary, "Key:Q");
    // Saving a binding also fills in the entries that were missing.
    EXPECT_EQ(Saved().Keybinds.size(), Persistence::KeybindProfile::OrderedActions.size());
}

TEST_F(KeyRebinding, ACapturedPressAndItsReleaseReachNoControl) {
    const Vec2 cancel = Get("CancelSettingsBtn").ScreenRect().Center();
    // Each press would normally do something of its own: Enter and the first click would start
    // another capture, a held arrow would move the focus, and the last click would cancel the
    // settings. Neighbouring tokens differ, so every row proves a new binding.
    const std::vector<std::pair<std::string_view, std::function<void()>>> presses{
        {"Key:Enter", [&] { Game.Tap(Key::Enter); }},
        {"Mouse:Left", [&] { Game.Click(Get("Pri_Dash").ScreenRect().Center()); }},
        {"Key:DownArrow",
         [&] {
             Game.Feed().Press(Key::DownArrow);
             Game.RunSeconds(0.8f);
             Game.Feed().Release(Key::DownArrow);
         }},
        {"Mouse:Left",
         [&] {
             Game.Feed().MoveMouse(cancel);
             Game.Feed().Tap(MouseButton::Left);
         }},
    };
    Get<UiControl>("Pri_Dash").Focus();
    for (const auto& [token, press] : presses) {
        // Enter works the focused slot, so each round relies on the one before having left the
        // focus on Pri_Dash.
        Game.Tap(Key::Enter);
        ASSERT_TRUE(Screen.IsListeningForKeybind()) << token;
        press();
        Game.RunFrames(2);
        EXPECT_EQ(SavedEntry(GameActionId::Dash).Primary, token);
        EXPECT_FALSE(Screen.IsListeningForKeybind()) << token;
        EXPECT_EQ(FocusedName(), "Pri_Dash") << token;
    }
}

TEST_F(KeyRebinding, EveryDeviceCanCancelACaptureWithoutClosingTheScreen) {
    const std::vector<std::function<void()>> waysOut{
        [&] { Game.Tap(Pad::East); },
        [&] { Game.Tap(Key::Escape); },
        [&] { Game.TapScreen(Get("CancelSettingsBtn").ScreenRect().Center()); },
        [&] {
            // The first Close leaves the screen listening, and a second one in the same frame
            // still does not close it; the capture is over once the frames below have run.
            Screen.Close();
            EXPECT_TRUE(Screen.IsListeningForKeybind());
            Screen.Close();
            Game.RunFrames();
        },
    };
    Get<UiControl>("Sec_Dash").Focus();
    for (const auto& leave : waysOut) {
        Game.Tap(Pad::South);
        // The shoulder button must neither end the capture nor turn the page, as Clr_Dash being
        // shown confirms.
        Game.Tap(Pad::RightShoulder);
        ASSERT_TRUE(Screen.IsListeningForKeybind());
        leave();
        EXPECT_EQ(Status(), "Rebind cancelled.");
        EXPECT_TRUE(Get("Clr_Dash").IsShown());
        EXPECT_FALSE(Screen.IsListeningForKeybind());
    }
    Game.Tap(Pad::East);
    // A single close, made by the press after the loop, shows that none of the ways out closed the
    // screen.
    EXPECT_EQ(TimesClosed, 1);
}

} // namespace
} // namespace Tarnwick::UI
