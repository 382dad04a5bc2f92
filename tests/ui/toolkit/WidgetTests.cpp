/*
 * Drives single widgets with the pointer, or calls them directly, and checks what they show, play
 * and report. Most tests build a widget at a fixed corner, act on it through the fixture's helpers
 * and read colours, sizes or text from its child nodes. Looks that fade in are read after Hover
 * has let time pass, while a change made by a direct call is read at once.
 */
#include "audio/AudioManager.h"
#include "engine/sound/AudioClip.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using Testing::Near;

class Widgets : public ToolkitTest {
protected:
    Widgets() { Root.SetModal(true); }

    UiButton& AddButton(std::string_view name) {
        return Ui.CreateOrnateButton(Root, name, Corner, name, ButtonStyle::Primary, 20, {});
    }

    // Keeps clear of the middle of the screen, so Hover(Root) takes the pointer off the widget.
    const Place Corner = Place::Pin({0, 0}, {100, 100}, {350, 50});
};

TEST_F(Widgets, AButtonSwellsUnderThePointerAndComesBackAtRest) {
    UiButton& button = AddButton("Play");
    const UiImage& ring = *button.Find<UiImage>("FocusRing");
    // With game time stopped, the swelling has to run on real time, as it must in a paused game.
    Game.GetTime().SetTimeScale(0);
    Hover(button);
    EXPECT_NEAR(button.Scale().x, 1.038f, 0.001f);
    EXPECT_TRUE(ring.IsEnabled());
    // The alpha is checked as a range, because the ring has no single resting value while hovered.
    EXPECT_THAT(ring.GetColor().A, testing::AllOf(testing::Ge(0.308f), testing::Le(0.55f)));

    Game.Feed().Press(Engine::MouseButton::Left);
    Game.RunSeconds(0.6f);
    // Holding the button down takes the swelling away; it returns on release because the pointer
    // is still there.
    EXPECT_NEAR(button.Scale().x, 1, 0.001f);
    Game.Feed().Release(Engine::MouseButton::Left);
    Game.RunSeconds(0.6f);
    EXPECT_NEAR(button.Scale().x, 1.038f, 0.001f);
    // The alpha is replaced by the glow's own 0.95, so only red, green and blue are compared.
    EXPECT_EQ(ring.GetColor().WithAlpha(0.95f), UiTheme::FocusGlow);

    button.SetActive(false);
    // No frame has run since the button was hidden, so the reset has to happen in SetActive
    // itself, with no fade.
    EXPECT_EQ(button.Scale().x, 1);
    EXPECT_FALSE(ring.IsEnabled());
}

TEST_F(Widgets, AButtonSoundsBeforeItsHandlerAndIsSilentWhileDisabled) {
    for (const std::string cue : {"sfx_ui_click", "sfx_ui_hover"}) {
        // The clips must be in the store under these paths, or the cues would have nothing to
        // play.
        Game.GetAssets().Put("Audio/SFX/" + cue,
                             std::make_shared<Engine::AudioClip>(cue, std::vector(100, 0.5f), 1, 1000));
    }
    Audio::AudioManager audio(Game.GetContext());
    const UiFactory loud(Theme, Profile, &audio);
    UiButton& button = loud.CreateOrnateButton(Root, "Buy", Corner, "", ButtonStyle::Secondary, 20, {});
    std::string heard;
    // Notes the last cue at the moment the handler runs. Finding the click there proves that the
    // sound came first.
    button.SetOnClick([&] { heard = audio.History().LastPlayedSfxCue; });

    button.SetInteractable(false);
    Click(button);
    EXPECT_EQ(audio.History().TotalSfxPlayedCount, 0);
    button.SetInteractable(true);
    // The click above left the pointer on the button, so it has to move away before it can enter
    // again and sound the hover cue.
    Hover(Root);
    Hover(button);
    EXPECT_EQ(audio.History().LastPlayedSfxCue, "sfx_ui_hover");
    Click(button);
    EXPECT_EQ(heard, "sfx_ui_click");
}

TEST_F(Widgets, ALockedRowLightsOnlyItsIcon) {
    MenuRow& row = Ui.CreateLuxuryMenuRow(Root, "Row", Corner, {}, "SKINS", 21, {});
    const UiImage& glow = *row.Find<UiImage>("HoverGlow");
    EXPECT_FALSE(glow.IsEnabled());
    Hover(row);
    EXPECT_NEAR(glow.GetColor().A, 0.92f, 0.005f);
    EXPECT_THAT(row.Label().GetColor(), Near(UiTheme::BronzeBright, 0.005f));

    row.Highlight().SetLockedActive(true);
    // Set by hand after the lock, to show that the highlight no longer writes to the label when
    // the pointer leaves.
    row.Label().SetColor(Colors::White);
    EXPECT_FALSE(glow.IsEnabled() || row.Find<UiImage>("HoverUnderline")->IsEnabled());
    Hover(Root);
    EXPECT_THAT(row.IconImage().GetColor(), Near(UiTheme::BronzeBright));
    EXPECT_EQ(row.Label().GetColor(), Colors::White);
}

