/*
 * Checks how mouse and touch input finds its target and what buttons, sliders and scroll views
 * make of it. Positions are screen points with y upwards, fed to the runtime and acted on when a
 * frame runs. A press goes to the topmost hit target or to an ancestor that accepts it, and stays
 * with that node until it is released or cancelled. Results show up in the click log, in a
 * Recorder's log or in the control's own value.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiSlider.h"

#include <fmt/format.h>

namespace Tarnwick::Engine {
namespace {

using CanvasPointer = CanvasTest;

/// Takes every press that reaches it, and writes down what it hears.
struct Recorder : UiListener {
    explicit Recorder(UiNode&) {}
    void OnPointerEnter(const PointerEvent&) override { Log += "enter "; }
    void OnPointerExit(const PointerEvent&) override { Log += "exit "; }
    bool OnPointerDown(const PointerEvent& event) override {
        // The pointer's number goes into the log, so that a test can tell fingers apart.
        Log += fmt::format("down{} ", event.Pointer);
        return true;
    }
    void OnPointerDrag(const PointerEvent& event) override { Log += fmt::format("drag{} ", event.Pointer); }
    void OnPointerUp(const PointerEvent& event) override {
        Log += fmt::format("{}{} ", event.Cancelled ? "cancel" : "up", event.Pointer);
    }
    std::string Log;
};

TEST_F(CanvasPointer, TheTopmostTargetWinsEvenWhenInvisibleOrDisabled) {
    AddButton(Root, "Under", Box(0, 0, 400, 100));
    Root.Add<UiImage>("Glass", Box(0, 0, 100, 100), Colors::Clear).SetHitTarget(true);
    AddButton(Root, "Disabled", Box(100, 0, 100, 100)).SetInteractable(false);
    Root.Add<UiImage>("Decoration", Box(200, 0, 100, 100));
    UiNode& window = Root.Add("Window", Box(300, 0, 10, 10));
    window.SetClipsChildren(true);
    AddButton(window, "Clipped", Box(0, 0, 100, 100));

    // Glass blocks at 50 although it is clear, and Disabled blocks at 150. Decoration is no hit
    // target, and Window clips its button to 10 units, so the clicks at 250 and 350 reach Under.
    for (const float x : {50.0f, 150.0f, 250.0f, 350.0f}) {
        Game.Click({x, 50});
        EXPECT_TRUE(Ui.IsMouseOverUi());
    }
    EXPECT_EQ(Clicks, "UnderUnder");
    MouseTo({450, 50});
    EXPECT_FALSE(Ui.IsMouseOverUi());
}

TEST_F(CanvasPointer, AClickNeedsPressAndReleaseOnOneControl) {
    AddButton(Root, "A", Box(0, 0, 100, 100));
    AddButton(Root, "B", Box(100, 0, 100, 100));
    PressAt({50, 50});
    ReleaseAt({150, 50});
    EXPECT_EQ(Clicks, "");

    PressAt({10, 50});
    // Straying off the button does not spoil the click, as long as the release is back on it.
    MouseTo({500, 500});
    ReleaseAt({90, 50});
    // A touch that begins and ends within one frame must still count as a click.
    Game.Feed().BeginTouch(7, {150, 50});
    Game.Feed().EndTouch(7);
    Game.RunFrames();
    EXPECT_EQ(Clicks, "AB");
}

TEST_F(CanvasPointer, EachFingerStaysWithTheAncestorThatTookItsPress) {
    UiNode& layer = Root.Add("Layer");
    layer.Add<UiImage>("Zone", Box(0, 0, 100, 100)).SetHitTarget(true);
    const auto& stick = layer.Attach<Recorder>();
    AddButton(Root, "Orb", Box(200, 0, 100, 100));

    Game.Feed().BeginTouch(0, {50, 50});
    Game.RunFrames();
    Game.Feed().MoveTouch(0, {51, 50});
    Game.Feed().BeginTouch(1, {250, 50});
    Game.RunFrames();
    // The first finger is now over Orb, but its drag and release still go to the layer, so Orb is
    // clicked once, by the second finger.
    Game.Feed().MoveTouch(0, {260, 50});
    Game.Feed().EndTouch(1);
    Game.RunFrames();
    Game.Feed().EndTouch(0);
    Game.RunFrames(2);
    EXPECT_EQ(stick.Log, "enter down0 drag0 exit drag0 up0 ");
    EXPECT_EQ(Clicks, "Orb");
}

TEST_F(CanvasPointer, HidingAHeldNodeCancelsItsPress) {
    UiButton& button = AddButton(Root, "A", Box(0, 0, 100, 100));
    const auto& recorder = button.Attach<Recorder>();
    Game.Feed().BeginTouch(3, {50, 50});
    Game.RunFrames();
    button.SetActive(false);
    Game.RunFrames();
    // The button is back under the finger before the release, yet the cancelled press must not
    // turn into a click.
    button.SetActive(true);
    Game.Feed().EndTouch(3);
    Game.RunFrames();
    EXPECT_THAT(recorder.Log, testing::HasSubstr("cancel3"));
    EXPECT_EQ(Clicks, "");
}

TEST_F(CanvasPointer, AHandlerMayReplaceItselfOrDestroyItsScreen) {
    UiNode& modal = AddModal("Modal");
    UiButton& button = AddButton(modal, "A", Box(0, 0, 100, 100));
    // The handler reads its captured string after replacing itself, so a running handler has to
    // outlive its replacement. Forty characters are too long for the usual small-string buffer,
    // which puts them on the heap.
    button.SetOnClick([&, captured = std::string(40, 'x')] {
        button.SetOnClick([&] {
            modal.Destroy();
            AddButton(Root, "New", Box(0, 0, 100, 100));
        });
        Clicks += captured.back();
    });
    for (int click = 0; click < 3; ++click) {
        Game.Click({50, 50});
    }
    Game.Tap(Key::Enter);
    EXPECT_EQ(Clicks, "xNew");
}

TEST_F(CanvasPointer, AButtonFadesBetweenItsTintsWhileTheGameIsPaused) {
    UiButton& button = AddButton(Root, "A", Box(0, 0, 100, 100));
    button.SetColors(ColorBlock{.Highlighted = {2, 2, 2, 1}, .FadeSeconds = 0.1f});
    // With game time stopped, the fade can only advance on unscaled time. Three frames bring it
    // halfway from 1 to 2.
    Game.GetTime().SetTimeScale(0);
    Game.RunFrames();
    MouseTo({50, 50});
    Game.RunFrames(2);
    EXPECT_NEAR(button.StateTint().R, 1.5f, 0.01f);
    button.SetInteractable(false);
    Game.RunSeconds(0.2f);
    EXPECT_EQ(button.StateTint().A, 0.5f);
}

TEST_F(CanvasPointer, ASliderJumpsToAPressButNotWhenItsHandleIsGrabbed) {
    // The starting value of 99 is clamped to the maximum, 30.
    auto& slider = AddModal("Modal").Add<UiSlider>("Slider", Box(0, 0, 200, 40), 10.0f, 30.0f, 99.0f);
    slider.SetParts(slider.Add("Fill"), slider.Add<UiImage>("Handle", Place::Centered({20, 20})));
    std::vector<float> changes;
    slider.SetOnChanged([&](float value) { changes.push_back(value); });
    EXPECT_EQ(slider.Value(), 30);

    // A press at 50 of 200 gives 10 + 20 / 4 = 15. The next one grabs the handle 8 units off its
    // centre and keeps that offset, so 108 means 100 and a value of 20, even with the pointer far
    // above.
    Game.Click({50, 20});
    PressAt({58, 20});
    MouseTo({108, 300});
    ReleaseAt({-500, 20});
    // Left at the minimum changes nothing and reports nothing; Right adds 2, a tenth of the range.
    Game.Tap(Key::LeftArrow);
    Game.Tap(Key::RightArrow);
    slider.SetValueSilently(25);
    EXPECT_EQ(changes, (std::vector<float>{15, 20, 10, 12}));
    EXPECT_EQ(slider.Find("Fill")->Size().x, 150);
}

/// Ten rows of 100 in a window 300 high, with a bar beside it.
class CanvasScroll : public CanvasTest {
protected:
    CanvasScroll() {
        for (int row = 0; row < 10; ++row) {
            AddButton(List.Content(), std::to_string(row), Place::Item(100));
        }
        List.AddScrollBar(Box(200, 0, 6, 300), {});
        Game.RunFrames();
    }
    float Offset() const { return List.Content().Placement().Position.y; }

    UiScrollView& List =
        AddModal("Modal").Add<UiScrollView>("List", Box(0, 0, 200, 300), ScrollOptions{.Sensitivity = 40});
};

TEST_F(CanvasScroll, ADragScrollsAndCancelsTheClickButAWobbleDoesNot) {
    PressAt({50, 50});
    // Moving 8 units is still a click, on row 2, which is the lowest of the three rows in view.
    ReleaseAt({50, 58});
    PressAt({50, 10});
    MouseTo({50, 90});
    // The pointer rests before the release, and the list must then stay at 80 rather than glide
    // on.
    Game.RunSeconds(0.5f);
    ReleaseAt({50, 90});
    Game.RunSeconds(0.5f);
    EXPECT_EQ(Clicks, "2");
    EXPECT_NEAR(Offset(), 80, 0.01f);
}

TEST_F(CanvasScroll, TheWheelAndTheBarStopAtTheEnds) {
    Game.Feed().Scroll({0, -2});
    MouseTo({50, 50});
    EXPECT_EQ(Offset(), 80);
    Game.Feed().Scroll({0, 5});
    Game.RunFrames();
    EXPECT_EQ(List.ScrollPosition(), 1);

    // The handle covers 300 of 1000, so it is 90 long and can travel 210. Pulling it down by 105
    // scrolls half of the 700 available.
    PressAt({203, 280});
    MouseTo({203, 175});
    EXPECT_NEAR(Offset(), 350, 0.1f);
    ReleaseAt({203, -900});
    EXPECT_EQ(Offset(), 700);

    // An emptied list has nothing to scroll, so the offset returns to 0 and the handle is hidden.
    List.Content().DestroyChildren();
    Game.RunFrames();
    EXPECT_EQ(Offset(), 0);
    EXPECT_FALSE(List.Find<UiImage>("Handle")->IsEnabled());
}

TEST_F(CanvasScroll, FollowsTheFocusToTheLastRowBeforeLettingItLeave) {
    AddButton(*List.Parent(), "Apply", Box(0, -50, 200, 40));
    for (int row = 0; row < 10; ++row) {
        Game.Tap(GamepadButton::DpadDown);
        ASSERT_EQ(Focused(), std::to_string(row));
        // The lower left corner is tested because rows come into view from below. The assertion
        // above also ensures that there is a focused node to ask.
        EXPECT_TRUE(List.ContainsScreenPoint(Ui.Focus().Current()->ScreenRect().Min));
    }
    Game.Tap(GamepadButton::DpadDown);
    EXPECT_EQ(Focused(), "Apply");
}

} // namespace
} // namespace Tarnwick::Engine
