/*
 * Checks where nodes end up: how a place resolves in its parent, how the canvas scales to the
 * screen, and how stacks arrange their children. It also covers what happens to hooks and canvases
 * when nodes are hidden or destroyed. Many of the layout tests change a node and read its
 * rectangle straight away, without running a frame, since layout has to be current whenever it is
 * read.
 */
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/UiStack.h"

namespace Tarnwick::Engine {
namespace {

using Testing::Near;
using CanvasLayout = CanvasTest;

void ExpectRect(const Rect& rect, Vec2 min, Vec2 max) {
    EXPECT_THAT(rect.Min, Near(min, 0.01f));
    EXPECT_THAT(rect.Max, Near(max, 0.01f));
}

TEST(Place, ResolvesEveryForm) {
    struct Case {
        Place Where;
        Vec2 Min;
        Vec2 Max;
    };
    const Place wide = Place::Zone({0, 0}, {1, 0.5f});
    // Pin lines up the node's own corner with the anchor: (400, 200) moved by (-10, -20) is the
    // top right corner of a 40 by 30 box. At puts the centre there instead. The aspect cases start
    // from a zone of 400 by 100 and keep its centre, so Cover spills over by 50 above and below.
    for (const auto& [where, min, max] : {
             Case{Place{}, {150, 50}, {250, 150}},
             Case{Place::Zone({0.25f, 0}, {1, 0.5f}, {5, 6}, {-7, -8}), {105, 6}, {393, 92}},
             Case{Place::Inset(-3), {-3, -3}, {403, 203}},
             Case{Place::Pin({1, 1}, {-10, -20}, {40, 30}), {350, 150}, {390, 180}},
             Case{Place::At({1, 0}, {-50, 50}, {40, 20}), {330, 40}, {370, 60}},
             Case{Place::Pin({1, 1}, {}, {}).WithOffsets({-30, -20}, {-10, -5}), {370, 180}, {390, 195}},
             Case{wide.WithAspect(AspectMode::Fit, 2), {100, 0}, {300, 100}},
             Case{wide.WithAspect(AspectMode::Cover, 2), {0, -50}, {400, 150}},
             Case{wide.WithAspect(AspectMode::HeightFromWidth, 8), {0, 25}, {400, 75}},
         }) {
        ExpectRect(where.Resolve({{0, 0}, {400, 200}}), min, max);
    }
}

TEST_F(CanvasLayout, AllOfTheReferenceAreaShowsOnAnyScreen) {
    UiNode& corner = Root.Add("Corner", Place::Pin({1, 1}, {}, {192, 192}));
    Game.GetContext().Display.SetResolution({1024, 768}, WindowMode::Windowed);
    Game.RunFrames();
    // The smaller ratio sets the scale, 1024 / 1920 = 0.533, and the height grows to 768 / 0.533 =
    // 1440 units. The corner's 192 units become 102.4 pixels.
    EXPECT_THAT(Root.Size(), Near(Vec2(1920, 1440), 0.01f));
    ExpectRect(corner.ScreenRect(), {921.6f, 665.6f}, {1024, 768});
}

TEST_F(CanvasLayout, IsCurrentWhenReadAndScaleAndRotationLeaveItAlone) {
    UiNode& outer = Root.Add("Outer", Box(100, 100, 200, 100));
    UiNode& inner = outer.Add("Between").Add("Inner", Place::Zone({0.5f, 0}, {1, 1}));
    EXPECT_EQ(inner.Size(), Vec2(100, 100));
    outer.SetSize({400, 100});
    ExpectRect(inner.ScreenRect(), {300, 100}, {500, 200});

    outer.SetScale(0.5f);
    outer.SetRotation(90);
    EXPECT_EQ(inner.Size(), Vec2(200, 100));
    // Outer turns about its pinned corner at (100, 100). Inner begins 200 along it, which is 100
    // after scaling, and the quarter turn points that upwards, to y = 200.
    ExpectRect(inner.ScreenRect(), {50, 200}, {100, 300});
    EXPECT_TRUE(inner.ContainsScreenPoint({60, 290}));
    EXPECT_FALSE(inner.ContainsScreenPoint({400, 150}));

    inner.MoveToScreenPoint({700, 600});
    EXPECT_THAT(inner.ScreenRect().Center(), Near(Vec2(700, 600), 0.01f));
}

TEST_F(CanvasLayout, AColumnFitsItsActiveRows) {
    const StackLayout layout{
        .Padding = {.Left = 6, .Right = 12, .Top = 4, .Bottom = 16}, .Spacing = 2, .FitContent = true};
    auto& column = Root.Add<UiStack>("Column", Place::Pin({0, 1}, {0, -80}, {300, 0}), layout);
    UiNode& first = column.Add("First", Place::Item(40));
    UiNode& second = column.Add("Second", Place::Item(60));
    // The height is 4 + 40 + 2 + 60 + 16. The column hangs from y = 1000, so the second row's top
    // is at 1000 - 46 = 954.
    EXPECT_EQ(column.Size().y, 122);
    ExpectRect(second.ScreenRect(), {6, 894}, {288, 954});

    first.SetActive(false);
    // A hidden row gives up its spacing as well as its height: 4 + 60 + 16 = 80.
    EXPECT_EQ(column.Size().y, 80);
    ExpectRect(second.ScreenRect(), {6, 936}, {288, 996});
}

TEST_F(CanvasLayout, ARowSharesOutWhatIsLeft) {
    auto& row = Root.Add<UiStack>("Row", Box(0, 0, 520, 50), StackLayout{.Axis = StackAxis::Horizontal, .Spacing = 10});
    row.Add("Fixed", Place::Item(100));
    UiNode& one = row.Add("One", Place::Item(0, 1));
    UiNode& three = row.Add("Three", Place::Item(0, 3));
    // After the fixed 100 and two gaps of 10, 400 are left, shared one to three.
    ExpectRect(one.ScreenRect(), {110, 0}, {210, 50});
    ExpectRect(three.ScreenRect(), {220, 0}, {520, 50});
}

struct Hooks : UiListener {
    Hooks(UiNode&, std::function<void(bool)> onShown) : OnShown(std::move(onShown)) {}
    void OnEnable() override { OnShown(true); }
    void OnDisable() override { OnShown(false); }
    std::function<void(bool)> OnShown;
};

TEST_F(CanvasLayout, HooksFireThroughAncestorsEvenWhenOneDestroysASibling) {
    UiNode& screen = Root.Add("Screen");
    UiNode& popup = screen.Add("Popup");
    const UiHandle<> row = popup.Add("Row");
    // Popup is destroyed while its parent is still telling its children that they were hidden, and
    // Last must hear of it all the same. The handle turns false once the node is gone, so the
    // later calls do nothing.
    screen.Add("Closer").Attach<Hooks>([popup = UiHandle<>(popup)](bool) {
        if (popup) {
            popup->Destroy();
        }
    });
    // Shared, since the hook fires once more when the fixture tears the scene down after this body has returned.
    auto seen = std::make_shared<std::vector<bool>>();
    screen.Add("Last").Attach<Hooks>([seen](bool shown) { seen->push_back(shown); });

    screen.SetActive(false);
    screen.SetActive(true);
    // Attaching to a node that is already shown does not fire the hook, so the first entry comes
    // from hiding.
    EXPECT_EQ(*seen, (std::vector{false, true}));
    EXPECT_FALSE(row);
    EXPECT_EQ(Root.Find("Row"), nullptr);
}

TEST_F(CanvasLayout, CanvasesStackByOrderAndGoWithTheirObjects) {
    auto& splash = Game.Spawn<Canvas>(200, Vec2(1920, 1080));
    AddButton(splash.Root(), "Splash", Place::Fill());
    // Menu is spawned later but has the lower order, so Splash takes the click until its object is
    // destroyed.
    AddButton(Game.Spawn<Canvas>(10, Vec2(1920, 1080)).Root(), "Menu", Place::Fill());
    Game.Click({50, 50});
    splash.Object().Destroy();
    Game.RunFrames();
    Game.Click({50, 50});
    EXPECT_EQ(Clicks, "SplashMenu");
}

} // namespace
} // namespace Tarnwick::Engine