TEST_F(Widgets, WiringLeavesOutHiddenItemsAndWrapsOnRequest) {
    UiButton& first = AddButton("First");
    UiButton& hidden = AddButton("Hidden");
    UiButton& last = AddButton("Last");
    hidden.SetActive(false);

    WireVerticalNavigation({&first, &hidden, nullptr, &last});
    // The hidden button and the null are passed over, and wrapping is on unless it is turned off,
    // so both ends lead to `last`.
    EXPECT_EQ(first.Link(NavDirection::Down), &last);
    EXPECT_EQ(first.Link(NavDirection::Up), &last);
    WireHorizontalNavigation({&first, &hidden, &last}, false);
    EXPECT_EQ(last.Link(NavDirection::Left), &first);
    // Down was linked by the vertical wiring above. Wiring the row replaces the old links instead
    // of adding to them.
    EXPECT_FALSE(first.Link(NavDirection::Left) || last.Link(NavDirection::Right) || first.Link(NavDirection::Down));

    first.SetNavigation(NavigationMode::None);
    // `first` no longer takes part in navigation and `hidden` is inactive, which leaves `last`.
    SelectFirstInteractable(Root);
    EXPECT_EQ(Focused(), &last);
}

TEST_F(Widgets, ASliderWritesItsLabelBeforeItsHandlerRuns) {
    std::string seen;
    // The start of -1 is raised to the minimum of 0.125. The label shows 12.5 as 12% and 87.5
    // below as 88%, so halves go to the even number.
    LabelledSlider& widget = Ui.CreateDiamondSlider(Root, "Volume", Corner, {.Min = 0.125f, .Initial = -1});
    widget.Slider().SetOnChanged([&](float) { seen += widget.ValueLabel().GetText(); });
    EXPECT_EQ(widget.ValueLabel().GetText(), "12%");
    widget.Slider().SetValueSilently(0.875f);
    EXPECT_EQ(widget.ValueLabel().GetText(), "88%");
    Click(widget.Slider());
    // The middle of the track is 0.125 + 0.875 / 2 = 0.5625. A single entry also shows that the
    // silent change did not call the handler.
    EXPECT_EQ(seen, "56%");
}

TEST_F(Widgets, AToggleMovesOnlyWhenItsOwnerSaysSo) {
    int flips = 0;
    PillToggle& toggle =
        Ui.CreatePillToggle(Root, "VSync", Place::Centered(PillToggle::StandardSize), false, [&] { ++flips; });
    Click(toggle);
    EXPECT_EQ(flips, 1);
    // The click has only told the owner; the knob stays on the off side until SyncVisual moves it.
    EXPECT_EQ(toggle.Find("Knob")->Placement().Position.x, -17);
    toggle.SyncVisual(true);
    EXPECT_EQ(toggle.Find("Knob")->Placement().Position.x, 17);
}

TEST_F(Widgets, ATabTakesAndDropsTheGoldHeader) {
    TabButton& tab = Ui.CreateOrnateTabButton(Root, "Tab", Corner, "AUDIO", 18, {});
    const UiText& label = *tab.Find<UiText>("Label");
    tab.SetTabVisualState(true);
    // The letters show the label's colour times its gradient, so the product is compared and not
    // either part.
    EXPECT_EQ(label.GetColor() * label.Gradient().Top, UiTheme::BronzeBright);
    EXPECT_TRUE(tab.Find("ActiveUnderline")->IsShown());
    tab.SetTabVisualState(false);
    EXPECT_EQ(label.GetColor() * label.Gradient().Top, UiTheme::ParchmentMuted);
    EXPECT_EQ(label.Format().CharacterSpacing, 0.8f);
}

TEST_F(Widgets, TheMedallionSizesItsGemByItsArt) {
    const auto gemAndDigit = [&](UiFactory& ui, float size) {
        const UiText& level =
            *ui.CreatePortraitMedallion(Root, "Medallion", Place::Centered(Vec2(size)), true).LevelText();
        return Vec2(level.Size().x, level.Format().AutoSize->Max);
    };
    // The digit may grow to 0.62 of the gem, held between 12 and 21: 26 gives 16.12, 40 would give
    // 24.8 and stops at 21, and 18 would give 11.16 and is raised to 12.
    EXPECT_THAT(gemAndDigit(Ui, 50), Near(Vec2(26, 16.12f)));
    EXPECT_THAT(gemAndDigit(Ui, 200), Near(Vec2(40, 21)));

    Supply(Art::FramePortraitMedallion.Path);
    // A new theme holds nothing from before the art was supplied, while the fixture's has already
    // served two medallions without it.
    UiTheme painted(Game.GetAssets());
    UiFactory paintedUi(painted, Profile, nullptr);
    EXPECT_THAT(gemAndDigit(paintedUi, 50), Near(Vec2(18, 12)));
}

} // namespace
} // namespace Tarnwick::UI
