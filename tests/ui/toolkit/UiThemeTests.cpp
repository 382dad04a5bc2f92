/*
 * Checks which sprite a theme hands out when the art is there, has another border or is absent,
 * and what panels and plaques make of it. The fixture starts without art, so each test supplies
 * just the sprites it needs, and an empty sprite is the sign that nothing was found.
 */
#include "core/rewards/AugmentCatalog.h"
#include "ui/toolkit/ToolkitTest.h"

namespace Tarnwick::UI {
namespace {

using ThemeArt = ToolkitTest;

TEST_F(ThemeArt, ImposesABorderShortOfTheMiddleAndInCanvasUnits) {
    Supply("Near", {20, 20, 20, 21});
    Supply("Small", {}, 100);
    Supply("Double", {}, 300, 200);
    // The art's own border is one pixel off on one side, which is close enough for the loaded
    // sprite itself to come back.
    EXPECT_EQ(Theme.LoadSlicedSprite("Near", SpriteBorder::All(20)), Theme.LoadSprite("Near"));
    // A 100 pixel sprite takes at most 100 / 2 - 1 = 49 a side, which leaves a middle to stretch.
    // The 10 and 20 fit and stay as they are.
    EXPECT_EQ(Theme.LoadSlicedSprite("Small", {96, 10, 20, 96}).Border, (SpriteBorder{49, 10, 20, 49}));
    // The sliced sprite is separate, so the plain one must not have gained its border.
    EXPECT_FALSE(Theme.LoadSprite("Small").HasBorder());
    // 28 canvas units at 200 pixels per unit, instead of the usual 100, make 56 pixels.
    EXPECT_EQ(Theme.LoadSlicedSprite("Double", SpriteBorder::All(28)).Border, SpriteBorder::All(56));
    EXPECT_FALSE(Theme.LoadSlicedSprite("Absent", SpriteBorder::All(20)));
}

TEST_F(ThemeArt, AsksOnlyForWhatItNeeds) {
    Supply(Art::FrameBarGauge.Path);
    Supply("UI/Icons/Icon_Item_boots");
    // A copy of the list from before the lookups. FillLiquidGloss was not supplied, so FirstOf
    // would lengthen the list if it looked past its first hit.
    const auto missing = Game.GetAssets().MissingPaths();
    EXPECT_TRUE(Theme.FirstOf({Art::FrameBarGauge, Art::FillLiquidGloss}));
    EXPECT_TRUE(Theme.GetItemIcon("boots"));
    // Spell slots run from 0 to 5, so -1 and 6 lie just outside and must be turned away before the
    // assets are asked.
    EXPECT_FALSE(Theme.GetItemIcon("") || Theme.LoadSprite("") || Theme.GetSpellIcon(-1) || Theme.GetSpellIcon(6));
    EXPECT_EQ(Game.GetAssets().MissingPaths(), missing);
}

TEST_F(ThemeArt, OnlyAnEpicAugmentFallsBackToTheKeystone) {
    using enum Core::AugmentArchetype;
    using enum Core::AugmentRarity;
    Supply(Art::IconAugmentKeystone.Path);
    Supply("UI/Augments/icon_aug_pact");
    EXPECT_EQ(Theme.GetAugmentEmblem(Pact, Epic), Theme.LoadSprite("UI/Augments/icon_aug_pact"));
    EXPECT_EQ(Theme.GetAugmentEmblem(Bastion, Epic), Theme[Art::IconAugmentKeystone]);
    EXPECT_FALSE(Theme.GetAugmentEmblem(Bastion, Rare));
}

TEST_F(ThemeArt, PanelsFallBackToPlumAndPlaquesShrinkTheirCorners) {
    // The tint's alpha of 2 must come out as 1 in the plum colour below.
    UiImage& bare = CreateOrnatePanel(Root, "Bare", {}, {}, {1, 1, 1, 2});
    EXPECT_THAT(bare.GetColor(), Testing::Near(Color{0.09f, 0.043f, 0.141f, 1}));
    EXPECT_EQ(bare.Find("B_Top")->Size(), Vec2(100, 3));

    Supply(Art::FrameBannerPlaque.Path);
    EXPECT_EQ(CreateOrnatePanel(Root, "Unsliced", {}, Ui[Art::FrameBannerPlaque], Colors::White, false).Mode(),
              ImageMode::Simple);
    // A higher multiplier draws the corners smaller: at a height of 60 they get a quarter of the
    // size they have at 300.
    EXPECT_EQ(Ui.CreateBannerPlaque(Root, "Low", {}, 60).PixelsPerUnitMultiplier(), 4);
    EXPECT_EQ(Ui.CreateBannerPlaque(Root, "Tall", {}, 300).PixelsPerUnitMultiplier(), 1);
}

} // namespace
} // namespace Tarnwick::UI
