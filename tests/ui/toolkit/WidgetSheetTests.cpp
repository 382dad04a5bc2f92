/*
 * Builds two crowded screens with the game's own art and draws them, one of widgets and one of
 * icons. The first fills an arch menu, a column of controls and a column of lettering, then limits
 * how many batches the overlay needs. The second gathers icons into shelves, checks that each was
 * found and lays them out in rows from the top down. Neither compares pixels: with its environment
 * variable set, each test saves its picture for a person to look at.
 */
#include "ui/toolkit/ToolkitTest.h"

#include "core/rewards/AugmentCatalog.h"
#include "core/rewards/ItemCatalog.h"

#include <cstdlib>

namespace Tarnwick::UI {
namespace {

/// Every widget on one screen, with the game's own art. Set TARNWICK_WIDGET_SHEET to a file name to get the picture.
class WidgetSheetSlow : public ToolkitTest {
protected:
    // The batch count and the pictures mean something only with real art and drawing, so both are
    // asked for here.
    WidgetSheetSlow() : ToolkitTest({.Assets = Testing::AssetSource::Game, .Draws = true}) {}

    void AddMenu(UiNode& arch) {
        CreateArchPinMask(arch, "Pin", 0.3f, 0.693f);
        auto& column =
            arch.Add<UiStack>("Menu", Place::Zone({0.15f, 0.1f}, {0.36f, 0.68f}), StackLayout{.Spacing = 14});
        Ui.CreateText(column, "Title", Place::Item(50), "TARNWICK", 42, {}, TextAlign::Center, TextStyle::GoldHeader);
        CreateDiamondHairline(column, "Hairline", Place::Item(1.5f));
        Ui.CreateLuxuryMenuRow(column, "Skins", Place::Item(48), Ui[Art::IconMenuSkins], "SKINS", 21, {});
        // Takes the focus so that the picture shows one row in its focused look beside two at
        // rest.
        Ui.CreateLuxuryMenuRow(column, "Settings", Place::Item(48), Ui[Art::IconMenuSettings], "SETTINGS", 21, {})
            .Focus();
        Ui.CreateLuxuryMenuRow(column, "Quit", Place::Item(48), Ui[Art::IconMenuQuit], "QUIT", 21, {});
        CreateDivider(column, "Divider", Place::Item(2));
        Ui.CreatePortraitMedallion(column.Add("Row", Place::Item(124)), "Medallion", Place::Centered({124, 124}), true);
    }

    // The heights add up to 516, and eleven gaps of 14 bring the column to 670 units. A new widget
    // costs its own height plus another 14.
    void AddControls(UiNode& column) {
        UiImage& plaque = Ui.CreateBannerPlaque(column, "Plaque", Place::Item(76), 76);
        Ui.CreateText(plaque, "Title", Place::Fill(), "SHADOW AUGMENT", 26, {}, TextAlign::Center,
                      TextStyle::GoldHeader);
        auto& tabs =
            column.Add<UiStack>("Tabs", Place::Item(44), StackLayout{.Axis = StackAxis::Horizontal, .Spacing = 8});
        for (const char* label : {"DISPLAY", "AUDIO", "CONTROLS"}) {
            // Wrapped in a string_view to compare the letters; two plain char pointers would
            // compare addresses.
            Ui.CreateOrnateTabButton(tabs, label, Place::Item(0, 1), label, 17, {})
                .SetTabVisualState(std::string_view(label) == "AUDIO");
        }
        Ui.CreateOrnateButton(column, "Primary", Place::Item(56), "PLAY AGAIN", ButtonStyle::Primary, 22, {});
        Ui.CreateOrnateButton(column, "Secondary", Place::Item(56), "‹ MAIN MENU ›", ButtonStyle::Secondary, 20, {});
        // Disabled after it is built, so that the picture has the greyed state next to the two
        // live buttons.
        Ui.CreateOrnateButton(column, "Disabled", Place::Item(56), "✕ SOLD OUT", ButtonStyle::Secondary, 20, {})
            .SetInteractable(false);
        Ui.CreateOrnateSlider(column, "Ornate", Place::Item(38), {.Initial = 0.3f});
        Ui.CreateDiamondSlider(column, "Diamond", Place::Item(36), {.Initial = 0.75f});
        Ui.CreateDropdownPill(column, "Dropdown", Place::Item(42), "1920 × 1080", 16.5f, {});
        Ui.CreateBeveledBar(column, "Beveled", Place::Item(22), UiTheme::LiquidEmerald).Fill.SetFillAmount(0.6f);
        Ui.CreateFillBar(column, "Fill", Place::Item(16), UiTheme::ObsidianInlay, UiTheme::ArcaneXpBlue)
            .Fill.SetFillAmount(0.35f);
        Ui.CreateButton(column, "Plain", Place::Item(40), "RESET TO DEFAULTS",
                        {.Background = UiTheme::ZarnPlumMid, .Label = UiTheme::ParchmentIvory, .FontSize = 16}, {});
        UiNode& toggles = column.Add("Toggles", Place::Item(34));
        Ui.CreatePillToggle(toggles, "On", Place::Pin({0, 0}, {}, PillToggle::StandardSize), true, {});
        Ui.CreatePillToggle(toggles, "Off", Place::Pin({1, 0}, {}, PillToggle::StandardSize), false, {});
    }

