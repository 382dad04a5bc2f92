/*
 * Checks the settings screen from the control to the stored file: each edit must change its own
 * field, reach the listeners at once and be saved when it should. Further tests cover what Cancel
 * takes back, what waits for Apply, how presets follow the single settings, and which layer Back
 * closes first. A phone variant repeats some of this with touches. The last two tests call the
 * label and dropdown layout functions directly, without a screen.
 */
#include "ui/settings/DropdownPopup.h"
#include "ui/settings/SettingsLabels.h"
#include "ui/settings/SettingsScreenTest.h"

namespace Tarnwick::UI {
namespace {

using Engine::MouseButton;
using Engine::Resolution;

class SettingsScreen : public SettingsScreenTest {
protected:
    using SettingsScreenTest::SettingsScreenTest;

    /// Some rows are on two pages.
    UiNode& OnOpenPage(const std::string& name) const {
        const auto pages = Get("SettingsGlassPane").Children();
        return Get(name, std::ranges::find_if(pages, [](const auto& page) {
                             return page->IsShown() && page->Name().starts_with("Page_");
                         })->get());
    }
    UiSlider& SliderOf(const std::string& row) const { return Get<UiSlider>("SliderTrack", &OnOpenPage("Sl_" + row)); }
    void UseTouchLayout(bool touch) { Profile.SetTouchControlsEnabled(touch); }
};

TEST_F(SettingsScreen, EveryToggleAndSliderEditsItsOwnFieldAndIsSaved) {
    // A row names either a flag, which is toggled, or a number, which is pushed down to Lowest.
    // The same tab index means different pages in the two layouts: 2 is audio on the desktop but
    // holds the touch settings in the touch layout.
    struct Case {
        bool Touch;
        int Tab;
        std::string Row;
        bool SettingsData::*Flag = nullptr;
        float SettingsData::*Number = nullptr;
        float Lowest = 0.0f;
    };
    using D = SettingsData;
    const std::vector<Case> cases{
        {false, 0, "VSync", &D::VSync},
        {false, 0, "Custom Bronze Cursor", &D::UseCustomCursor},
        {false, 1, "Anisotropic Filtering", &D::AnisotropicFiltering},
        {false, 1, "Resolution Scale", nullptr, &D::ResolutionScale, 0.5f},
        {false, 1, "Post-Processing & Bloom", &D::PostProcessing},
        {false, 1, "Foliage Wind Sway", &D::EnvironmentFoliageAnim},
        {false, 1, "Character Inking", &D::CharacterInking},
        {false, 2, "Master Volume", nullptr, &D::MasterVolume},
        {false, 2, "Menu Music Volume", nullptr, &D::MusicVolume},
        {false, 2, "In-Game Music Volume", nullptr, &D::ArenaMusicVolume},
        {false, 2, "SFX Volume", nullptr, &D::SfxVolume},
        {false, 2, "Zarn Voice Volume", nullptr, &D::VoiceVolume},
        {false, 2, "Mute Audio When Unfocused", &D::MuteWhenUnfocused},
        {false, 3, "Camera Look-Ahead", nullptr, &D::CameraLookAhead},
        {false, 3, "Mouse Wheel Zoom", &D::CameraZoomEnabled},
        {false, 3, "Screen Shake", nullptr, &D::ScreenShake},
        {false, 3, "Custom Bronze Cursor", &D::UseCustomCursor},
        {false, 4, "Floating Damage Numbers", &D::ShowDamageNumbers},
        {false, 4, "Quarnmoor Minimap", &D::ShowMinimap},
        {false, 4, "HUD Scale", nullptr, &D::HudScale, 0.85f},
        {false, 4, "FPS & Performance Overlay", &D::ShowPerfHud},
        {true, 2, "On-Screen Touch HUD", &D::ShowTouchControls},
        {true, 2, "Touch Controls Scale", nullptr, &D::TouchHudScale, 0.75f},
        {true, 2, "Touch Button Opacity", nullptr, &D::TouchButtonOpacity, 0.5f},
        {true, 2, "Smart Auto-Aim Assist", &D::TouchAutoAimAssist},
    };
    SettingsData applied;
    const auto connection = Settings.OnSettingsApplied.Connect([&](const SettingsData& data) { applied = data; });
    for (const Case& row : cases) {
        UseTouchLayout(row.Touch);
        OpenAt(row.Tab);
        // Copied anew for each row, because the edits of earlier rows stay in force.
        SettingsData expected = Live();
        if (row.Flag != nullptr) {
            expected.*row.Flag = !(expected.*row.Flag);
            dynamic_cast<UiButton&>(OnOpenPage("Toggle_" + row.Row)).Click();
        } else {
            expected.*row.Number = row.Lowest;
            // -1 lies below the range of each slider listed, so the value must stop at the row's
            // lowest.
            SliderOf(row.Row).SetValue(-1.0f);
        }
        // Changing a single graphics setting also renames the preset to Custom.
        if (row.Tab == GraphicsTab) {
            expected.QualityPreset = Persistence::QualityPresets::Custom;
        }
        // Comparing the whole JSON also catches a control that changes a second field by mistake.
        EXPECT_EQ(applied.ToJson(), expected.ToJson()) << row.Row;
        // A slider's value is saved only after a rest, so a second passes before the file is read.
        Game.RunFrame(1.0f);
        EXPECT_EQ(Saved().ToJson(), expected.ToJson()) << row.Row;
    }
}

TEST_F(SettingsScreen, ADraggedSliderAppliesAtOnceButIsSavedOnlyAtRest) {
    OpenAt(AudioTab);
    int timesApplied = 0;
    const auto connection = Settings.OnSettingsApplied.Connect([&](const SettingsData&) { ++timesApplied; });
    const Vec2 middle = SliderOf("Master Volume").ScreenRect().Center();
    Game.Feed().Press(MouseButton::Left);
    // Ten moves, from 135 left of the middle up to the middle itself, each followed by 0.6 seconds
    // with the button held.
    for (int step = 9; step >= 0; --step) {
        Game.Feed().MoveMouse(middle - Vec2(15 * step, 0));
        Game.RunFrame(0.6f);
    }
    EXPECT_EQ(timesApplied, 10);
    EXPECT_EQ(TextOf("Sl_Master Volume", "ValLabel"), "50%");
    // Six seconds have gone by, yet the file still gives the value from before the drag: holding
    // the button does not count as rest.
    EXPECT_EQ(Saved().MasterVolume, 0.85f);

    Game.Feed().Release(MouseButton::Left);
    Game.RunFrames();
    EXPECT_NEAR(Saved().MasterVolume, 0.5f, 1e-3f);

    // Neither hiding the screen nor a new scene's reload loses a value that was still waiting.
    SliderOf("Master Volume").SetValue(0.25f);
    // The last value seen on disk was 0.5, so a plain reload would bring that back in place of the
    // waiting 0.25.
    Settings.LoadSettings();
    EXPECT_EQ(Live().MasterVolume, 0.25f);
    SliderOf("Master Volume").SetValue(0.75f);
    Root.SetActive(false);
    EXPECT_EQ(Saved().MasterVolume, 0.75f);
}

TEST_F(SettingsScreen, CancelTakesBackEveryEditAndRestoreDefaultsToo) {
    // 90 differs from the default of 60, so the label can tell restored defaults from the player's
    // own choice.
    Live().TargetFps = 90;
    Settings.ApplyAndSave(Live());
    // A copy, since Live() returns a reference that the edits below write through.
    const SettingsData before = Live();
    OpenAt(0);
    EXPECT_EQ(TextOf("Drop_Frame Rate Limit", "ValTxt"), "90 FPS");
    Click("RestoreDefaultsBtn");
    EXPECT_EQ(TextOf("Drop_Frame Rate Limit", "ValTxt"), "60 FPS");
    Screen.SelectTab(AudioTab, true);
    SliderOf("SFX Volume").SetValue(0.1f);

    Click("CancelSettingsBtn");
    // The screen is already closed, so this second call must not tell the host again.
    Screen.Close();
    EXPECT_EQ(TimesClosed, 1);
    EXPECT_EQ(Live(), before);
    EXPECT_EQ(Saved(), before);
}

TEST_F(SettingsScreen, TheScreenModeWaitsForApply) {
    Settings.ApplyAndSave(Live());
    const Engine::Display& display = Game.GetContext().Display;
    // Cancel comes first: finding the display still borderless in the second round shows that the
    // cancelled mode was dropped.
    for (const std::string_view button : {"CancelSettingsBtn", "ApplySettingsBtn"}) {
        OpenAt(0);
        Choose("Screen Mode", 2);
        Choose("Frame Rate Limit", 0);
        EXPECT_EQ(TextOf("Drop_Screen Mode", "ValTxt"), "Windowed");
        // The frame rate limit takes effect as soon as it is chosen; only the screen mode waits
        // for the button.
        EXPECT_EQ(display.FrameRateLimit(), 30);
        EXPECT_EQ(display.Mode(), Engine::WindowMode::Borderless);
        Click(button);
    }
    EXPECT_EQ(display.Mode(), Engine::WindowMode::Windowed);
    EXPECT_EQ(Saved().FullscreenMode, Persistence::ScreenModes::Windowed);
}

TEST_F(SettingsScreen, PresetsSetTheKnobsAndKnobsNameThePreset) {
    OpenAt(GraphicsTab);
    Choose("Quality Preset", 0);
    EXPECT_EQ(TextOf("Drop_3D Texture Resolution", "ValTxt"), "Quarter (Toaster)");
    Choose("Quality Preset", 3);
    Choose("Shadows", 1);
    EXPECT_EQ(TextOf("Drop_Quality Preset", "ValTxt"), "Custom");
    EXPECT_TRUE(TextOf("ImpactTxt").starts_with("CUSTOM"));
    // Putting the one changed setting back makes the values match High again, and the preset gets
    // its name back.
    Choose("Shadows", 3);
    EXPECT_EQ(TextOf("Drop_Quality Preset", "ValTxt"), "High");

    Choose("Anti-Aliasing", 1);
    EXPECT_EQ(Saved().GetAntiAliasingOption(), Persistence::AntiAliasingOption::Fxaa);
    SliderOf("Resolution Scale").SetValue(0.874f);
    // The slider snaps to steps: 0.874 becomes 0.85, as steps of 0.05 give.
    EXPECT_EQ(Live().ResolutionScale, 0.85f);
    EXPECT_EQ(TextOf("Sl_Resolution Scale", "ValLabel"), "85%");
}

TEST_F(SettingsScreen, BackClosesADropdownBeforeTheScreen) {
    OpenAt(0);
    // Clicking Apply with the list open only closes the list. The last way calls Close twice in a
    // row, and the second call must not close the screen either.
    const std::vector<std::function<void()>> waysOut{
        [&] { Game.Tap(Key::Escape); },
        [&] { Game.Tap(Pad::East); },
        [&] { Game.Click(Get("ApplySettingsBtn").ScreenRect().Center()); },
        [&] { Screen.Close(), Screen.Close(); },
    };
    for (const auto& leave : waysOut) {
        Click("Drop_Frame Rate Limit");
        // The list opens on the current value: 30 is option 0 and 60 is option 1.
        EXPECT_EQ(FocusedName(), "Option_1");
        leave();
        EXPECT_EQ(Screen.Find("DropdownOverlay"), nullptr);
        EXPECT_EQ(FocusedName(), "Drop_Frame Rate Limit");
        ASSERT_TRUE(Screen.IsOpen());
    }
    Game.Tap(Key::Escape);
    EXPECT_EQ(TimesClosed, 1);
}

TEST_F(SettingsScreen, ChangesLayoutOnlyWhenReopenedAndKeepsItsPlaceOnTheRail) {
    OpenAt(-1);
    UseTouchLayout(true);
    Game.RunFrames();
    // The desktop rail stays while the screen is open; the new layout appears after closing and
    // opening again.
    EXPECT_NE(Screen.Find("RailTab_Display"), nullptr);

    Screen.Close();
    Screen.Open();
    EXPECT_EQ(Screen.Find("RailTab_Display"), nullptr);
    EXPECT_EQ(Screen.Find("Sec_FOCUS BEHAVIOR"), nullptr);
    // The Redeem page is still the open one, although the touch layout has fewer pages before it.
    EXPECT_TRUE(Get("Page_Redeem").IsShown());
    Screen.SelectTab(5, false);
    EXPECT_EQ(TextOf("Drop_Quality Preset", "ValTxt"), "High");
}

class SettingsOnAPhone : public SettingsScreen {
protected:
    SettingsOnAPhone() : SettingsScreen({.IsMobile = true}) {}
};

TEST_F(SettingsOnAPhone, OffersItsOwnTiersAndTheThumbstickMode) {
    OpenAt(0);
    Choose("Quality Preset", 1);
    EXPECT_EQ(TextOf("Drop_Quality Preset", "ValTxt"), "Android Medium");
    // Read straight after the choice: a dropdown saves at once, without the wait that a slider
    // has.
    EXPECT_EQ(Saved().ResolutionScale, 0.85f);
    Click("RailTab_Touch");
    Choose("Left Thumbstick Mode", 0);
    EXPECT_FALSE(Saved().FloatingJoystick);
}

TEST(SettingsLabels, NameAResolutionByItsShapeAndFindTheClosest) {
    // Common shapes get their usual name even when the numbers only come close: 1366 × 768 reduces
    // to 683:384 but is called 16:9. Where no usual name is near, the reduced ratio is shown, as
    // 2048 and 1080 divided by 8 give 256:135.
    const std::vector<std::pair<Resolution, std::string_view>> cases{
        {{2560, 1080}, "2560 × 1080 (21:9)"}, {{1366, 768}, "1366 × 768 (16:9)"},
        {{1280, 1024}, "1280 × 1024 (5:4)"},  {{1920, 1200}, "1920 × 1200 (16:10)"},
        {{5120, 1440}, "5120 × 1440 (32:9)"}, {{2048, 1080}, "2048 × 1080 (256:135)"},
    };
    for (const auto& [size, label] : cases) {
        EXPECT_EQ(SettingsLabels::ResolutionLabel(size), label);
    }
    const std::vector<Resolution> offered{{1920, 1080}, {1680, 1050}, {1600, 900}};
    EXPECT_EQ(SettingsLabels::FindClosestResolutionIndex(offered, {1650, 1000}), 1);
    // Both 1920 × 1080 and 1680 × 1050 are 120 and 15 away, and the tie goes to the earlier entry.
    EXPECT_EQ(SettingsLabels::FindClosestResolutionIndex(offered, {1800, 1065}), 0);
}

TEST(DropdownLayout, KeepsTheListOnTheScreen) {
    struct Case {
        Rect Pill;
        int Options;
        Rect Box;
        bool Scrolls;
    };
    for (const auto& [pill, options, box, scrolls] : {
             // Y grows upwards, and the list keeps a gap of 4 from the pill: below 700 it starts
             // at 696. Eight options are cut to a height of 278 and scroll. From a pill at 250 the
             // list would end at 82, still on the screen, yet it opens above, at 296. The pill 100
             // wide gets a list 220 wide, moved left to end 10 before the edge at 1920.
             Case{{{1000, 700}, {1310, 742}}, 4, {{1000, 532}, {1310, 696}}, false},
             Case{{{1000, 700}, {1310, 742}}, 8, {{1000, 418}, {1310, 696}}, true},
             Case{{{1000, 250}, {1310, 292}}, 4, {{1000, 296}, {1310, 460}}, false},
             Case{{{1800, 700}, {1900, 742}}, 4, {{1690, 532}, {1910, 696}}, false},
         }) {
        const DropdownLayout layout = LayOutDropdown(pill, {{0, 0}, {1920, 1080}}, options, false);
        EXPECT_EQ(layout.Box, box);
        EXPECT_EQ(layout.Scrolls, scrolls);
    }
}

} // namespace
} // namespace Tarnwick::UI
