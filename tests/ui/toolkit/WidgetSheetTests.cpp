#include "ui/toolkit/ToolkitTest.h"

#include <cstdlib>

namespace Tarnwick::UI {
namespace {

/// Every widget on one screen, with the game's own art. Set TARNWICK_WIDGET_SHEET to a file name to get the picture.
class WidgetSheetSlow : public ToolkitTest {
protected:
    WidgetSheetSlow() : ToolkitTest({.Assets = Testing::AssetSource::Game, .Draws = true}) {}

    void AddMenu(UiNode& arch) {
        CreateArchPinMask(arch, "Pin", 0.3f, 0.693f);
        auto& column =
            arch.Add<UiStack>("Menu", Place::Zone({0.15f, 0.1f}, {0.36f, 0.68f}), StackLayout{.Spacing = 14});
        Ui.CreateText(column, "Title", Place::Item(50), "TARNWICK", 42, {}, TextAlign::Center, TextStyle::GoldHeader);
        CreateDiamondHairline(column, "Hairline", Place::Item(1.5f));
        Ui.CreateLuxuryMenuRow(column, "Skins", Place::Item(48), Ui[Art::IconMenuSkins], "SKINS", 21, {});
        Ui.CreateLuxuryMenuRow(column, "Settings", Place::Item(48), Ui[Art::IconMenuSettings], "SETTINGS", 21, {})
            .Focus();
        Ui.CreateLuxuryMenuRow(column, "Quit", Place::Item(48), Ui[Art::IconMenuQuit], "QUIT", 21, {});
        CreateDivider(column, "Divider", Place::Item(2));
        Ui.CreatePortraitMedallion(column.Add("Row", Place::Item(124)), "Medallion", Place::Centered({124, 124}), true);
    }

    void AddControls(UiNode& column) {
        UiImage& plaque = Ui.CreateBannerPlaque(column, "Plaque", Place::Item(76), 76);
        Ui.CreateText(plaque, "Title", Place::Fill(), "SHADOW AUGMENT", 26, {}, TextAlign::Center,
                      TextStyle::GoldHeader);
        Ui.CreateOrnateButton(column, "Primary", Place::Item(56), "PLAY AGAIN", ButtonStyle::Primary, 22, {});
        Ui.CreateOrnateButton(column, "Secondary", Place::Item(56), "‹ MAIN MENU ›", ButtonStyle::Secondary, 20, {});
        Ui.CreateOrnateButton(column, "Disabled", Place::Item(56), "✕ SOLD OUT", ButtonStyle::Secondary, 20, {})
            .SetInteractable(false);
        Ui.CreateOrnateSlider(column, "Ornate", Place::Item(38), {.Initial = 0.3f});
        Ui.CreateDiamondSlider(column, "Diamond", Place::Item(36), {.Initial = 0.75f});
        Ui.CreateDropdownPill(column, "Dropdown", Place::Item(42), "1920 × 1080", 16.5f, {});
        Ui.CreateBeveledBar(column, "Beveled", Place::Item(22), UiTheme::LiquidEmerald).Fill.SetFillAmount(0.6f);
        UiNode& toggles = column.Add("Toggles", Place::Item(34));
        Ui.CreatePillToggle(toggles, "On", Place::Pin({0, 0}, {}, PillToggle::StandardSize), true, {});
        Ui.CreatePillToggle(toggles, "Off", Place::Pin({1, 0}, {}, PillToggle::StandardSize), false, {});
    }

    void AddLettering(UiNode& column) {
        for (const float size : {7.0f, 10.5f, 14.0f, 19.0f}) {
            for (const TextStyle style : {TextStyle::Normal, TextStyle::Bold, TextStyle::GoldHeader}) {
                Ui.CreateText(column, "Sample", Place::Item(size * 1.3f), "WAVE 20 — Remaining: 38 • 1,450 G", size,
                              UiTheme::ParchmentIvory, TextAlign::Left, style);
            }
        }
        Ui.CreateText(column, "Body", Place::Item(130),
                      "Gloom chains to <b>two more</b> foes, and each that falls leaves <color=#F6C945>+15 G</color> "
                      "behind.\n← → ß Ù Ä Ö Ü ´ ² 雪 0123456789%",
                      19, UiTheme::ParchmentIvory, TextAlign::TopLeft);
        Ui.CreateText(column, "Hint", Place::Item(30), "Enter reward code...", 18, UiTheme::ParchmentMuted,
                      TextAlign::Left)
            .SetItalic(true);
    }
};

TEST_F(WidgetSheetSlow, DrawsInFewCalls) {
    Root.Add<UiImage>("Moor", Place::Fill(), Color::Hex(0x3F6B45));
    AddMenu(Ui.CreateResponsiveArchBackdrop(Root, "Arch", ArchVisuals::ArchWithPortrait, {}).ContentFrame());
    UiNode& window = CreateOrnatePanel(Root, "Window", Place::Zone({0.42f, 0.14f}, {0.93f, 0.86f}),
                                       Ui[Art::FrameWindowOrnateSliced]);
    AddControls(window.Add<UiStack>("Controls", Place::Zone({0.06f, 0}, {0.46f, 0.92f}), StackLayout{.Spacing = 22}));
    AddLettering(window.Add<UiStack>("Lettering", Place::Zone({0.5f, 0}, {0.96f, 0.92f}), StackLayout{.Spacing = 12}));
    Game.Feed().MoveMouse(Root.Find("Secondary")->ScreenRect().Center());
    Game.RunFrame(0.3f);
    Game.RunFrame(0.35f);

    EXPECT_LT(Game.GetContext().Render.Overlay.Batches.size(), 25U);
    if (const char* file = std::getenv("TARNWICK_WIDGET_SHEET")) {
        EXPECT_TRUE(Game.Capture().SavePng(file));
    }
}

} // namespace
} // namespace Tarnwick::UI