    void AddLettering(UiNode& column) {
        for (const float size : {7.0f, 10.5f, 14.0f, 19.0f}) {
            for (const TextStyle style : {TextStyle::Normal, TextStyle::Bold, TextStyle::GoldHeader}) {
                // Each line is given 1.3 times its font size, so size 14 gets 18.2 units. Four
                // sizes in three styles make twelve samples.
                Ui.CreateText(column, "Sample", Place::Item(size * 1.3f), "WAVE 20 — Remaining: 38 • 1,450 G", size,
                              UiTheme::ParchmentIvory, TextAlign::Left, style);
            }
        }
        // Mixes bold and colour tags, a line break, and accented, symbol and Chinese characters,
        // which the samples above do not cover.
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
    // Added before the rest so that it lies behind the arch and the window.
    Root.Add<UiImage>("Moor", Place::Fill(), Color::Hex(0x3F6B45));
    // The menu goes into the content frame, so its zone is a fraction of that frame and not of the
    // whole screen.
    AddMenu(Ui.CreateResponsiveArchBackdrop(Root, "Arch", ArchVisuals::ArchWithPortrait, {}).ContentFrame());
    UiNode& window = CreateOrnatePanel(Root, "Window", Place::Zone({0.42f, 0.14f}, {0.93f, 0.86f}),
                                       Ui[Art::FrameWindowOrnateSliced]);
    AddControls(window.Add<UiStack>("Controls", Place::Zone({0.06f, 0}, {0.46f, 0.92f}), StackLayout{.Spacing = 14}));
    AddLettering(window.Add<UiStack>("Lettering", Place::Zone({0.5f, 0}, {0.96f, 0.92f}), StackLayout{.Spacing = 12}));
    // The pointer rests on one button, so its hover look is part of both the picture and the batch
    // count.
    Game.Feed().MoveMouse(Root.Find("Secondary")->ScreenRect().Center());
    // Together the two frames pass 0.65 seconds, a little more than Hover allows for the same
    // effect.
    Game.RunFrame(0.3f);
    Game.RunFrame(0.35f);

    // At most 24 batches for the whole screen. A widget that cannot be drawn together with its
    // neighbours raises the count even when the picture looks the same.
    EXPECT_LT(Game.GetContext().Render.Overlay.Batches.size(), 25U);
    // getenv gives null when the variable is not set, and then nothing is captured or written.
    if (const char* file = std::getenv("TARNWICK_WIDGET_SHEET")) {
        EXPECT_TRUE(Game.Capture().SavePng(file));
    }
}

/// Each icon at the size a screen shows it, then at 32 units, on the dark glass where it is seen. Set
/// TARNWICK_ICON_SHEET to a file name to get the picture.
TEST_F(WidgetSheetSlow, EveryIconIsThereAtItsOwnSizeAndAt32) {
    struct Shelf {
        // Points at sprites the theme and factory hand out by reference, so they have to stay in
        // place while later icons load.
        std::vector<const Sprite*> Icons;
        float Size;
        /// Tinted icons are white in the file and take the screen's colour.
        Color Tint = Colors::White;
    };
    const auto pictures = [&](std::initializer_list<ArtPath> arts) {
        std::vector<const Sprite*> sprites;
        for (const ArtPath& art : arts) {
            sprites.push_back(&Ui[art]);
        }
        return sprites;
    };
    Shelf spells{.Size = 53};
    for (int slot = 0; slot < 6; ++slot) {
        spells.Icons.push_back(&Theme.GetSpellIcon(slot));
    }
    Shelf items{.Size = 61};
    for (const Core::ItemDefinition& item : Core::ItemCatalog::All()) {
        items.Icons.push_back(&Theme.GetItemIcon(item.Id));
    }
    Shelf augments{.Icons = pictures({Art::IconAugmentKeystone}), .Size = 74};
    // The numbers 0 to 6 are cast straight to archetypes, so a new archetype appears here only
    // when this bound grows with it.
    for (int archetype = 0; archetype < 7; ++archetype) {
        // Asks for Common because an Epic augment without its own emblem gets the keystone, which
        // would hide the gap from the check below.
        augments.Icons.push_back(
            &Theme.GetAugmentEmblem(static_cast<Core::AugmentArchetype>(archetype), Core::AugmentRarity::Common));
    }
    const std::vector<Shelf> shelves{
        spells,
        items,
        augments,
        {pictures({Art::IconMenuSettings, Art::IconMenuQuit, Art::IconMenuTrophy, Art::IconMenuSkins,
                   Art::IconActionReset, Art::IconCatDisplay, Art::IconCatGraphics, Art::IconCatAudio,
                   Art::IconCatControls, Art::IconCatGameplay, Art::IconCatTouch, Art::IconCatRedeem, Art::IconStatAP,
                   Art::IconStatArmor, Art::IconStatHaste, Art::IconStatSpeed, Art::IconChevronDown}),
         28, UiTheme::BronzeBright},
        {pictures({Art::IconHudCoin, Art::IconHudShop, Art::IconHudGear, Art::IconHudWaveCrest, Art::IconMmFountain,
                   Art::IconMmZarnChevron, Art::CursorBronzeSprite}),
         34},
        {pictures({Art::IconMmTurret, Art::IconMmInhibitor, Art::IconMmNexus, Art::IconMmPitBaron, Art::IconMmPitDragon,
                   Art::IconMmBossCrest, Art::IconMmEliteCrest, Art::IconMinimapDot}),
         18, UiTheme::ChampagneGold},
    };
    // Made fully opaque, so that every icon is judged against the same dark colour.
    Root.Add<UiImage>("Glass", Place::Fill(), UiTheme::ZarnPlumDark.WithAlpha(1.0f));
    float top = 1040.0f;
    for (const Shelf& shelf : shelves) {
        // Small icons still need room for the 32 unit copy beside them, so an 18 unit shelf uses
        // cells of 32.
        const float cell = std::max(shelf.Size, 32.0f);
        float left = 40.0f;
        for (const Sprite* sprite : shelf.Icons) {
            // A missing icon comes back as an empty sprite. The test goes on, so one run names
            // every gap and still draws the sheet.
            EXPECT_TRUE(*sprite);
            // Starts a new row when two cells no longer fit before 1880. With items of 61 each
            // icon takes 61 + 62 = 123 units, so the fifteenth would start at 1762, past the last
            // allowed 1758, and wraps.
            if (left + 2 * cell > 1880.0f) {
                left = 40.0f;
                top -= cell + 16;
            }
            // Positions count up from the bottom, so the icon's size is taken off `top` to line up
            // the upper edges of both copies.
            CreateImage(Root, "Own", Place::Pin({0, 0}, {left, top - shelf.Size}, Vec2(shelf.Size)),
                        Icon(*sprite, shelf.Tint));
            CreateImage(Root, "At32", Place::Pin({0, 0}, {left + cell + 6, top - 32}, Vec2(32)),
                        Icon(*sprite, shelf.Tint));
            // Covers this icon's cell, the 32 unit copy, the gap of 6 between them and 24 more
            // before the next pair.
            left += cell + 32 + 30;
        }
        // A wider gap than the 16 between rows of one shelf, so the shelves stay apart.
        top -= cell + 34;
    }
    Game.RunFrame(0.1f);
    if (const char* file = std::getenv("TARNWICK_ICON_SHEET")) {
        EXPECT_TRUE(Game.Capture().SavePng(file));
    }
}

} // namespace
} // namespace Tarnwick::UI
