/*
 * Checks how keys, stick and gamepad move focus between canvas controls, and how a text field
 * takes typing. Input is fed to the test runtime and takes effect once frames run; the tests then
 * read the focused node's name, the click log or the field's text. The navigation tests put their
 * controls in modals, because arrow keys do not reach a control outside one. The text tests share
 * a fixture that has already clicked into the field.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/UiText.h"
#include "engine/canvas/UiTextField.h"

namespace Tarnwick::Engine {
namespace {

using CanvasFocus = CanvasTest;

TEST_F(CanvasFocus, AHudButtonLetsGoAfterAClickAndIsNeverNavigatedTo) {
    AddButton(Root, "Shop", Box(0, 0, 100, 100));
    Game.Click({50, 50});
    // Outside a modal the arrow focuses nothing, so South neither clicks Shop again nor is used
    // up.
    Game.Tap(Key::DownArrow);
    Game.Feed().Press(GamepadButton::South);
    Game.RunFrames();
    EXPECT_EQ(Clicks, "Shop");
    EXPECT_TRUE(Game.GetContext().Input.WasPressed(GamepadButton::South));
}

TEST_F(CanvasFocus, StaysInsideTheTopModalAndUsesUpItsSubmit) {
    AddButton(AddModal("Pause"), "Resume", Box(0, 200, 100, 50)).Focus();
    UiNode& settings = AddModal("Settings");
    AddButton(settings, "Disabled", Box(0, 600, 100, 50)).SetInteractable(false);
    AddButton(settings, "First", Box(0, 400, 100, 50));
    AddButton(settings, "Second", Box(0, 0, 100, 50));

    // Resume holds the focus in the modal underneath, yet Enter must not click it while Settings
    // is on top.
    Game.Tap(Key::Enter);
    Game.Tap(Key::UpArrow);
    EXPECT_EQ(Focused(), "First");
    Game.Tap(Key::DownArrow);
    Game.Feed().Press(Key::Enter);
    Game.RunFrames();
    EXPECT_EQ(Clicks, "Second");
    EXPECT_FALSE(Game.GetContext().Input.WasPressed(Key::Enter));

    settings.SetActive(false);
    EXPECT_EQ(Focused(), "");
    // With nothing focused, the arrow picks up Resume in the modal below.
    Game.Tap(Key::LeftArrow);
    EXPECT_EQ(Focused(), "Resume");
}

TEST_F(CanvasFocus, GoesToTheNearestControlThatWayAndCanLeaveADisabledOne) {
    UiNode& modal = AddModal("Modal");
    UiButton& slider = AddButton(modal, "Slider", Box(400, 300, 400, 40));
    AddButton(modal, "Toggle", Box(730, 240, 70, 40));
    AddButton(modal, "Pill", Box(500, 180, 300, 40));
    AddButton(modal, "Tab", Box(0, 170, 200, 40));
    slider.Focus();
    slider.SetInteractable(false);

    std::string path;
    // Enter does nothing on the disabled slider, but arrows still lead away. Down picks Toggle,
    // whose top at 280 is 20 below the slider, before Pill, whose top is at 220. The second Left
    // finds nothing beyond Tab and stays.
    for (const Key key :
         {Key::Enter, Key::DownArrow, Key::DownArrow, Key::LeftArrow, Key::LeftArrow, Key::RightArrow}) {
        Game.Tap(key);
        path += Focused() + " ";
    }
    EXPECT_EQ(path, "Slider Toggle Pill Tab Tab Pill ");
    EXPECT_EQ(Clicks, "");
}

TEST_F(CanvasFocus, LinksSkipWhatCannotBeFocused) {
    UiNode& modal = AddModal("Modal");
    UiButton& a = AddButton(modal, "A", Box(0, 0, 10, 10));
    UiButton& b = AddButton(modal, "B", Box(0, 50, 10, 10));
    UiButton& c = AddButton(modal, "C", Box(50, 0, 10, 10));
    a.SetLink(NavDirection::Down, &b);
    b.SetLink(NavDirection::Down, &c);
    b.SetInteractable(false);
    a.Focus();
    // C lies directly to the right, but A has a link and none for Right, so the focus stays. Down
    // then passes through the disabled B along B's own link to C.
    Game.Tap(Key::RightArrow);
    EXPECT_EQ(Focused(), "A");
    Game.Tap(Key::DownArrow);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(CanvasFocus, AHeldStickRepeatsUnlessItWasHeldBeforeTheScreenOpened) {
    Game.Feed().SetLeftStick({0.9f, 0.3f});
    Game.RunFrames();
    UiNode& modal = AddModal("Modal");
    for (int i = 0; i < 9; ++i) {
        AddButton(modal, std::to_string(i), Box(100.0f * static_cast<float>(i), 0, 90, 90));
    }
    // The stick was held before the modal opened, so it moves nothing until it has been back at
    // the centre.
    Ui.Focus().SelectFirst(modal);
    Game.RunSeconds(1);
    EXPECT_EQ(Focused(), "0");

    Game.Feed().SetLeftStick({});
    Game.RunFrames();
    Game.Feed().SetLeftStick({1, 0});
    Game.RunSeconds(0.35f);
    EXPECT_EQ(Focused(), "1");
    Game.RunSeconds(0.25f);
    EXPECT_EQ(Focused(), "3");

    Ui.Focus().SuspendNavigation(modal);
    Game.RunSeconds(1);
    Game.Tap(Key::Enter);
    EXPECT_EQ(Focused() + Clicks, "3");
}

/// Ten units to the character, in a window that holds ten.
class CanvasTextField : public CanvasTest {
protected:
    // Field is initialised before this body runs, so its parts can be added here. The closing
    // click starts the typing that the tests rely on.
    CanvasTextField() {
        UiNode& window = Field.Add("TextArea");
        auto& text = window.Add<UiText>("Text", Place::Fill(), RuledFonts(), "", TextFormat{.Size = 20});
        Field.SetParts(text, window.Add<UiImage>("Placeholder"), Colors::White, Colors::White);
        Field.SetOnSubmit([this] { Clicks += Field.GetText(); });
        Game.Click({5, 20});
    }
    void Type(std::string_view text) {
        Game.Feed().Type(text);
        Game.RunFrames();
    }
    void Chord(Key modifier, Key key) {
        Game.Feed().Press(modifier);
        Game.Tap(key);
        Game.Feed().Release(modifier);
    }

    UiTextField& Field = Root.Add<UiTextField>("Field", Box(0, 0, 102, 40));
};

TEST_F(CanvasTextField, CountsCharactersKeepsToOneLineAndShowsTagsAsTyped) {
    Field.SetCharacterLimit(6);
    // The line break is dropped and the limit counts characters, not bytes: ß, Ä, <, b, > and x
    // make six.
    Type("ßÄ\n<b>xyz");
    EXPECT_EQ(Field.GetText(), "ßÄ<b>x");
    EXPECT_EQ(Field.Find<UiText>("Text")->Layout().Glyphs().size(), 6U);
    EXPECT_FALSE(Field.Find<UiImage>("Placeholder")->IsEnabled());

    Game.Tap(Key::Home);
    Game.Tap(Key::Backspace);
    Game.Tap(Key::Delete);
    Game.Tap(Key::Enter);
    EXPECT_EQ(Clicks, "Ä<b>x");
}

TEST_F(CanvasTextField, SelectsCutsAndPastes) {
    Type("abcdef");
    // The points 12 and 28 go to the nearest gaps between letters, 10 and 30, which selects "bc".
    // Shift with the arrow extends it to "bcd" for the cut.
    PressAt({12, 20});
    ReleaseAt({28, 20});
    Chord(Key::LeftShift, Key::RightArrow);
    Chord(Key::LeftCtrl, Key::X);
    Game.Tap(Key::End);
    Chord(Key::LeftCtrl, Key::V);
    EXPECT_EQ(Field.GetText(), "aefbcd");
    Chord(Key::LeftCtrl, Key::A);
    Type("z");
    EXPECT_EQ(Field.GetText(), "z");
}

TEST_F(CanvasTextField, KeepsTheCaretInViewAndEscapeOnlyStopsTheTyping) {
    Type("a text of thirty characters...");
    // Thirty characters need 300 units, so the text must slide left until the caret's right edge
    // meets the field's, at 102.
    EXPECT_NEAR(Field.Find("Caret")->ScreenRect().Max.x, 102, 0.01f);
    EXPECT_TRUE(Game.GetContext().Display.IsTextEntryOn());

    Game.Feed().Press(Key::Escape);
    Game.RunFrames();
    EXPECT_FALSE(Game.GetContext().Input.WasPressed(Key::Escape));
    EXPECT_FALSE(Game.GetContext().Display.IsTextEntryOn());
    Type("more");
    EXPECT_EQ(Field.GetText().size(), 30U);
}

} // namespace
} // namespace Tarnwick::Engine
