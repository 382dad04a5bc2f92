/*
 * Walks the settings screen as a player without a mouse would, one button press at a time, and
 * checks where the focus goes and what is saved. One test searches each tab for controls that the
 * four directions cannot reach, first by keyboard and then by gamepad. The other two follow a
 * fixed route to the apply button and read the saved settings once the screen has closed. Every
 * press is followed by frames, so the next one starts from the focus the last one left.
 */
#include "ui/settings/SettingsScreenTest.h"

#include <set>

namespace Tarnwick::UI {
namespace {

template <typename Button>
struct Device {
    // Keyboard and Gamepad below fill these by position, so the order matters.
    Button Up, Down, Left, Right, Submit;
};

class SettingsWalk : public SettingsScreenTest {
protected:
    static constexpr Device<Key> Keyboard{Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Enter};
    static constexpr Device<Pad> Gamepad{Pad::DpadUp, Pad::DpadDown, Pad::DpadLeft, Pad::DpadRight, Pad::South};

    template <typename Button>
    void Press(std::initializer_list<Button> buttons) {
        for (const Button button : buttons) {
            Game.Feed().Tap(button);
            Game.RunFrames();
        }
    }

    /// Tries every direction from every control that can be reached, and names those that never had the focus.
    template <typename Button>
    std::string Unreached(const Device<Button>& device) {
        // Holds the controls still to be tried from. A control enters once, when `reached` first
        // takes it, so the search ends after four presses per control.
        std::vector<UiControl*> open{Focused()};
        std::set<UiControl*> reached{Focused()};
        while (!open.empty()) {
            UiControl* from = open.back();
            open.pop_back();
            for (const Button direction : {device.Up, device.Down, device.Left, device.Right}) {
                // The press before may have moved the focus, so each direction has to start from
                // this control again.
                from->Focus();
                Press({direction});
                if (reached.insert(Focused()).second) {
                    open.push_back(Focused());
                }
            }
        }
        std::string names;
        for (UiControl* control : Engine::FocusableControlsIn(Screen)) {
            names += reached.contains(control) ? "" : control->Name() + " ";
        }
        return names;
    }

    template <typename Button>
    void PressUntil(Button button, std::string_view control) {
        for (int step = 0; step < 30 && FocusedName() != control; ++step) {
            Press({button});
        }
        // Returns from this helper only; the calling test runs on after a failure.
        ASSERT_EQ(FocusedName(), control);
    }
};

using SettingsWalkSlow = SettingsWalk;

TEST_F(SettingsWalkSlow, EveryControlOfEveryTabCanBeReachedByEitherDevice) {
    for (const auto& [touch, tabs] : {std::pair(false, 6), std::pair(true, 5)}) {
        Profile.SetTouchControlsEnabled(touch);
        for (int tab = 0; tab < tabs; ++tab) {
            OpenAt(tab);
            EXPECT_EQ(Unreached(Keyboard), "") << "tab " << tab << " of " << tabs;
            // Opens the tab afresh, because the keyboard walk leaves the focus wherever its last
            // press led.
            OpenAt(tab);
            EXPECT_EQ(Unreached(Gamepad), "") << "tab " << tab << " of " << tabs;
        }
    }
}

TEST_F(SettingsWalk, ByKeyboardAlone) {
    Screen.Open();
    Press({Key::DownArrow, Key::DownArrow, Key::Enter, Key::DownArrow, Key::Enter, Key::DownArrow, Key::Enter});
    EXPECT_EQ(FocusedName(), "Drop_Frame Rate Limit");

    Press({Key::LeftArrow});
    PressUntil(Key::UpArrow, "RailTab_Display");
    Press({Key::DownArrow, Key::DownArrow, Key::Enter, Key::RightArrow});
    // Stops here if the focus is elsewhere, since the presses below would then change some other
    // control.
    ASSERT_TRUE(Focused()->IsWithin(Get("Page_Audio")));
    Press({Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::UpArrow, Key::LeftArrow});
    PressUntil(Key::DownArrow, "ApplySettingsBtn");
    Press({Key::Enter});

    EXPECT_EQ(TimesClosed, 1);
    EXPECT_TRUE(Saved().VSync);
    EXPECT_EQ(Saved().TargetFps, 120);
    EXPECT_FLOAT_EQ(Saved().MasterVolume, 0.75f);
}

TEST_F(SettingsWalk, ByGamepadAlone) {
    Screen.Open();
    Press({Pad::RightShoulder, Pad::South, Pad::DpadDown, Pad::DpadDown, Pad::South});
    Press({Pad::RightShoulder, Pad::DpadRight});
    // Counted from the opening tab, the shoulder presses of this test add up to one, two, minus
    // one and minus two.
    Press({Pad::LeftShoulder, Pad::LeftShoulder, Pad::LeftShoulder, Pad::DpadRight, Pad::South});
    EXPECT_EQ(TextOf("StatusTxt"), "Please enter a reward code.");
    Press({Pad::LeftShoulder, Pad::South});
    PressUntil(Pad::DpadDown, "ApplySettingsBtn");
    Press({Pad::South});

    EXPECT_EQ(TimesClosed, 1);
    EXPECT_EQ(Saved().QualityPreset, Persistence::QualityPresets::Toaster);
    EXPECT_FLOAT_EQ(Saved().MasterVolume, 0.95f);
    EXPECT_FALSE(Saved().ShowDamageNumbers);
}

} // namespace
} // namespace Tarnwick::UI
